#include "platform/desktop/SdlInput.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/KeyNames.h"

namespace rw {
namespace {

// Keys that are also game buttons.
struct KeyButton {
  const char* key;
  const char* button;
};
constexpr KeyButton kKeyButtons[] = {
    {"LeftControl", "Fire1"}, {"Space", "Jump"}, {"R", "Reload"},      {"C", "Crouch"},
    {"LeftShift", "Run"},     {"G", "Grenade"},  {"Alpha1", "Weapon 1"}, {"Alpha2", "Weapon 2"},
    {"Alpha3", "Weapon 3"},   {"Alpha4", "Weapon 4"}, {"Alpha5", "Weapon 5"}, {"Alpha6", "Weapon 6"},
    {"Alpha7", "Weapon 7"},   {"Alpha8", "Weapon 8"}, {"Alpha9", "Weapon 9"},
    {"Escape", "Cancel"},     {"Return", "Submit"},   {"KeypadEnter", "Submit"},
};

struct PadButton {
  SDL_GameControllerButton pad;
  const char* button;
};
constexpr PadButton kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, "Jump"},
    {SDL_CONTROLLER_BUTTON_B, "Crouch"},
    {SDL_CONTROLLER_BUTTON_X, "Reload"},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "Grenade"},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, "Run"},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "Fire2"},
};

constexpr float kStickDeadZone = 0.15f;
constexpr float kTriggerPressed = 0.4f;
// Full right-stick deflection turns like a mouse moving 20 pixels a frame at
// 60 frames a second, whatever the frame rate.
constexpr float kStickLookPerSecond = 20.0f * SdlInput::kLookPerPixel * 60.0f;

float strongest(float a, float b) { return std::abs(b) > std::abs(a) ? b : a; }

}  // namespace

SdlInput::~SdlInput() {
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
  if (relative_) SDL_SetRelativeMouseMode(SDL_FALSE);
}

void SdlInput::attach(TouchInput* touch, SDL_Window* window) {
  touch_ = touch;
  window_ = window;
  if (window) return;
  // Detached: the window and SDL's controller subsystem are about to go.
  if (relative_) SDL_SetRelativeMouseMode(SDL_FALSE);
  relative_ = false;
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
  pads_.clear();
  releaseAll();
}

void SdlInput::setLook(float sensitivity, bool invertVertical) {
  lookScale_ = std::isfinite(sensitivity) && sensitivity > 0 ? sensitivity : 1.0f;
  invertLook_ = invertVertical;
}

void SdlInput::releaseAll() {
  keys_.clear();
  scancodes_.clear();
  mouseButtons_.clear();
  padButtons_.clear();
  lookX_ = lookY_ = scroll_ = 0;
}

void SdlInput::openController(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) return;
  SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  if (pads_.count(id)) {
    SDL_GameControllerClose(pad);  // SDL counts opens; keep one
    return;
  }
  pads_[id] = pad;
}

void SdlInput::closeController(SDL_JoystickID id) {
  auto it = pads_.find(id);
  if (it == pads_.end()) return;
  SDL_GameControllerClose(it->second);
  pads_.erase(it);
  padButtons_.clear();
}

void SdlInput::handleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool down = e.type == SDL_KEYDOWN;
      if (down && e.key.repeat) break;
      const std::string name = keyName(e.key.keysym.sym);
      if (down) {
        scancodes_.press(e.key.keysym.scancode);
        if (!name.empty()) keys_.press(name);
        // Escape always frees the mouse, whatever the game wants.
        if (e.key.keysym.sym == SDLK_ESCAPE && touch_) touch_->setCursorLocked(false);
      } else {
        scancodes_.release(e.key.keysym.scancode);
        if (!name.empty()) keys_.release(name);
      }
      break;
    }
    case SDL_MOUSEMOTION:
      if (relative_) {
        lookX_ += float(e.motion.xrel) * kLookPerPixel;
        lookY_ -= float(e.motion.yrel) * kLookPerPixel;
      }
      {
        int h = 0;
        if (window_) SDL_GetWindowSize(window_, nullptr, &h);
        pointer_ = {float(e.motion.x), float(h - e.motion.y)};
        pointerKnown_ = true;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      mouseButtons_.press(e.button.button);
      break;
    case SDL_MOUSEBUTTONUP:
      mouseButtons_.release(e.button.button);
      break;
    case SDL_MOUSEWHEEL: {
      float notches = float(e.wheel.y);
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
      scroll_ += notches * kScrollPerNotch;
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
      openController(e.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      closeController(e.cdevice.which);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
      padButtons_.press(e.cbutton.button);
      if (e.cbutton.button == SDL_CONTROLLER_BUTTON_Y) scroll_ += kScrollPerNotch;
      break;
    case SDL_CONTROLLERBUTTONUP:
      padButtons_.release(e.cbutton.button);
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
        away_ = true;
        releaseAll();
      }
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) away_ = false;
      break;
    default:
      break;
  }
}

void SdlInput::syncCursorLock() {
  const bool focused = window_ && !away_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS);
  const bool want = touch_ && touch_->cursorLocked() && focused;
  if (want == relative_) return;
  // Some drivers refuse relative mode (no pointer grab under a bare X
  // server); the game then simply gets no look axes from the mouse.
  if (SDL_SetRelativeMouseMode(want ? SDL_TRUE : SDL_FALSE) == 0 || !want) relative_ = want;
  lookX_ = lookY_ = 0;  // the jump of the pointer to the centre is no look
}

float SdlInput::keyAxis(SDL_Scancode negative, SDL_Scancode negativeAlt, SDL_Scancode positive,
                        SDL_Scancode positiveAlt) const {
  float v = 0;
  if (scancodes_.active(negative) || scancodes_.active(negativeAlt)) v -= 1;
  if (scancodes_.active(positive) || scancodes_.active(positiveAlt)) v += 1;
  return v;
}

float SdlInput::padAxis(SDL_GameControllerAxis axis) const {
  float strongestValue = 0;
  for (const auto& [id, pad] : pads_) {
    float v = float(SDL_GameControllerGetAxis(pad, axis)) / 32767.0f;
    v = std::clamp(v, -1.0f, 1.0f);
    const bool trigger = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    if (!trigger) {
      // Rescale past the dead zone so small deflections still start at zero.
      const float m = std::abs(v);
      v = m < kStickDeadZone ? 0.0f : std::copysign((m - kStickDeadZone) / (1 - kStickDeadZone), v);
    }
    strongestValue = strongest(strongestValue, v);
  }
  return strongestValue;
}

void SdlInput::sample(InputState& state, double realSeconds) {
  const float dt = lastSample_ < 0 ? 0.0f : float(std::max(0.0, realSeconds - lastSample_));
  lastSample_ = realSeconds;

  auto setAxis = [&](const char* name, float v) {
    if (v != 0) state.axes[name] = v;
  };
  float horizontal = keyAxis(SDL_SCANCODE_A, SDL_SCANCODE_LEFT, SDL_SCANCODE_D, SDL_SCANCODE_RIGHT);
  float vertical = keyAxis(SDL_SCANCODE_S, SDL_SCANCODE_DOWN, SDL_SCANCODE_W, SDL_SCANCODE_UP);
  horizontal = strongest(horizontal, padAxis(SDL_CONTROLLER_AXIS_LEFTX));
  vertical = strongest(vertical, -padAxis(SDL_CONTROLLER_AXIS_LEFTY));
  if (padButtons_.active(SDL_CONTROLLER_BUTTON_DPAD_LEFT)) horizontal = -1;
  if (padButtons_.active(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) horizontal = 1;
  if (padButtons_.active(SDL_CONTROLLER_BUTTON_DPAD_DOWN)) vertical = -1;
  if (padButtons_.active(SDL_CONTROLLER_BUTTON_DPAD_UP)) vertical = 1;
  setAxis("Horizontal", horizontal);
  setAxis("Vertical", vertical);
  const float lookX = strongest(lookX_, padAxis(SDL_CONTROLLER_AXIS_RIGHTX) * kStickLookPerSecond * dt);
  const float lookY = strongest(lookY_, -padAxis(SDL_CONTROLLER_AXIS_RIGHTY) * kStickLookPerSecond * dt);
  setAxis("Mouse X", lookX * lookScale_);
  setAxis("Mouse Y", lookY * lookScale_ * (invertLook_ ? -1.0f : 1.0f));
  setAxis("Mouse ScrollWheel", scroll_);
  lookX_ = lookY_ = scroll_ = 0;

  for (const std::string& k : keys_.held) state.keys.insert(k);
  for (const std::string& k : keys_.tapped) state.keys.insert(k);
  for (const KeyButton& kb : kKeyButtons)
    if (keys_.active(kb.key)) state.buttons.insert(kb.button);
  if (mouseButtons_.active(SDL_BUTTON_LEFT)) state.buttons.insert("Fire1");
  if (mouseButtons_.active(SDL_BUTTON_RIGHT)) state.buttons.insert("Fire2");
  if (mouseButtons_.active(SDL_BUTTON_MIDDLE)) state.buttons.insert("Fire3");
  for (const PadButton& pb : kPadButtons)
    if (padButtons_.active(pb.pad)) state.buttons.insert(pb.button);
  if (padButtons_.active(SDL_CONTROLLER_BUTTON_START)) {
    state.keys.insert("Escape");
    state.buttons.insert("Cancel");
  }
  if (padAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > kTriggerPressed) state.buttons.insert("Fire1");
  if (padAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT) > kTriggerPressed) state.buttons.insert("Fire2");

  if (pointerKnown_) {
    state.pointer = pointer_;
    state.pointerKnown = true;
  }
  keys_.endSample();
  scancodes_.endSample();
  mouseButtons_.endSample();
  padButtons_.endSample();
}

}  // namespace rw

/*
 * Gathers keyboard, mouse, touch and controller events and turns them into the game's named axes,
 * keys and buttons. handleEvent() records presses and adds up motion; sample() joins these with
 * the sticks' positions at that moment, through the player's bindings, and then clears what it has
 * used. Events must therefore come in before the sample that is to show them. syncCursorLock()
 * settles whether the mouse is captured, and only a captured mouse adds to the look.
 */
#include "platform/desktop/SdlInput.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/KeyNames.h"

namespace rw {
namespace {

// Keys with a fixed use.
struct KeyButton {
  const char* key;
  const char* button;
};
// These work beside the bindings, which cannot take them away. Two keys may share a button, as
// both Enter keys do.
constexpr KeyButton kFixedKeys[] = {
    {"Alpha1", "Weapon 1"}, {"Alpha2", "Weapon 2"}, {"Alpha3", "Weapon 3"}, {"Alpha4", "Weapon 4"},
    {"Alpha5", "Weapon 5"}, {"Alpha6", "Weapon 6"}, {"Alpha7", "Weapon 7"}, {"Alpha8", "Weapon 8"},
    {"Alpha9", "Weapon 9"}, {"Escape", "Cancel"},   {"Return", "Submit"},   {"KeypadEnter", "Submit"},
};

// The mouse's and the controller's inputs by the names the settings bind.
struct Named {
  const char* name;
  int code;
};
constexpr Named kMouseButtons[] = {
    {"MouseLeft", SDL_BUTTON_LEFT}, {"MouseRight", SDL_BUTTON_RIGHT}, {"MouseMiddle", SDL_BUTTON_MIDDLE}};
// "A", "B", "X" and "Y" are names of keyboard keys too, so a name means something only together
// with its device.
constexpr Named kPadButtons[] = {
    {"A", SDL_CONTROLLER_BUTTON_A},
    {"B", SDL_CONTROLLER_BUTTON_B},
    {"X", SDL_CONTROLLER_BUTTON_X},
    {"Y", SDL_CONTROLLER_BUTTON_Y},
    {"Back", SDL_CONTROLLER_BUTTON_BACK},
    {"Start", SDL_CONTROLLER_BUTTON_START},
    {"LeftStick", SDL_CONTROLLER_BUTTON_LEFTSTICK},
    {"RightStick", SDL_CONTROLLER_BUTTON_RIGHTSTICK},
    {"LeftShoulder", SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
    {"RightShoulder", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
    {"DpadUp", SDL_CONTROLLER_BUTTON_DPAD_UP},
    {"DpadDown", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {"DpadLeft", SDL_CONTROLLER_BUTTON_DPAD_LEFT},
    {"DpadRight", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
};
const char* nameOf(const Named* table, std::size_t n, int code) {
  for (std::size_t i = 0; i < n; ++i)
    if (table[i].code == code) return table[i].name;
  return nullptr;
}
// The first pad button's code is 0, so a caller must test for >= 0, not for nonzero; -1 means no
// such name.
int codeOf(const Named* table, std::size_t n, std::string_view name) {
  for (std::size_t i = 0; i < n; ++i)
    if (name == table[i].name) return table[i].code;
  return -1;
}

constexpr float kStickDeadZone = 0.15f;
// handleEvent() and held() share this threshold, so a pull counted as a press is also a pull
// counted as held.
constexpr float kTriggerPressed = 0.4f;
// Full right-stick deflection turns like a mouse moving 20 pixels a frame at
// 60 frames a second, whatever the frame rate.
constexpr float kStickLookPerSecond = 20.0f * SdlInput::kLookPerPixel * 60.0f;

// Keeps the value further from zero with its sign: 0.5 and -0.8 give -0.8. Inputs so compete
// rather than add up, and a key with a stick cannot exceed full speed.
float strongest(float a, float b) { return std::abs(b) > std::abs(a) ? b : a; }

}  // namespace

// After a detach there are no pads left and relative_ is false, so this makes no call into an SDL
// that may have shut down.
SdlInput::~SdlInput() {
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
  if (relative_) SDL_SetRelativeMouseMode(SDL_FALSE);
}

// A null window means detach. Neither pointer is owned, so both must outlive their use here.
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
  // Zero, negative and non-finite values become 1, so a bad setting can neither freeze nor reverse
  // the look; only the invert flag changes direction.
  settings().lookSensitivity = std::isfinite(sensitivity) && sensitivity > 0 ? sensitivity : 1.0f;
  settings().invertLook = invertVertical;
}

void SdlInput::note(InputDevice device) {
  if (touch_) touch_->noteDevice(device);
}

// Presses queue in order of arrival with their device, and repeats are kept, until sample() hands
// them over.
void SdlInput::pressed(InputDevice device, std::string name) {
  note(device);
  presses_.emplace_back(device, std::move(name));
}

// A key let go while the window is away may never report its release here, and would stay down.
// Switched aiming ends too, and crouch presses still owed are dropped.
void SdlInput::releaseAll() {
  keys_.clear();
  mouseButtons_.clear();
  padButtons_.clear();
  lookX_ = lookY_ = scroll_ = 0;
  aimHeldBefore_ = aimOn_ = false;
  crouchHeldBefore_ = crouchPulsed_ = false;
  crouchPulses_ = 0;
}

void SdlInput::openController(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) return;
  // The device index can shift as pads come and go, and the removal event carries the instance id,
  // so pads_ is keyed by the id.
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
  // The removed pad will send no more releases. Held buttons are not kept by pad, so those of the
  // other pads go too.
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
        if (!name.empty()) {
          keys_.press(name);
          pressed(InputDevice::KeyboardMouse, name);
        }
        // A key without a name records no press but still shows that the keyboard is in use.
        note(InputDevice::KeyboardMouse);
        // Escape always frees the mouse, whatever the game wants.
        if (e.key.keysym.sym == SDLK_ESCAPE && touch_) touch_->setCursorLocked(false);
      } else if (!name.empty()) {
        keys_.release(name);
      }
      break;
    }
    case SDL_MOUSEMOTION:
      note(e.motion.which == SDL_TOUCH_MOUSEID ? InputDevice::Touch : InputDevice::KeyboardMouse);
      if (relative_) {
        // Motion adds up over all events until the next sample. SDL's y grows downwards, so it is
        // subtracted to make up positive.
        lookX_ += float(e.motion.xrel) * kLookPerPixel;
        lookY_ -= float(e.motion.yrel) * kLookPerPixel;
      }
      {
        int h = 0;
        if (window_) SDL_GetWindowSize(window_, nullptr, &h);
        // SDL counts y from the top, the game from the bottom: in a window 720 high, 100 becomes
        // 620.
        pointer_ = {float(e.motion.x), float(h - e.motion.y)};
        pointerKnown_ = true;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      // A finger's tap gets here as well and so works as the left button, though it adds no entry
      // to presses_.
      mouseButtons_.press(e.button.button);
      if (e.button.which == SDL_TOUCH_MOUSEID) {
        note(InputDevice::Touch);  // a finger's tap, as a mouse click
      } else if (const char* n = nameOf(kMouseButtons, std::size(kMouseButtons), e.button.button)) {
        pressed(InputDevice::KeyboardMouse, n);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      mouseButtons_.release(e.button.button);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
      note(InputDevice::Touch);
      break;
    case SDL_MOUSEWHEEL: {
      note(InputDevice::KeyboardMouse);
      float notches = float(e.wheel.y);
      // Undoes the system's reversed scrolling, so a notch means the same direction on any setup.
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
      if (const char* n = nameOf(kPadButtons, std::size(kPadButtons), e.cbutton.button)) pressed(InputDevice::Controller, n);
      // Y scrolls by one notch on each press, on top of whatever the bindings give it.
      if (e.cbutton.button == SDL_CONTROLLER_BUTTON_Y) scroll_ += kScrollPerNotch;
      break;
    case SDL_CONTROLLERBUTTONUP:
      padButtons_.release(e.cbutton.button);
      break;
    case SDL_CONTROLLERAXISMOTION: {
      const float v = std::abs(float(e.caxis.value) / 32767.0f);
      const bool trigger = e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
      // The axis sends many events during one pull; the active() test lets only the first past the
      // threshold count as a press. The code -1 - axis is negative, so it cannot meet a real
      // button's.
      if (trigger && v > kTriggerPressed && !padButtons_.active(-1 - e.caxis.axis)) {
        padButtons_.press(-1 - e.caxis.axis);  // a trigger pulled is a press, kept by a code of its own
        pressed(InputDevice::Controller, e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ? "LeftTrigger" : "RightTrigger");
      } else if (trigger && v <= kTriggerPressed) {
        padButtons_.release(-1 - e.caxis.axis);
      } else if (!trigger && v > kStickDeadZone) {
        note(InputDevice::Controller);
      }
      break;
    }
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
        // Until focus returns, away_ also stops syncCursorLock() from capturing the mouse.
        away_ = true;
        releaseAll();
      }
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) away_ = false;
      break;
    default:
      break;
  }
}

bool SdlInput::held(InputDevice device, const std::string& input) const {
  if (device == InputDevice::Controller) {
    // A trigger counts by its position now or by the press handleEvent() recorded.
    if (input == "LeftTrigger") return padAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT) > kTriggerPressed ||
                                       padButtons_.active(-1 - SDL_CONTROLLER_AXIS_TRIGGERLEFT);
    if (input == "RightTrigger") return padAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > kTriggerPressed ||
                                        padButtons_.active(-1 - SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
    const int code = codeOf(kPadButtons, std::size(kPadButtons), input);
    return code >= 0 && padButtons_.active(code);
  }
  if (const int code = codeOf(kMouseButtons, std::size(kMouseButtons), input); code >= 0)
    return mouseButtons_.active(code);
  // What is not a mouse button's name is taken as a key's.
  return keys_.active(input);
}

bool SdlInput::actionHeld(const ControlSettings& controls, std::string_view action) const {
  for (InputDevice device : {InputDevice::KeyboardMouse, InputDevice::Controller})
    for (const std::string& input : controls.inputs(action, device))
      if (held(device, input)) return true;
  return false;
}

void SdlInput::syncCursorLock() {
  const bool focused = window_ && !away_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS);
  const bool want = touch_ && touch_->cursorLocked() && focused;
  // While nothing changes no call reaches SDL. After a refusal relative_ stays false, so the next
  // call tries again.
  if (want == relative_) return;
  // Some drivers refuse relative mode (no pointer grab under a bare X
  // server); the game then simply gets no look axes from the mouse.
  if (SDL_SetRelativeMouseMode(want ? SDL_TRUE : SDL_FALSE) == 0 || !want) relative_ = want;
  lookX_ = lookY_ = 0;  // the jump of the pointer to the centre is no look
}

float SdlInput::padAxis(SDL_GameControllerAxis axis) const {
  float strongestValue = 0;
  for (const auto& [id, pad] : pads_) {
    // SDL's lowest value is -32768, which lands just past -1; hence the clamp.
    float v = float(SDL_GameControllerGetAxis(pad, axis)) / 32767.0f;
    v = std::clamp(v, -1.0f, 1.0f);
    const bool trigger = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    if (!trigger) {
      // Rescale past the dead zone so small deflections still start at zero.
      const float m = std::abs(v);
      // A raw 0.575 gives (0.575 - 0.15) / 0.85 = 0.5. Without the rescaling the value would jump
      // from 0 to 0.15 at the edge.
      v = m < kStickDeadZone ? 0.0f : std::copysign((m - kStickDeadZone) / (1 - kStickDeadZone), v);
    }
    strongestValue = strongest(strongestValue, v);
  }
  return strongestValue;
}

void SdlInput::sample(InputState& state, double realSeconds) {
  // A negative lastSample_ means no sample yet. Then, or if the clock runs backwards, dt is 0 and
  // the stick adds no look.
  const float dt = lastSample_ < 0 ? 0.0f : float(std::max(0.0, realSeconds - lastSample_));
  lastSample_ = realSeconds;
  const ControlSettings& controls = settings();

  auto setAxis = [&](const char* name, float v) {
    // A zero is not written, so whatever the state already holds for that axis stays.
    if (v != 0) state.axes[name] = v;
  };
  const auto way = [&](const char* negative, const char* positive) {
    // Both directions held cancel to 0.
    return (actionHeld(controls, positive) ? 1.0f : 0.0f) - (actionHeld(controls, negative) ? 1.0f : 0.0f);
  };
  float horizontal = way("MoveLeft", "MoveRight");
  float vertical = way("MoveBack", "MoveForward");
  horizontal = strongest(horizontal, padAxis(SDL_CONTROLLER_AXIS_LEFTX));
  // SDL's stick is negative when pushed up, hence the minus here and for the look.
  vertical = strongest(vertical, -padAxis(SDL_CONTROLLER_AXIS_LEFTY));
  setAxis("Horizontal", horizontal);
  setAxis("Vertical", vertical);
  // The mouse's sum is already a distance, but the stick gives a rate and must be multiplied by
  // the time passed.
  const float lookX = strongest(lookX_, padAxis(SDL_CONTROLLER_AXIS_RIGHTX) * kStickLookPerSecond * dt);
  const float lookY = strongest(lookY_, -padAxis(SDL_CONTROLLER_AXIS_RIGHTY) * kStickLookPerSecond * dt);
  setAxis("Mouse X", lookX * controls.lookSensitivity);
  setAxis("Mouse Y", lookY * controls.lookSensitivity * (controls.invertLook ? -1.0f : 1.0f));
  setAxis("Mouse ScrollWheel", scroll_);
  lookX_ = lookY_ = scroll_ = 0;

  for (const std::string& k : keys_.held) state.keys.insert(k);
  for (const std::string& k : keys_.tapped) state.keys.insert(k);
  for (const BindableAction& a : ControlSettings::actions()) {
    const std::string_view action = a.action;
    // Movement has already gone out as axes; aiming and crouching have their own modes below.
    if (action.starts_with("Move") || action == "Fire2" || action == "Crouch") continue;
    if (actionHeld(controls, action)) state.buttons.insert(a.action);
  }
  // Aiming held, or switched by each press.
  const bool aim = actionHeld(controls, "Fire2");
  // Only the change from up to down switches: up, down, down, up, down gives off, on, on, on, off.
  // It is tracked in hold mode too.
  if (aim && !aimHeldBefore_) aimOn_ = !aimOn_;
  aimHeldBefore_ = aim;
  if (controls.holdToAim ? aim : aimOn_) state.buttons.insert("Fire2");
  // Crouching switched by each press, or held: a press on the way down and
  // another on the way up, a frame apart, as the stance switches on each.
  const bool crouch = actionHeld(controls, "Crouch");
  if (controls.holdToCrouch) {
    // Down in one sample and up in the next: the first sends Crouch, the second only counts the
    // release and leaves the gap, the third sends Crouch again. Without the count that release
    // would be lost and the player would stay crouched.
    if (crouch != crouchHeldBefore_) ++crouchPulses_;
    if (crouchPulsed_) {
      crouchPulsed_ = false;
    } else if (crouchPulses_ > 0) {
      --crouchPulses_;
      crouchPulsed_ = true;
      state.buttons.insert("Crouch");
    }
  } else if (crouch) {
    state.buttons.insert("Crouch");
  }
  crouchHeldBefore_ = crouch;

  for (const KeyButton& kb : kFixedKeys)
    if (keys_.active(kb.key)) state.buttons.insert(kb.button);
  if (mouseButtons_.active(SDL_BUTTON_MIDDLE)) state.buttons.insert("Fire3");
  // Start gives both the key and the button that the Escape key gives.
  if (padButtons_.active(SDL_CONTROLLER_BUTTON_START)) {
    state.keys.insert("Escape");
    state.buttons.insert("Cancel");
  }

  // Until the mouse has first moved its place is unknown, and the state's pointer is left alone.
  if (pointerKnown_) {
    state.pointer = pointer_;
    state.pointerKnown = true;
  }
  // Added after presses the state may already hold, then cleared so that each is handed over once.
  state.presses.insert(state.presses.end(), presses_.begin(), presses_.end());
  presses_.clear();
  // These must follow every read of held and tapped input above, as they close the sample.
  keys_.endSample();
  mouseButtons_.endSample();
  padButtons_.endSample();
}

}  // namespace rw

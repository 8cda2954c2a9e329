#pragma once
// Keyboard, mouse and gamepad, read from SDL events, under the names the game
// asks for. What gives the game's buttons and its walking is the player's
// ControlSettings (rebindable; the defaults below):
//   axes    "Horizontal" (A/D, Left/Right, left stick, d-pad)
//           "Vertical"   (W/S, Up/Down, left stick, d-pad)
//           "Mouse X", "Mouse Y" (mouse motion while the cursor is locked,
//           0.1 per pixel, y up; the right stick turns at a like speed),
//           times the look sensitivity, Y turned over for an inverted look
//           "Mouse ScrollWheel" (0.1 per notch; pad Y is one notch up)
//   buttons "Fire1" (left mouse, left ctrl, right trigger), "Fire2" (right
//           mouse, left trigger, right shoulder; switched by each press
//           when aiming is not held), "Fire3" (middle mouse), "Jump" (space,
//           pad A), "Reload" (R, pad X), "Crouch" (C, pad B; pressed again
//           on letting go when crouching is held), "Run" (left shift, left
//           stick press), "Grenade" (G, left shoulder), and, fixed,
//           "Weapon 1".."Weapon 9" (number keys), "Cancel" (Escape, pad
//           Start), "Submit" (Return, keypad Enter)
//   keys    by name ("Escape", "R", "Space", "LeftShift", "Alpha1", ...);
//           the pad's Start is "Escape".
// A press and release inside one frame still counts as held for that frame,
// so a quick tap is never lost. The pointer is in window pixels, origin at
// the bottom left, y up. Every input read notes its device (keyboard and
// mouse, controller, or a touch screen) on the World's TouchInput, and each
// press goes out by its own name too, for rebinding by pressing.
#include <SDL.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/input/ControlSettings.h"
#include "platform/input/TouchInput.h"

namespace rw {

class SdlInput final : public InputSource {
 public:
  static constexpr float kLookPerPixel = 0.1f;
  static constexpr float kScrollPerNotch = 0.1f;

  SdlInput() = default;
  ~SdlInput() override;
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // The World's input, whose cursor lock this source follows and releases
  // on Escape. Null detaches.
  void attach(TouchInput* touch, SDL_Window* window);

  void handleEvent(const SDL_Event& event);
  void sample(InputState& state, double realSeconds) override;

  // Once a frame, before the events: SDL's relative mouse mode follows the
  // game's cursor lock (only while the window has focus and is not
  // minimised).
  void syncCursorLock();
  bool relativeMode() const { return relative_; }

  // The player's control settings (the World's); until given, its own
  // defaults.
  void useSettings(ControlSettings* settings) { settings_ = settings; }
  // The look part of them: a factor on the look from the mouse and the
  // right stick (not finite or not above 0: 1), and the vertical look
  // turned over.
  void setLook(float sensitivity, bool invertVertical);

  // Drops everything held (focus lost, a dialog took the keyboard).
  void releaseAll();

 private:
  // Held inputs, with taps that were pressed and released since the last
  // sample kept for one more sample.
  template <class K>
  struct Latch {
    std::set<K> held, pressedSinceSample, tapped;
    void press(const K& k) {
      held.insert(k);
      pressedSinceSample.insert(k);
    }
    void release(const K& k) {
      if (held.erase(k) && pressedSinceSample.count(k)) tapped.insert(k);
    }
    bool active(const K& k) const { return held.count(k) || tapped.count(k); }
    void endSample() {
      pressedSinceSample.clear();
      tapped.clear();
    }
    void clear() {
      held.clear();
      endSample();
    }
  };

  ControlSettings& settings() { return settings_ ? *settings_ : ownSettings_; }
  // Whether a bound input (a key, a mouse or a controller button) is held.
  bool held(InputDevice device, const std::string& input) const;
  bool actionHeld(const ControlSettings& controls, std::string_view action) const;
  void note(InputDevice device);
  void pressed(InputDevice device, std::string name);
  float padAxis(SDL_GameControllerAxis axis) const;
  void openController(int deviceIndex);
  void closeController(SDL_JoystickID id);

  TouchInput* touch_ = nullptr;
  SDL_Window* window_ = nullptr;
  ControlSettings* settings_ = nullptr;
  ControlSettings ownSettings_;
  Latch<std::string> keys_;
  Latch<int> mouseButtons_;
  Latch<int> padButtons_;
  float lookX_ = 0, lookY_ = 0, scroll_ = 0;
  Vec2 pointer_{0, 0};
  bool pointerKnown_ = false;
  bool relative_ = false;
  bool away_ = false;  // focus lost or minimised, until focus comes back
  double lastSample_ = -1;
  // Presses by name since the last sample.
  std::vector<std::pair<InputDevice, std::string>> presses_;
  // Aiming switched by presses; crouching held, as one press going down
  // and another coming up (the game switches the stance on each).
  bool aimHeldBefore_ = false, aimOn_ = false;
  bool crouchHeldBefore_ = false, crouchPulsed_ = false;
  int crouchPulses_ = 0;
  std::map<SDL_JoystickID, SDL_GameController*> pads_;
};

}  // namespace rw

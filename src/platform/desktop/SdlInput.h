#pragma once
// Keyboard, mouse and gamepad, read from SDL events, under the names the game
// asks for:
//   axes    "Horizontal" (A/D, Left/Right, left stick, d-pad)
//           "Vertical"   (W/S, Up/Down, left stick, d-pad)
//           "Mouse X", "Mouse Y" (mouse motion while the cursor is locked,
//           0.1 per pixel, y up; the right stick turns at a like speed)
//           "Mouse ScrollWheel" (0.1 per notch; pad Y is one notch up)
//   buttons "Fire1" (left mouse, left ctrl, right trigger), "Fire2" (right
//           mouse, left trigger), "Fire3" (middle mouse), "Jump" (space,
//           pad A), "Reload" (R, pad X), "Crouch" (C, pad B), "Run" (left
//           shift, left stick press), "Grenade" (G, left shoulder),
//           "Weapon 1".."Weapon 9" (number keys), "Cancel" (Escape, pad
//           Start), "Submit" (Return, keypad Enter)
//   keys    by name ("Escape", "R", "Space", "LeftShift", "Alpha1", ...);
//           the pad's Start is "Escape".
// A press and release inside one frame still counts as held for that frame,
// so a quick tap is never lost. The pointer is in window pixels, origin at
// the bottom left, y up.
#include <SDL.h>

#include <map>
#include <set>
#include <string>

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

  // The player's look settings: a factor on the look from the mouse and the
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

  float lookScale_ = 1;
  bool invertLook_ = false;

  float keyAxis(SDL_Scancode negative, SDL_Scancode negativeAlt, SDL_Scancode positive, SDL_Scancode positiveAlt) const;
  float padAxis(SDL_GameControllerAxis axis) const;
  void openController(int deviceIndex);
  void closeController(SDL_JoystickID id);

  TouchInput* touch_ = nullptr;
  SDL_Window* window_ = nullptr;
  Latch<std::string> keys_;
  Latch<int> scancodes_;
  Latch<int> mouseButtons_;
  Latch<int> padButtons_;
  float lookX_ = 0, lookY_ = 0, scroll_ = 0;
  Vec2 pointer_{0, 0};
  bool pointerKnown_ = false;
  bool relative_ = false;
  bool away_ = false;  // focus lost or minimised, until focus comes back
  double lastSample_ = -1;
  std::map<SDL_JoystickID, SDL_GameController*> pads_;
};

}  // namespace rw

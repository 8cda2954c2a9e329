#pragma once
// Named input: axes ("Horizontal", "Mouse X", ...), buttons ("Fire1",
// "Jump", ...) and keys ("Escape", "R", ...), with held, pressed-this-frame
// and released-this-frame, the pointer position and the cursor lock. Sources
// (the desktop's SDL events, a script, a bot) write what they hold each frame;
// edges are computed once, at the start of the frame.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/FrameSystem.h"
#include "platform/core/Math.h"
#include "platform/input/InputDevice.h"

namespace rw {

class World;

// What the sources hold in one frame.
struct InputState {
  std::map<std::string, float, std::less<>> axes;
  std::set<std::string, std::less<>> buttons;
  std::set<std::string, std::less<>> keys;
  Vec2 pointer{0, 0};
  bool pointerKnown = false;
  // Keys, mouse and controller buttons pressed since the last sample, by
  // the names the control settings bind (for rebinding by pressing).
  std::vector<std::pair<InputDevice, std::string>> presses;
};

class InputSource {
 public:
  virtual ~InputSource() = default;
  // Adds what this source holds now (realSeconds since start) to `state`.
  virtual void sample(InputState& state, double realSeconds) = 0;
};

class TouchInput final : public FrameSystem {
 public:
  // The World's input (one is provided on first use).
  static TouchInput& of(World& world);

  static constexpr int kOrder = -100;
  int order() const override { return kOrder; }
  void sampleInput(World& world) override;

  void addSource(InputSource* source);
  void removeSource(InputSource* source);

  // Axis value in [-1, 1] for movement axes; look axes may exceed it.
  float getAxis(std::string_view name) const;
  bool getButton(std::string_view name) const { return held_.buttons.count(name) != 0; }
  bool getButtonDown(std::string_view name) const { return buttonsDown_.count(name) != 0; }
  bool getButtonUp(std::string_view name) const { return buttonsUp_.count(name) != 0; }
  bool getKey(std::string_view name) const { return held_.keys.count(name) != 0; }
  bool getKeyDown(std::string_view name) const { return keysDown_.count(name) != 0; }
  bool getKeyUp(std::string_view name) const { return keysUp_.count(name) != 0; }
  // The phone's back key; the desktop maps Escape to it.
  bool backPressed() const { return getKeyDown("Escape"); }
  Vec2 pointerPosition() const { return held_.pointer; }
  // Everything held this frame, as the sources gave it (a recorder keeps it).
  const InputState& held() const { return held_; }

  bool cursorLocked() const { return cursorLocked_; }
  void setCursorLocked(bool locked) { cursorLocked_ = locked; }

  // What was pressed this frame, by name, as the sources heard it.
  const std::vector<std::pair<InputDevice, std::string>>& presses() const { return held_.presses; }

  // The device of the player's last input (a keyboard and mouse until the
  // desktop hears otherwise); the HUD shows the controls of that device.
  InputDevice lastDevice() const { return lastDevice_; }
  void noteDevice(InputDevice device) { lastDevice_ = device; }

  // Direct feeding, for tests: what is set here is held until released.
  void setAxis(std::string_view name, float value);
  void setButton(std::string_view name, bool held);
  void setKey(std::string_view name, bool held);
  // A press by name heard in the next frame only.
  void pressInput(InputDevice device, std::string name);

 private:
  std::vector<InputSource*> sources_;
  InputState direct_;
  InputState held_;
  std::set<std::string, std::less<>> buttonsDown_, buttonsUp_, keysDown_, keysUp_;
  bool cursorLocked_ = false;
  InputDevice lastDevice_ = InputDevice::KeyboardMouse;
};

}  // namespace rw

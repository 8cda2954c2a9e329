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
#include <vector>

#include "platform/core/FrameSystem.h"
#include "platform/core/Math.h"

namespace rw {

class World;

// What the sources hold in one frame.
struct InputState {
  std::map<std::string, float, std::less<>> axes;
  std::set<std::string, std::less<>> buttons;
  std::set<std::string, std::less<>> keys;
  Vec2 pointer{0, 0};
  bool pointerKnown = false;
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

  // Direct feeding, for tests: what is set here is held until released.
  void setAxis(std::string_view name, float value);
  void setButton(std::string_view name, bool held);
  void setKey(std::string_view name, bool held);

 private:
  std::vector<InputSource*> sources_;
  InputState direct_;
  InputState held_;
  std::set<std::string, std::less<>> buttonsDown_, buttonsUp_, keysDown_, keysUp_;
  bool cursorLocked_ = false;
};

}  // namespace rw

#pragma once
// A World for scenario tests: an in-memory progress store, the headless
// overlay and audio recorder, log capture, and helpers to run game time.
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/TouchInput.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/NetworkReachability.h"
#include "platform/store/ProgressStore.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RecordingCanvas.h"

namespace rw::test {

class TestWorld {
 public:
  explicit TestWorld(std::uint64_t seed = 1);
  ~TestWorld();

  World& world() { return *world_; }
  ProgressStore& store() { return *store_; }
  TouchInput& input() { return TouchInput::of(*world_); }
  AudioSystem& audio() { return AudioSystem::of(*world_); }
  RecordingCanvas& canvas() { return canvas_; }
  LogCapture& log() { return capture_; }
  void setOnline(bool on) { NetworkReachability::of(*world_).setReachable(on); }

  // Steps frames of `dt` real seconds until `seconds` have passed.
  void run(double seconds, double dt = 1.0 / 60.0);
  void frames(int n, double dt = 1.0 / 60.0);
  // Taps the usable button with that object name; fails the test if none.
  bool click(std::string_view objectName);

 private:
  std::unique_ptr<ProgressStore> store_;
  RecordingCanvas canvas_;
  LogCapture capture_;
  std::unique_ptr<World> world_;
};

}  // namespace rw::test

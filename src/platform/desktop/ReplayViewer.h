#pragma once
// The window's controls while a replay plays: Space pauses and resumes, -
// and + (or [ and ]) halve and double the speed from 0.25x to 8x, F flies a
// free camera (W A S D to move, Q and E down and up, Shift faster, the right
// mouse button held to look around), F again goes back to the game's view.
// The World is never touched: the speed is the session's, the free camera
// the picture's (PoseBlend). A line at the bottom says what holds now.
#include <SDL.h>

#include <string>

#include "platform/render/PoseBlend.h"

namespace rw {

class World;

class ReplayViewer {
 public:
  static constexpr double kSlowest = 0.25;
  static constexpr double kFastest = 8;
  static constexpr float kFlySpeed = 6;       // units a second
  static constexpr float kLookPerPixel = 0.2f;  // degrees

  void handleEvent(const SDL_Event& event, World& world);
  // Once a picture: flies the free camera for `realSeconds`.
  void update(World& world, double realSeconds);

  double speed() const { return paused_ ? 0 : speed_; }
  bool paused() const { return paused_; }
  void setPaused(bool paused) { paused_ = paused; }
  bool freeCamera() const { return free_; }
  // "Replay 2x - Space pause, -/+ speed, F free camera".
  std::string status() const;

 private:
  void toggleFreeCamera(World& world);

  double speed_ = 1;
  bool paused_ = false;
  bool free_ = false;
  bool looking_ = false;
  float yaw_ = 0, pitch_ = 0;
  Vec3 position_{0, 2, 0};
};

}  // namespace rw

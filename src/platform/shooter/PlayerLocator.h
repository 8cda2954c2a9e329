#pragma once
// Where the zombies find the player and the player's camera rig. The level
// wires `locate` and `locateCamera` to its controller's player and camera;
// without them the first live PlayerBody and CameraRig in the scene serve.
// Lookups are cached while the found object lives and is active; a lookup
// that found nothing is tried again only every kRetryFrames frames, so a
// horde asking every frame costs nothing while there is none (a level
// without a camera rig, the moment between two control sets).
#include <cstdint>
#include <functional>

#include "platform/core/Ref.h"

namespace rw {

class CameraRig;
class PlayerBody;
class World;

class PlayerLocator final {
 public:
  static constexpr std::int64_t kRetryFrames = 30;

  static PlayerLocator& of(World& world);

  std::function<PlayerBody*()> locate;
  std::function<CameraRig*()> locateCamera;

  PlayerBody* player(World& world);
  CameraRig* cameraRig(World& world);
  // Forget the cached lookups (a control set was switched).
  void refresh();

 private:
  Ref<PlayerBody> player_;
  Ref<CameraRig> camera_;
  std::int64_t playerRetryFrame_ = 0;  // no lookup before this frame
  std::int64_t cameraRetryFrame_ = 0;
};

}  // namespace rw

#pragma once
// Where the zombies find the player and the player's camera rig. The level
// wires `locate` and `locateCamera` to its controller's player and camera;
// without them the first live PlayerBody and CameraRig in the scene serve.
// Lookups are cached while the found object lives and is active, and a
// missing player is searched for at most once a frame, so a horde asking
// every frame costs nothing while no player is there.
#include <cstdint>
#include <functional>

#include "platform/core/Ref.h"

namespace rw {

class CameraRig;
class PlayerBody;
class World;

class PlayerLocator final {
 public:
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
  std::int64_t playerSearchFrame_ = -1;
  std::int64_t cameraSearchFrame_ = -1;
};

}  // namespace rw

#pragma once
// The walk of the game's own player: the player controller with its look
// (turning to ladders), its weapon inventory (the weapons in hand, the
// carried ones out of sight), the camera recoil that pain jolts, and its
// steps, climbing, jumps and pain from the sound library. The level's
// "Exective" set and the sandbox use it.
#include <cstdint>
#include <vector>

namespace rw {
class SceneObject;
class World;
class playercontroller;
}  // namespace rw

namespace rw::content {

struct ExectiveWalkParts {
  SceneObject& player;  // carries the character controller, tagged "Player"
  SceneObject& camera;  // the player's camera, turned by its CameraRig
  SceneObject& weapons;  // the root of the weapons in hand
  std::vector<SceneObject*> carried;
  std::uint32_t ceilingMask;  // what counts as head room for the crouch
};

playercontroller& buildExectiveWalk(World& world, const ExectiveWalkParts& parts);

}  // namespace rw::content

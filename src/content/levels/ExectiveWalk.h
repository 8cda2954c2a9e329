#pragma once
// The walk of the game's own player: the player controller with its look
// (turning to ladders), its weapon inventory (the weapons in hand, the
// carried ones out of sight), the camera recoil that pain jolts, and its
// steps, climbing, jumps and pain from the sound library. The level's
// "Exective" set and the sandbox use it.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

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

// The player's object, tagged "Player" on the player's layer at `feet`:
// the character controller that walks him (into what `moveMask` holds) and
// the capsule on a kinematic body that triggers and blows find. Either
// set's mover walks it.
SceneObject& buildPlayerCapsule(World& world, Vec3 feet, std::uint32_t moveMask);

}  // namespace rw::content

#pragma once
// What waits on a level's first roof for whoever climbs up: the game's own
// launcher (WeaponPickup), which the "Exective" player takes in hand in
// place of his gun for the rest of the level.
#include "platform/core/Math.h"

namespace rw {
class SceneObject;
class Transform;
class World;
}  // namespace rw

namespace rw::content {

struct ClimbPlaces;

// Nothing when the level has no roof.
void buildRoofPickups(World& world, Transform* level, const ClimbPlaces& climbs);
// The launcher on its open case at `at`, for the game's own player to take up.
SceneObject& buildLauncherPickup(World& world, Transform* parent, Vec3 at);

}  // namespace rw::content

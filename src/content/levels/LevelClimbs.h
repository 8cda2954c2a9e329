#pragma once
// The ways up in a level: roofs in the arena's near corners, each with a
// leaning ladder on its inner side (Ladders), and loading docks against
// the near wall, each with an edge climb (EdgeClimbTriggerActivate: walking
// up to the dock switches on the short climb over its lip). The roofs and
// docks stand in the level's navmesh, and a link up each ladder and each
// dock lets the zombies follow the player up.
#include <vector>

#include "platform/core/Math.h"

namespace rw {
class Transform;
class World;
}  // namespace rw

namespace rw::content {

struct LevelPieces;

struct ClimbPlaces {
  std::vector<Vec3> roofTops;  // a point on each roof, where the ladder comes up
  std::vector<Vec3> dockTops;
};

// Roofs and docks go under `cover` (the navmesh's sources), ladders and
// climb triggers under `level`.
ClimbPlaces buildClimbs(World& world, Transform* level, Transform* cover, const LevelPieces& pieces);

// Where the ladders and docks stand: the same in every level that has them.
inline constexpr float kRoofHeight = 3.0f;
inline constexpr float kDockHeight = 1.4f;

}  // namespace rw::content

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
class SceneObject;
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

// A ladder from `foot` to `top` (world places), leaning or upright.
struct LadderSpec {
  Vec3 foot{0};
  Vec3 top{0, 3, 0};
  Vec3 towards{0, 0, 1};  // the side the climber comes from
  float width = 1.2f;     // of its volume, across the ladder
  float aboveTop = 0.6f;  // how far its volume reaches above the top
  bool rails = true;      // rails and rungs to see; otherwise hand holds up the face
};
// Its trigger volume with Ladders and their markers, and what the player
// sees of it, under `parent`; the object faces `towards`.
SceneObject& buildLadder(World& world, Transform* parent, const LadderSpec& plan);
// An edge climb over a lip: the ladder of `lip`, switched off until
// something walks into the approach in front of it
// (EdgeClimbTriggerActivate); nothing switches it off again.
SceneObject& buildEdgeClimb(World& world, Transform* parent, const LadderSpec& lip);

// Where the ladders and docks stand: the same in every level that has them.
inline constexpr float kRoofHeight = 3.0f;
inline constexpr float kDockHeight = 1.4f;

}  // namespace rw::content

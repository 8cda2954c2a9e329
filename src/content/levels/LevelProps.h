#pragma once
// The props of the fight on a level's ground, by the level's pieces: fuel
// barrels in pairs and crates with hit points on cells the cover left open,
// land mines on the zombies' way in from their spawn points, signs on the
// far and side walls that fall when shot, and plank barricades on open
// cells (these stand in the navmesh, so they go under `cover`). Where each
// goes follows from the level's number: a level is always dressed alike.
#include <vector>

#include "platform/core/Math.h"

namespace rw {
class Transform;
class World;
}  // namespace rw

namespace rw::content {

struct ArenaLayout;
struct LevelPieces;

struct PropPlaces {
  std::vector<Vec3> barrels, crates, mines, signs, barricades;
};

PropPlaces buildLevelProps(World& world, Transform* level, Transform* cover, const LevelPieces& pieces,
                           const ArenaLayout& layout, int seed);

}  // namespace rw::content

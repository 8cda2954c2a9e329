/*
 * Runs a level's builders in order of need: the climbs' places feed the roof pickups, and the
 * marker comes last because it reads both climbs and props.
 */
#include "content/levels/LevelPlacement.h"

#include "content/levels/LevelClimbs.h"
#include "content/levels/LevelObjective.h"
#include "content/levels/LevelPickups.h"
#include "content/levels/LevelProps.h"

namespace rw::content {

void placeLevelPieces(World& world, Transform* level, Transform* cover, const LevelPieces& pieces,
                      const ArenaLayout& layout, int seed) {
  const ClimbPlaces climbs = buildClimbs(world, level, cover, pieces);
  buildRoofPickups(world, level, climbs);
  // Barricades, barrels and crates share the open cells; once these run out, the rest are skipped,
  // so `props` may list fewer than `pieces` asks.
  const PropPlaces props = buildLevelProps(world, level, cover, pieces, layout, seed);
  buildObjectiveMarker(world, level, climbs, props);
}

}  // namespace rw::content

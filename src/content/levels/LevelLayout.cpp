#include "content/levels/LevelLayout.h"

#include <cstdint>

#include <glm/geometric.hpp>

#include "content/SceneBlocks.h"
#include "content/levels/LevelTable.h"

namespace rw::content {

namespace {

// The places waves come from, along the far wall and the sides.
const Vec3 kSpawnPlaces[] = {{0, 0, 26},   {-20, 0, 26}, {20, 0, 26}, {-26, 0, 12}, {26, 0, 12},
                             {-11, 0, 26}, {11, 0, 26},  {-26, 0, 0}, {26, 0, 0}};
constexpr int kSpawnPlaceCount = sizeof(kSpawnPlaces) / sizeof(kSpawnPlaces[0]);

ArenaLayout layout(int seed, int spawnPoints, int coverPieces) {
  ArenaLayout a;
  LayoutDice dice{static_cast<std::uint32_t>(seed) * 2654435761u + 12345u};
  for (int i = 0; i < spawnPoints && i < kSpawnPlaceCount; ++i)
    a.spawnPoints.push_back(kSpawnPlaces[(seed + 2 * i) % kSpawnPlaceCount]);

  // Cover on a coarse grid of cells, a few per level, kept off the player's
  // start and the spawn points so both stay open ground.
  std::vector<Vec3> cells;
  for (float x = -21; x <= 21; x += 6)
    for (float z = -12; z <= 18; z += 6) {
      const Vec3 c(x, 0, z);
      bool clear = glm::distance(c, kPlayerStart) > kClearRadius + 2;
      for (const Vec3& s : a.spawnPoints) clear = clear && glm::distance(c, s) > kClearRadius;
      if (clear) cells.push_back(c);
    }
  const Color crate{0.45f, 0.32f, 0.18f, 1};
  const Color concrete{0.5f, 0.5f, 0.48f, 1};
  const Color rust{0.42f, 0.22f, 0.12f, 1};
  for (int k = 0; k < coverPieces && !cells.empty(); ++k) {
    const std::size_t pick = static_cast<std::size_t>(dice.below(static_cast<int>(cells.size())));
    const Vec3 cell = cells[pick];
    cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(pick));
    const Vec3 jitter((dice.unit() - 0.5f) * 0.8f, 0, (dice.unit() - 0.5f) * 0.8f);
    switch (dice.below(3)) {
      case 0:  // a crate to crouch behind
        a.cover.push_back({cell + jitter + Vec3(0, 0.7f, 0), {2.4f, 1.4f, 1.2f}, crate, CoverKind::Crate});
        break;
      case 1:  // a pillar that blocks sight
        a.cover.push_back({cell + jitter + Vec3(0, 1.6f, 0), {1.2f, 3.2f, 1.2f}, concrete, CoverKind::Pillar});
        break;
      default:  // a low wall, across or along the arena
        a.cover.push_back({cell + jitter + Vec3(0, 1.1f, 0), dice.below(2) ? Vec3(4, 2.2f, 0.6f) : Vec3(0.6f, 2.2f, 4), rust,
                           CoverKind::LowWall});
        break;
    }
  }

  a.openCells = cells;
  return a;
}

}  // namespace

ArenaLayout missionLayout(const LevelRow& row) { return layout(row.number, row.spawnPoints, 8 + row.number / 2); }

ArenaLayout survivalLayout(const SurvivalRow& row) { return layout(100, row.spawnPoints, 14); }

}  // namespace rw::content

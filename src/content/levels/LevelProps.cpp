#include "content/levels/LevelProps.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include <glm/geometric.hpp>

#include "content/SceneBlocks.h"
#include "content/combat/CombatProps.h"
#include "content/combat/LevelHazards.h"
#include "content/levels/LevelLayout.h"
#include "content/levels/LevelTable.h"
#include "platform/core/World.h"

namespace rw::content {

namespace {

// The places on the walls where a sign may hang: the far wall and the sides,
// high enough to fall on whoever is under it, facing into the arena.
struct WallSpot {
  Vec3 at;
  float yaw;
};
constexpr WallSpot kSignSpots[] = {{{-14, 3.4f, 29.35f}, 180}, {{14, 3.4f, 29.35f}, 180}, {{29.35f, 3.4f, 6}, -90},
                                   {{-29.35f, 3.4f, 6}, 90},   {{4, 3.4f, 29.35f}, 180},  {{29.35f, 3.4f, -8}, -90},
                                   {{-29.35f, 3.4f, -8}, 90}};

SceneObject& place(World& world, const SpawnTemplate& prop, Transform* parent, Vec3 at, float yaw) {
  return prop.instantiate(world, at, math::euler({0, yaw, 0}), parent);
}

}  // namespace

PropPlaces buildLevelProps(World& world, Transform* level, Transform* cover, const LevelPieces& pieces,
                           const ArenaLayout& layout, int seed) {
  PropPlaces out;
  LayoutDice dice{static_cast<std::uint32_t>(seed) * 40503u + 977u};
  // Open cells in an order of the level's own.
  std::vector<Vec3> cells = layout.openCells;
  for (std::size_t i = cells.size(); i > 1; --i) std::swap(cells[i - 1], cells[dice.next() % i]);
  std::size_t next = 0;
  const auto cell = [&]() -> const Vec3* { return next < cells.size() ? &cells[next++] : nullptr; };

  for (int i = 0; i < pieces.barricades; ++i)
    if (const Vec3* c = cell()) {
      const float yaw = dice.unit() < 0.5f ? 0.0f : 90.0f;
      place(world, barricadeTemplate(), cover, *c + Vec3(0, 0.6f, 0), yaw);
      out.barricades.push_back(*c);
    }
  // Barrels stand in pairs, a little apart, so one going off sets off the other.
  for (int i = 0; i < pieces.barrels; i += 2) {
    const Vec3* c = cell();
    if (!c) break;
    for (int k = 0; k < 2 && i + k < pieces.barrels; ++k) {
      const Vec3 at = *c + Vec3(-0.45f + 0.9f * float(k), 0, 0.3f * (dice.unit() - 0.5f));
      place(world, explosiveBarrelTemplate(), level, at, 360 * dice.unit());
      out.barrels.push_back(at);
    }
  }
  for (int i = 0; i < pieces.crates; ++i)
    if (const Vec3* c = cell()) {
      const Vec3 at = *c + Vec3(dice.unit() - 0.5f, 0.5f, dice.unit() - 0.5f);
      place(world, healthCrateTemplate(), level, at, 90 * dice.unit());
      out.crates.push_back(at);
    }
  // Mines lie a few steps in from the spawn points, on the way to the player.
  for (int i = 0; i < pieces.mines && !layout.spawnPoints.empty(); ++i) {
    const Vec3 from = layout.spawnPoints[static_cast<std::size_t>(i) % layout.spawnPoints.size()];
    const Vec3 in = glm::normalize(kPlayerStart - from);
    const Vec3 side(in.z, 0, -in.x);
    const Vec3 at = from + in * (6.0f + 2 * dice.unit()) + side * (3 * (dice.unit() - 0.5f));
    place(world, landMineTemplate(), level, {at.x, 0, at.z}, 0);
    out.mines.push_back({at.x, 0, at.z});
  }
  constexpr int kSpots = sizeof(kSignSpots) / sizeof(kSignSpots[0]);
  const int first = static_cast<int>(dice.next() % kSpots);
  for (int i = 0; i < pieces.hangingSigns && i < kSpots; ++i) {
    const WallSpot& spot = kSignSpots[(first + i) % kSpots];
    place(world, hangingSignTemplate(), level, spot.at, spot.yaw);
    out.signs.push_back(spot.at);
  }
  return out;
}

}  // namespace rw::content

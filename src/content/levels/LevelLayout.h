#pragma once
// Where things stand in a level's arena: the cover and the spawn points. Every level has its own layout, worked out from its number,
// so that the same level always looks the same.
#include <vector>

#include "platform/core/Math.h"

namespace rw::content {

struct LevelRow;
struct SurvivalRow;

inline constexpr float kArenaHalf = 30;          // the arena spans +-30 on x and z
inline constexpr Vec3 kPlayerStart{0, 0, -20};   // the player's feet; facing +z
inline constexpr float kEyeHeight = 1.6f;         // the camera above the feet
// Cover stays this far from the player's start and from every spawn point.
inline constexpr float kClearRadius = 6;

// What a piece of cover is; the level's look says what it is made of.
enum class CoverKind { Crate, Pillar, LowWall };

struct CoverPiece {
  Vec3 centre;
  Vec3 size;
  Color color;
  CoverKind kind = CoverKind::Crate;
};

struct ArenaLayout {
  std::vector<CoverPiece> cover;
  std::vector<Vec3> openCells;  // cells of the cover's grid that it left free, in the order drawn
  std::vector<Vec3> spawnPoints;
};

ArenaLayout missionLayout(const LevelRow& row);
ArenaLayout survivalLayout(const SurvivalRow& row);

}  // namespace rw::content

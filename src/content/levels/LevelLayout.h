#pragma once
// Where things stand in a level's arena: the cover, the lights and the
// spawn points. Every level has its own layout, worked out from its number,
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

struct CoverPiece {
  Vec3 centre;
  Vec3 size;
  Color color;
};

struct ArenaLayout {
  std::vector<CoverPiece> cover;
  std::vector<Vec3> openCells;  // cells of the cover's grid that it left free, in the order drawn
  std::vector<Vec3> spawnPoints;
  std::vector<Vec3> lamps;
  Color lampColor{1, 0.9f, 0.75f, 1};
  float sunPitch = 50;
  float sunYaw = -30;
  float sunIntensity = 0.9f;
};

ArenaLayout missionLayout(const LevelRow& row);
ArenaLayout survivalLayout(const SurvivalRow& row);

}  // namespace rw::content

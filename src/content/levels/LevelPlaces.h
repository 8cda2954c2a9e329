#pragma once
// What each place is made of: one row per place, read by the dressing. A
// level's look picks the place; the look's palette and hour colour it.
#include <vector>

#include "content/art/PropMeshes.h"
#include "content/levels/LevelLook.h"

namespace rw::content {

// How a place is lit after dark (and, under a roof of trusses, by day).
enum class PlaceLamps { StreetLamps, WorkLights, HangingLamps };

// Painted on the ground.
enum class FloorLines { None, Lanes, Bays };

struct PlaceStyle {
  Place place;
  art::Surface floor;
  Color floorColor;
  const char* floorTag;  // what footsteps and hits take the ground for
  art::Surface walls;
  Color wallColor;
  // What the level's cover pieces are, by kind.
  art::Prop crateCover, pillarCover, wallCover;
  // What stands along the walls (solid, taken in turn), and what is fixed
  // to their faces (only seen).
  std::vector<art::Prop> clutter;
  std::vector<art::Prop> wallFaces;
  // The fronts that stand beyond the walls, taken in turn round the arena,
  // and what stands far behind them.
  std::vector<art::Prop> fronts;
  art::Prop skyline;
  PlaceLamps lamps;
  Color lampColor;
  FloorLines lines;
  bool pavements;  // kerbs and paving along the walls
  bool trusses;    // a roof of steel trusses overhead
  bool wallRails;  // railings along the walls' tops
  bool turningSign;
};

const PlaceStyle& placeStyle(Place place);

}  // namespace rw::content

/*
 * Holds one fixed look for each mission level and one for the survival arena, and hands them out
 * by reference. The tables are constants with static storage, so a returned look stays valid for
 * the whole run and is shared by its callers. A look's place can then be passed on to get the
 * matching background sound or a plain name. Nothing here changes state, so the calls can come in
 * any order.
 */
#include "content/levels/LevelLook.h"

#include <algorithm>
#include <iterator>

namespace rw::content {
namespace {

using P = Place;

// The night falls over the campaign: five levels of day, five of afternoon
// and cloud, five of dusk, five of night, five of the small hours into
// dawn, each five in all five places. Hours, fog and clouds, the palette
// (walls and ground) and the paint of cars, skips and shutters.
const LevelLook kMissionLooks[] = {
    {P::Street, 9.5f, 20, 0.010f, 0.3f, {1.0f, 0.97f, 0.92f, 1}, {0.5f, 0.14f, 0.1f, 1}, 0},
    {P::Yard, 11.5f, -40, 0.009f, 0.2f, {1.0f, 0.95f, 0.85f, 1}, {0.6f, 0.45f, 0.1f, 1}, 0},
    {P::Warehouse, 13.0f, 60, 0.011f, 0.45f, {0.92f, 0.95f, 1.0f, 1}, {0.15f, 0.25f, 0.4f, 1}, 0},
    {P::Rooftop, 15.0f, 10, 0.008f, 0.6f, {0.95f, 0.95f, 0.95f, 1}, {0.18f, 0.3f, 0.2f, 1}, 0},
    {P::ParkingDeck, 16.0f, -60, 0.012f, 0.4f, {0.9f, 0.92f, 0.95f, 1}, {0.6f, 0.6f, 0.58f, 1}, 0},
    {P::Yard, 16.8f, -30, 0.012f, 0.5f, {1.0f, 0.9f, 0.8f, 1}, {0.6f, 0.28f, 0.08f, 1}, 1},
    {P::Street, 14.0f, 0, 0.018f, 0.95f, {0.9f, 0.93f, 0.97f, 1}, {0.2f, 0.26f, 0.33f, 1}, 1},
    {P::Rooftop, 17.0f, -30, 0.013f, 0.35f, {1.0f, 0.93f, 0.85f, 1}, {0.45f, 0.1f, 0.08f, 1}, 1},
    {P::ParkingDeck, 12.5f, 60, 0.02f, 0.9f, {0.88f, 0.9f, 0.93f, 1}, {0.55f, 0.5f, 0.15f, 1}, 1},
    {P::Warehouse, 17.3f, -60, 0.015f, 0.3f, {1.0f, 0.92f, 0.82f, 1}, {0.5f, 0.18f, 0.1f, 1}, 1},
    {P::Street, 18.0f, -60, 0.016f, 0.45f, {1.0f, 0.9f, 0.85f, 1}, {0.15f, 0.3f, 0.28f, 1}, 2},
    {P::ParkingDeck, 18.3f, 30, 0.017f, 0.3f, {0.95f, 0.9f, 0.9f, 1}, {0.5f, 0.1f, 0.1f, 1}, 2},
    {P::Warehouse, 18.6f, 60, 0.02f, 0.5f, {0.9f, 0.88f, 0.92f, 1}, {0.3f, 0.3f, 0.12f, 1}, 2},
    {P::Yard, 17.7f, -60, 0.018f, 0.7f, {1.0f, 0.88f, 0.78f, 1}, {0.2f, 0.3f, 0.45f, 1}, 2},
    {P::Rooftop, 18.9f, 60, 0.02f, 0.25f, {0.92f, 0.9f, 1.0f, 1}, {0.6f, 0.55f, 0.5f, 1}, 2},
    {P::Warehouse, 21.0f, 180, 0.024f, 0.3f, {0.85f, 0.9f, 1.0f, 1}, {0.3f, 0.12f, 0.1f, 1}, 3},
    {P::Rooftop, 22.5f, 220, 0.02f, 0.15f, {0.85f, 0.9f, 1.0f, 1}, {0.15f, 0.25f, 0.35f, 1}, 3},
    {P::Street, 23.5f, 150, 0.026f, 0.4f, {0.9f, 0.9f, 0.95f, 1}, {0.45f, 0.4f, 0.12f, 1}, 3},
    {P::ParkingDeck, 0.5f, 240, 0.028f, 0.6f, {0.85f, 0.88f, 0.95f, 1}, {0.18f, 0.32f, 0.2f, 1}, 3},
    {P::Yard, 1.5f, 120, 0.03f, 0.2f, {0.9f, 0.88f, 0.85f, 1}, {0.55f, 0.3f, 0.05f, 1}, 3},
    {P::ParkingDeck, 2.5f, 200, 0.038f, 0.8f, {0.85f, 0.85f, 0.9f, 1}, {0.4f, 0.4f, 0.42f, 1}, 4},
    {P::Yard, 3.5f, 240, 0.034f, 0.5f, {0.88f, 0.9f, 0.95f, 1}, {0.4f, 0.12f, 0.1f, 1}, 4},
    {P::Warehouse, 4.5f, 120, 0.03f, 0.4f, {0.85f, 0.9f, 0.95f, 1}, {0.2f, 0.3f, 0.2f, 1}, 4},
    {P::Street, 5.6f, 240, 0.032f, 0.35f, {0.9f, 0.88f, 0.95f, 1}, {0.35f, 0.15f, 0.3f, 1}, 4},
    {P::Rooftop, 6.4f, -20, 0.022f, 0.4f, {1.0f, 0.9f, 0.85f, 1}, {0.55f, 0.2f, 0.1f, 1}, 4},
};

// The endless fight: a street at midnight, fog and fires.
const LevelLook kSurvivalLook{P::Street, 0.0f, 160, 0.03f, 0.5f, {0.9f, 0.9f, 0.95f, 1}, {0.4f, 0.1f, 0.08f, 1}, 5};

}  // namespace

// Counted from the table itself, so adding or removing a row also moves the upper limit that
// missionLook clamps to.
int missionLookCount() { return int(std::size(kMissionLooks)); }

const LevelLook& missionLook(int number) {
  // Levels count from 1 and rows from 0, hence the step down after clamping. Level 7 reads row 6,
  // the overcast street at 14.0; 0 or a negative number gives the first row, and a number past the
  // end gives the last.
  return kMissionLooks[std::clamp(number, 1, missionLookCount()) - 1];
}

const LevelLook& survivalLook() { return kSurvivalLook; }

const char* ambienceOf(Place place) {
  // There is no default case, so a compiler that checks enum switches can point out a newly added
  // place that has no sound yet.
  switch (place) {
    case Place::Street: return "AmbienceSirens";
    case Place::Yard: return "AmbienceWind";
    case Place::Warehouse: return "AmbienceIndustrial";
    case Place::Rooftop: return "AmbienceWind";
    case Place::ParkingDeck: return "AmbienceDrips";
  }
  // Reached only by a value outside the listed places; it keeps the result a usable name instead
  // of running off the end.
  return "AmbienceWind";
}

const char* placeName(Place place) {
  // The names must stand in the same order as the Place enumerators, because the enum's value is
  // the index: Rooftop is 3 and picks the fourth name. Raising kPlaceCount without adding a name
  // would leave a null pointer in the last slot.
  static constexpr const char* kNames[kPlaceCount] = {"Street", "Yard", "Warehouse", "Rooftop", "ParkingDeck"};
  return kNames[int(place)];
}

}  // namespace rw::content

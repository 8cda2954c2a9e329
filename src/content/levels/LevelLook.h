#pragma once
// How a level looks: the place its arena stands for, the hour it is played
// at, its weather and its palette. One look per level row; the dressing
// (LevelDressing) turns a look into the level's materials, props, facades,
// lights, sky and fog, and the place's style (LevelPlaces) says what each
// place is made of.
#include "platform/core/Math.h"

namespace rw::content {

enum class Place { Street, Yard, Warehouse, Rooftop, ParkingDeck };
inline constexpr int kPlaceCount = 5;

struct LevelLook {
  Place place = Place::Yard;
  float hour = 14;       // the time of day, 0..24: sets the sun or moon, sky and ambient light
  float heading = 0;     // turns the sun's path about the arena, degrees
  float fog = 0.012f;    // density: a haze by day, thick at night
  float clouds = 0.35f;  // 0 clear .. 1 overcast
  Color tint{1, 1, 1, 1};               // the palette: multiplies the place's walls and ground
  Color paint{0.45f, 0.16f, 0.12f, 1};  // what painted things are painted: cars, skips, shutters
  int variant = 0;                      // picks among the place's props, fronts and their order

  // Night, or near enough that the lamps are lit.
  bool lampsLit() const { return hour < 7.0f || hour > 17.5f; }
};

// The look of Mission level `number` (clamped to the table), and of the
// Survival arena.
const LevelLook& missionLook(int number);
const LevelLook& survivalLook();
int missionLookCount();

// The bed of sound that suits a place (a sound's name).
const char* ambienceOf(Place place);
const char* placeName(Place place);

}  // namespace rw::content

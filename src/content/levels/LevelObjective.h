#pragma once
// A level's objective marker: a screen marker over the place worth
// reaching, the first roof (high ground, and what waits there), else the
// first fuel barrels (a horde's undoing), blinking on and off
// (ToggleLocationMarker) and pointing from the screen's edge while out of
// sight. None when the level has neither.
#include <string>

namespace rw {
class Transform;
class World;
}  // namespace rw

namespace rw::content {

struct ClimbPlaces;
struct PropPlaces;

// `roofPrize` names what waits on the roof (empty: nothing but the view).
void buildObjectiveMarker(World& world, Transform* level, const ClimbPlaces& climbs, const PropPlaces& props,
                          const std::string& roofPrize);

}  // namespace rw::content

#pragma once
// A level's objective marker: a screen marker over the place worth
// reaching, the first roof (high ground, where the launcher waits), else
// the first fuel barrels (a horde's undoing), blinking on and off
// (ToggleLocationMarker) and pointing from the screen's edge while out of
// sight, with the metres to go. None when the level has neither.
namespace rw {
class Transform;
class World;
}  // namespace rw

namespace rw::content {

struct ClimbPlaces;
struct PropPlaces;

void buildObjectiveMarker(World& world, Transform* level, const ClimbPlaces& climbs, const PropPlaces& props);

}  // namespace rw::content

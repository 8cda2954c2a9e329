/*
 * Puts a single marker above the first roof top or, failing that, above the first barrels, and
 * gives its location component to the toggler on the same object.
 */
#include "content/levels/LevelObjective.h"

#include "content/levels/LevelClimbs.h"
#include "content/levels/LevelProps.h"
#include "effects/ToggleLocationMarker.h"
#include "platform/core/World.h"
#include "platform/sdk/ScreenMarkerLocation.h"

namespace rw::content {

void buildObjectiveMarker(World& world, Transform* level, const ClimbPlaces& climbs, const PropPlaces& props) {
  const bool roof = !climbs.roofTops.empty();
  if (!roof && props.barrels.empty()) return;
  SceneObject& o = world.createObject("ObjectiveMarker", level);
  // Taking the first barrel is sound here because the return above has already ruled out having
  // neither roof nor barrels.
  o.transform().setPosition(roof ? climbs.roofTops.front() + Vec3(0, 2.2f, 0) : props.barrels.front() + Vec3(0, 1.8f, 0));
  auto& location = o.addComponent<ScreenMarkerLocation>();
  location.displayTexts = {roof ? "HIGH GROUND" : "FUEL"};
  location.color = {1, 0.72f, 0.2f, 1};
  location.showDistance = true;  // "HIGH GROUND  24 m"
  location.iconSize = 34;
  location.fontSize = 16;
  o.addComponent<ToggleLocationMarker>().LocationScript = location;
}

}  // namespace rw::content

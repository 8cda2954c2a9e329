/*
 * Builds a launcher lying on its case, with a trigger around it for the pickup component, and
 * places one on the first climbable roof.
 */
#include "content/levels/LevelPickups.h"

#include "content/SceneBlocks.h"
#include "content/levels/LevelClimbs.h"
#include "platform/core/World.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRendererAccess.h"
#include "player/WeaponPickup.h"

namespace rw::content {

namespace {

Material caseMaterial() {
  // Made on the first call and copied out on later ones.
  static const Material m = surface("WeaponCase", {0.18f, 0.22f, 0.16f, 1}, 0.7f);  // olive drab
  return m;
}

Material tubeMaterial() {
  static const Material m = surface("LauncherTube", {0.12f, 0.12f, 0.11f, 1}, 0.45f, 0.8f);
  return m;
}

}  // namespace

SceneObject& buildLauncherPickup(World& world, Transform* parent, Vec3 at) {
  SceneObject& pickup = world.createObject("LauncherPickup", parent);
  pickup.transform().setPosition(at);
  auto& reach = pickup.addComponent<SphereCollider>();
  reach.setRadius(1.0f);
  // Raised so the sphere of radius 1 spans from 0.2 below the pickup's position to 1.8 above it.
  reach.setCenter({0, 0.8f, 0});
  reach.setTrigger(true);
  pickup.addComponent<WeaponPickup>().weaponName = "Launcher";
  SceneObject& box = world.createObject("WeaponCase", &pickup.transform());
  // Half the case's height of 0.3, so its underside rests exactly at the pickup's position.
  box.transform().setLocalPosition({0, 0.15f, 0});
  MeshRendererAccess::addBox(box, {1.2f, 0.3f, 0.5f}, caseMaterial());
  SceneObject& tube = world.createObject("LauncherOnCase", &pickup.transform());
  tube.transform().setLocalPosition({0, 0.4f, 0});
  tube.transform().setLocalEulerAngles({0, 90, 90});
  MeshRendererAccess::addCylinder(tube, {0.16f, 1.0f, 0.16f}, tubeMaterial());
  return pickup;
}

void buildRoofPickups(World& world, Transform* level, const ClimbPlaces& climbs) {
  if (climbs.roofTops.empty()) return;
  // Back from the ladder's head.
  const Vec3 head = climbs.roofTops.front();
  // Shifts two units away from x = 0: a head at x = -12 gives -14, one at 12 gives 14, and exactly
  // 0 goes to the positive side.
  buildLauncherPickup(world, level, head + Vec3(head.x < 0 ? -2.0f : 2.0f, 0, 0));
}

}  // namespace rw::content

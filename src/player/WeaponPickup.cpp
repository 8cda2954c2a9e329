/*
 * Lets an object tagged Player take up weaponName from its own carrier; the pickup is destroyed
 * only once take succeeds, so a weapon already in hand leaves it lying.
 */
#include "player/WeaponPickup.h"

#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "player/WeaponCarrier.h"

namespace rw {

void WeaponPickup::onTriggerEnter(Collider& other) {
  SceneObject& intruder = other.sceneObject();
  if (!intruder.compareTag("Player")) return;
  WeaponCarrier* carrier = intruder.getComponent<WeaponCarrier>();
  if (!carrier || !carrier->enabled() || !carrier->take(weaponName)) return;
  world().destroy(sceneObject());
}

}  // namespace rw

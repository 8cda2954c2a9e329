/*
 * Swaps the weapon in hand by name; lateUpdate then matches its active state to hideWeapons, after
 * the controller's update has set the flag.
 */
#include "player/WeaponCarrier.h"

#include "platform/core/SceneObject.h"

namespace rw {

bool WeaponCarrier::take(std::string_view name) {
  for (const Ref<SceneObject>& weapon : carried) {
    // The weapon already in hand does not count as a match.
    if (!weapon || weapon->name() != name || weapon == weapons) continue;
    if (SceneObject* held = weapons.get()) held->setActive(false);
    weapons = weapon;
    weapon->setActive(!hideWeapons);
    return true;
  }
  return false;
}

void WeaponCarrier::lateUpdate() {
  SceneObject* root = weapons.get();
  if (root && root->activeSelf() == hideWeapons) root->setActive(!hideWeapons);
}

}  // namespace rw

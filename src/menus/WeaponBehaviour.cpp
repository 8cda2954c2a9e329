/*
 * Activates the picture at CurrentWeapon; an index outside the list or an empty entry changes
 * nothing.
 */
#include "menus/WeaponBehaviour.h"

#include "platform/core/SceneObject.h"

namespace rw {

void WeaponBehaviour::FirstWeapon() {
  if (CurrentWeapon < 0 || static_cast<std::size_t>(CurrentWeapon) >= WeaponImage.size()) return;
  if (const auto& picture = WeaponImage[static_cast<std::size_t>(CurrentWeapon)]) picture->setActive(true);
}

}  // namespace rw

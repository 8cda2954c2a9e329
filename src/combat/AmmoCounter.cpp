/*
 * Refreshes the ammo text every update from the weapon in hand, hiding the text's object when
 * there is nothing to count.
 */
#include "combat/AmmoCounter.h"

#include <string>

#include "platform/core/World.h"
#include "platform/shooter/PlayerArsenal.h"
#include "platform/ui/Graphic.h"

namespace rw {

void AmmoCounter::update() {
  Text* t = text.get();
  if (!t) return;
  const FrameworkWeapon* gun = arsenal ? arsenal->current() : nullptr;
  // A Gun with a positive meleeSwingDelay is treated as a melee weapon and shows no count.
  const bool counted = gun && gun->kind == FrameworkWeapon::Kind::Gun && gun->meleeSwingDelay <= 0;
  t->sceneObject().setActive(counted);
  if (!counted) return;
  t->text = gun->reloading() ? std::string("Reloading") : "Ammo: " + std::to_string(gun->loaded);
}

}  // namespace rw

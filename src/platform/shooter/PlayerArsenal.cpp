/*
 * Chooses the weapon in hand and shows it. start() asks the store for an index and hands it to
 * equip(), which selects first and then switches the weapon objects on or off. A failed selection
 * changes nothing, so start() can fall back to the scene's own choice.
 */
#include "platform/shooter/PlayerArsenal.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/store/ProgressStore.h"

namespace rw {

bool PlayerArsenal::select(int index) {
  if (index < 0 || index >= static_cast<int>(weapons.size()) || !weapons[static_cast<std::size_t>(index)]) return false;
  currentWeapon = weapons[static_cast<std::size_t>(index)];
  return true;
}

bool PlayerArsenal::meleeInHand() const {
  const FrameworkWeapon* w = current();
  return w && (w->meleeSwingDelay > 0 || w->meleeActive);
}


int PlayerArsenal::currentIndex() const {
  for (std::size_t i = 0; i < weapons.size(); ++i)
    if (weapons[i] && weapons[i].get() == current()) return static_cast<int>(i);
  return -1;
}

bool PlayerArsenal::equip(int index) {
  if (!select(index)) return false;
  // The grenade weapon is skipped, so its object keeps whatever active state it has.
  for (const auto& w : weapons)
    if (w && w.get() != grenadeWeapon.get()) w->sceneObject().setActive(w.get() == current());
  return true;
}

int PlayerArsenal::storedStartIndex() const {
  const ProgressStore* store = world().tryGet<ProgressStore>();
  if (!store) return startWeapon;
  const std::string family = store->getString("Weapons");
  if (family == "Exective") Log::info("ExectiveWeapon");
  if (family != "Assault") return startWeapon;
  return store->getInt("Weapon", 0);
}

void PlayerArsenal::start() {
  const int wanted = storedStartIndex();
  // With three weapons and a stored index of 5, this fails, the warning is logged and
  // `startWeapon` is equipped.
  if (equip(wanted)) return;
  if (wanted != startWeapon)
    Log::warning("PlayerArsenal has no weapon " + std::to_string(wanted) + "; holding weapon " +
                 std::to_string(startWeapon));
  equip(startWeapon);
}

}  // namespace rw

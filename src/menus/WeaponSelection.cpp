/*
 * Supplies the hooks WeaponShop calls, mostly to decide when the equip button shows: a selection
 * turns it on, while showing or hiding the prices turns it off. start brings the locks in line
 * with the store.
 */
#include "menus/WeaponSelection.h"

#include "platform/core/World.h"
#include "platform/ui/Selectable.h"
#include "services/Achievements.h"

namespace rw {

Ref<WeaponSelection> WeaponSelection::GlobalRefrence;

WeaponSelection* WeaponSelection::Instance() { return findCached(GlobalRefrence); }

namespace {
void showEquip(const Ref<Button>& equip, bool on) {
  if (equip) equip->sceneObject().setActive(on);
}
}  // namespace

void WeaponSelection::start() { CheckWeapon(); }

void WeaponSelection::selectionApplied() { showEquip(Equip, true); }

void WeaponSelection::pricesShown() { showEquip(Equip, false); }

void WeaponSelection::pricesHidden() { showEquip(Equip, false); }

void WeaponSelection::bought(int k) {
  // The ScarL's prices are hidden after every attempt instead (below).
  if (k != 3) DisableGunsPrice();
  if (k == 0) reportAchievement(GameServiceIds::achievement_zombie_hunter_pro);
  if (k == 1) reportAchievement(GameServiceIds::achievement_zombie_killer);
}

// Runs after failed purchases too, so gun 3's prices go away even when the cash was short; other
// guns keep theirs.
void WeaponSelection::purchaseAttempted(int k) {
  if (k == 3) DisableGunsPrice();
}

}  // namespace rw

/*
 * Keeps the row of gun displays in step with the selection in the progress store. start() checks
 * the first selection before it looks up the stored gun to show. After that a purchase selects its
 * gun through _WeaponSelection(), and selectionStored() shows the display for the code it is
 * given.
 */
#include "menus/ShopMenu.h"

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/store/ProgressStore.h"
#include "services/Achievements.h"

namespace rw {

Ref<ShopMenu> ShopMenu::GlobalRefrence;

ShopMenu* ShopMenu::instance() { return findCached(GlobalRefrence); }

void ShopMenu::start() {
  CheckWeapon();
  ProgressStore& store = world().get<ProgressStore>();
  if (!store.hasKey("FirstGun")) _WeaponSelection(1);
  Log::info("Selected Gun" + std::to_string(store.getInt("Weapon", 0)));
  CurrentSelectedGun();
}

void ShopMenu::EnableLevelsGuns(int index) {
  for (const auto& display : LevelsGuns)
    if (display) display->setActive(false);
  // An index outside the list leaves every display hidden.
  if (index >= 0 && static_cast<std::size_t>(index) < LevelsGuns.size())
    if (const auto& display = LevelsGuns[static_cast<std::size_t>(index)]) display->setActive(true);
}

void ShopMenu::CurrentSelectedGun() {
  ProgressStore& store = world().get<ProgressStore>();
  // The guns' "Weapon" slots first, whatever the family: after any Assault
  // selection the display shows the last Assault gun.
  for (const char* slotKey : {"Weapon", "AssaultWeapon"}) {
    // A slot that was never stored reads as 0. The first gun that matches ends the search; with no
    // match the displays stay as they are.
    const int stored = store.getInt(slotKey, 0);
    for (std::size_t i = 0; i < Guns.size(); ++i)
      if (Guns[i].slotKey == slotKey && Guns[i].slot == stored) return EnableLevelsGuns(static_cast<int>(i));
  }
}

void ShopMenu::RemainingCash() { showCashBalance(); }

void ShopMenu::selectionStored(int code) {
  if (code == 2 || code == 3) world().get<ProgressStore>().setString("FirstGun", "select");
  EnableLevelsGuns(code - 1);
}

void ShopMenu::bought(int k) {
  DisableGunsPrice();
  // Item 1 is selection code 3, whose display is LevelsGuns[2].
  _WeaponSelection(k + 2);
  if (k == 1) reportAchievement(GameServiceIds::achievement_zombie_hunter_pro);
  if (k == 4) reportAchievement(GameServiceIds::achievement_zombie_killer);
}

}  // namespace rw

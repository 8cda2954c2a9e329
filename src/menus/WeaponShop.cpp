/*
 * Keeps one numbering across parallel lists: gun k to buy is Guns[k + 1] but entry k of
 * WeaponLock, WeaponPrice and Purchase. GunsPrice offers a gun, purchase takes the cash and
 * records ownership, CheckWeapon redraws locks and buttons from the store, and _WeaponSelection
 * writes the chosen gun. Cash and ownership live in the progress store, not in members, so they
 * are read again on each call.
 */
#include "menus/WeaponShop.h"

#include <iterator>
#include <string>

#include "menus/UIManager.h"
#include "platform/core/World.h"
#include "platform/store/ProgressStore.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "services/Achievements.h"
#include "services/CashMath.h"

namespace rw {

namespace {
template <class T>
SceneObject* objectOf(const Ref<T>& r) {
  return r ? &r->sceneObject() : nullptr;
}
// The pointer goes into the vector itself, so it is good only until the vector changes size.
template <class T>
const T* at(const std::vector<T>& v, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < v.size() ? &v[static_cast<std::size_t>(i)] : nullptr;
}
}  // namespace

int WeaponShop::lockableCount() const { return Guns.empty() ? 0 : static_cast<int>(Guns.size()) - 1; }

const ShopGun* WeaponShop::lockable(int k) const { return at(Guns, k + 1); }

void WeaponShop::awake() {
  EnableGunsImage(currentgun);
  for (const auto& b : Purchase) showObject(objectOf(b), false);
}

void WeaponShop::EnableGunsImage(int index) {
  for (const auto& picture : GunsImage) showObject(picture.get(), false);
  if (const auto* picture = at(GunsImage, index)) showObject(picture->get(), true);
  PropertiesValue(index);
}

void WeaponShop::PropertiesValue(int index) {
  const std::vector<float>* columns[] = {&Damage, &FireRate, &ReloadTime, &BuletSpread, &Accuracy};
  for (std::size_t bar = 0; bar < PropertiesBar.size() && bar < std::size(columns); ++bar) {
    // A column too short for this picture leaves its bar at the previous value.
    const float* value = at(*columns[bar], index);
    if (value && PropertiesBar[bar]) PropertiesBar[bar]->setValue(*value);
  }
}

void WeaponShop::CheckWeapon() {
  ProgressStore& store = world().get<ProgressStore>();
  for (int k = 0; k < lockableCount(); ++k) {
    const ShopGun& gun = *lockable(k);
    const int owned = store.getInt(gun.ownershipKey, 0);
    // Only 0 and 1 mean anything; another value leaves the scene as it is.
    if (owned != 0 && owned != 1) continue;
    if (const auto* lock = at(WeaponLock, k)) showObject(objectOf(*lock), owned == 0);
    if (gun.button) gun.button->interactable = owned == 1;
  }
}

void WeaponShop::_WeaponSelection(int WeaponIndex) {
  // Codes start at 1, so code 1 is Guns[0] and gun k to buy has code k + 2; 0 or a code past the
  // end stores nothing but still hides the prices below.
  if (const ShopGun* gun = at(Guns, WeaponIndex - 1)) {
    ProgressStore& store = world().get<ProgressStore>();
    store.setInt(gun->slotKey, gun->slot);
    store.setString("Weapons", gun->family);
    selectionStored(WeaponIndex);
  }
  selectionApplied();
  // Hidden here directly, not through DisableGunsPrice, whose pricesHidden hook would make
  // WeaponSelection hide the equip button it has just shown.
  showObject(objectOf(WeaponPriceText), false);
  for (const auto& b : Purchase) showObject(objectOf(b), false);
}

void WeaponShop::GunsPrice(int index) {
  const int* price = at(WeaponPrice, index);
  if (WeaponPriceText) {
    WeaponPriceText->text = "Price: " + (price ? std::to_string(*price) : std::string());
    showObject(objectOf(WeaponPriceText), true);
  }
  for (const auto& b : Purchase) showObject(objectOf(b), false);
  if (const auto* b = at(Purchase, index)) showObject(objectOf(*b), true);
  pricesShown();
}

void WeaponShop::DisableGunsPrice() {
  for (const auto& b : Purchase) showObject(objectOf(b), false);
  pricesHidden();
  showObject(objectOf(WeaponPriceText), false);
}

void WeaponShop::purchase(int k) {
  const ShopGun* gun = lockable(k);
  if (!gun) return;
  ProgressStore& store = world().get<ProgressStore>();
  const std::string& key = gun->ownershipKey;
  const int cash = store.getInt("TotalCash", 0);
  const int* price = at(WeaponPrice, k);
  // A gun already owned is not paid for twice: pressing its purchase button
  // again only re-applies what a purchase does.
  const bool owned = store.getInt(key, 0) == 1;
  // A gun without a price entry cannot be bought, and this test also ensures price is not null
  // where it is deducted. With cash 500 and price 300, 200 is stored; with cash 200 nothing is
  // written and NotEnoughCash shows.
  if (owned || (price && cash >= *price)) {
    if (!owned) {
      store.setInt("TotalCash", saturatingSub(cash, *price));
      store.setInt(key, 1);
    }
    if (const auto* lock = at(WeaponLock, k)) showObject(objectOf(*lock), false);
    bought(k);
  } else {
    showObject(NotEnoughCash.get(), true);
  }
  // Runs after the key is written, so the bought gun's button becomes usable at once.
  CheckWeapon();
  showCashBalance();
  purchaseAttempted(k);
}

void WeaponShop::UnlockAllWeapon() {
  ProgressStore& store = world().get<ProgressStore>();
  for (int k = 0; k < lockableCount(); ++k) store.setInt(lockable(k)->ownershipKey, 1);
  CheckWeapon();
  DisableGunsPrice();
}

void WeaponShop::reportAchievement(const char* id) { unlockAchievement(world(), id); }

void WeaponShop::showCashBalance() {
  if (UIManager* ui = UIManager::instance()) ui->showCash();
}

}  // namespace rw

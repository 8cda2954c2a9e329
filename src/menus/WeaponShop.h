#pragma once
// What the two weapon shop screens (ShopMenu and WeaponSelection) share: the
// guns, their locks, prices, pictures and property bars, the purchase paid
// with "TotalCash" and the selection written for the level. The screens
// differ only at the hooks below.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class SceneObject;
class Text;
class Button;
class Slider;

// One gun of the screen, as the scene lists it: its button, the key that
// records it is bought ("" for the always-owned gun) and what selecting it
// writes.
struct ShopGun {
  Ref<Button> button;
  std::string ownershipKey;
  std::string family;   // "Weapons"
  std::string slotKey;  // "Weapon" or "AssaultWeapon"
  int slot = 0;
};

class WeaponShop : public Component {
 public:
  // The gun buttons by the names the game knows them by.
  Ref<Button> MP5, AK47, ShotGun, M4, ScarL, RailGun, BeamGun, FlamGun;
  // The screen's guns in selection order (code c is entry c - 1): entry 0
  // is always owned, gun k of the ones to buy is entry k + 1.
  std::vector<ShopGun> Guns;
  std::vector<Ref<Button>> WeaponLock;  // lock overlay of gun k
  std::vector<int> WeaponPrice;         // price of gun k
  std::vector<Ref<SceneObject>> GunsImage;
  Ref<Text> WeaponPriceText;
  std::vector<Ref<Slider>> PropertiesBar;  // damage, fire rate, reload time, spread, accuracy
  std::vector<float> Damage, FireRate, ReloadTime, BuletSpread, Accuracy;  // by picture index
  int currentgun = 0;
  std::vector<Ref<Button>> Purchase;  // purchase button of gun k
  Ref<SceneObject> NotEnoughCash;

  void awake() override;

  void EnableGunsImage(int index);
  void PropertiesValue(int index);
  void CheckWeapon();
  void _WeaponSelection(int WeaponIndex);
  void GunsPrice(int index);
  void DisableGunsPrice();
  // Buys gun k of the ones to buy (its purchase button); the Lock
  // operations are the same by the guns' names.
  void purchase(int k);
  void LockAK47() { purchase(0); }
  void LockShotGun() { purchase(1); }
  void LockM4() { purchase(2); }
  void LockScarL() { purchase(3); }
  void LockRailGun() { purchase(4); }
  void LockBeamGun() { purchase(5); }
  void LockFlameGun() { purchase(6); }
  void UnlockAllWeapon();

 protected:
  // How many guns must be bought; gun k of them (from 0) is Guns[k + 1].
  int lockableCount() const;
  const ShopGun* lockable(int k) const;
  void reportAchievement(const char* id);
  void showCashBalance();

  // A selection code of one of the screen's guns has just been stored.
  virtual void selectionStored(int /*code*/) {}
  // Any selection code, stored or not, before the prices are hidden.
  virtual void selectionApplied() {}
  // The price line has been shown, or the prices hidden.
  virtual void pricesShown() {}
  virtual void pricesHidden() {}
  // Gun k has been paid for (or was owned already).
  virtual void bought(int k) = 0;
  // Every purchase attempt ends here, after the cash text.
  virtual void purchaseAttempted(int /*k*/) {}
};

}  // namespace rw

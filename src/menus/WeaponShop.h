#pragma once
// What the two weapon shop screens (ShopMenu and WeaponSelection) share: the
// eight guns, their locks, prices, pictures and property bars, the purchase
// paid with "TotalCash" and the selection written for the level. The screens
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

// One gun of the catalogue: its ownership key ("" for the always-owned
// gun), its selection code and what the selection writes.
struct ShopGun {
  const char* ownershipKey;
  int code;
  const char* family;  // "Weapons"
  const char* slotKey;  // "Weapon" or "AssaultWeapon"
  int slot;
};

class WeaponShop : public Component {
 public:
  // The guns in catalogue order; gun k of the seven lockable ones is entry
  // k + 1. Selection code c is entry c - 1.
  static const std::vector<ShopGun>& catalogue();
  static constexpr int kLockable = 7;

  Ref<Button> MP5, AK47, ShotGun, M4, ScarL, RailGun, BeamGun, FlamGun;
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
  void LockAK47() { purchase(0); }
  void LockShotGun() { purchase(1); }
  void LockM4() { purchase(2); }
  void LockScarL() { purchase(3); }
  void LockRailGun() { purchase(4); }
  void LockBeamGun() { purchase(5); }
  void LockFlameGun() { purchase(6); }
  void UnlockAllWeapon();

 protected:
  // Gun k's button (AK47 ... FlamGun).
  Button* gunButton(int k) const;
  void reportAchievement(const char* id);
  void showCashBalance();

  // A selection code from 1 to 8 has just been stored.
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

 private:
  void purchase(int k);
};

}  // namespace rw

#pragma once
// The second weapon shop screen: a purchase leaves the selection alone, and
// an equip button shows after each selection.
#include "menus/WeaponShop.h"

namespace rw {

class WeaponSelection final : public WeaponShop {
 public:
  static Ref<WeaponSelection> GlobalRefrence;
  static WeaponSelection* Instance();

  Ref<Button> Equip;

  void start() override;

 protected:
  void selectionApplied() override;
  void pricesShown() override;
  void pricesHidden() override;
  void bought(int k) override;
  void purchaseAttempted(int k) override;
};

}  // namespace rw

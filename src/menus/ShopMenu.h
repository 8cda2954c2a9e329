#pragma once
// The main weapon shop: selects a gun the moment it is bought and shows the
// selected gun on a row of display objects. Until the AK47 or the ShotGun has
// been selected once, every start re-applies the MP5.
#include <vector>

#include "menus/WeaponShop.h"

namespace rw {

class ShopMenu final : public WeaponShop {
 public:
  static Ref<ShopMenu> GlobalRefrence;
  static ShopMenu* instance();

  std::vector<Ref<SceneObject>> LevelsGuns;  // by selection code - 1

  void start() override;

  void EnableLevelsGuns(int index);
  void CurrentSelectedGun();
  void RemainingCash();

 protected:
  void selectionStored(int code) override;
  void bought(int k) override;
};

}  // namespace rw

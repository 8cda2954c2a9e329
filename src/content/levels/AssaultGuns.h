#pragma once
// The framework guns of the "Assault" control set, in the arsenal's weapon
// order: the shop's "Weapon" values 4, 5, 3, 6 and 15 are the MP5, AK47,
// ShotGun, M4 and ScarL. Places no shop weapon names stay empty.
#include <string>
#include <vector>

namespace rw::content {

struct GunFigures {
  std::string name;  // empty: no weapon at this place; "Grenade": the level's grenade weapon
  float damage = 20;
  float rateOfFire = 10;
  bool semiAutomatic = false;
  float range = 150;
  int pellets = 1;
  float spread = 0.01f;
  float spreadPerShot = 0.004f;
  float maxSpread = 0.06f;
  int magazine = 30;
  float reloadTime = 2;
  float meleeSwingDelay = 0;
  float noiseRadius = 35;
  float length = 0.5f;  // of the model
};

// The arsenal's weapon order, index = "Weapon".
const std::vector<GunFigures>& assaultWeaponOrder();

// The weapon the level's player holds when the store names none: the MP5,
// the shop's first selection.
inline constexpr int kDefaultAssaultWeapon = 4;

}  // namespace rw::content

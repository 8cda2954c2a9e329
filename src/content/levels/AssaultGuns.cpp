/*
 * Fills a table of gun figures on the first call and hands out that same constant table from then
 * on, a weapon's number being its index.
 */
#include "content/levels/AssaultGuns.h"

namespace rw::content {

namespace {
std::vector<GunFigures> makeOrder() {
  // Sized up front so that index 15 exists. Places 7 to 14 keep the struct's default figures, so
  // only the empty name marks them as unused.
  std::vector<GunFigures> order(16);
  // name, damage, rate, semi, range, pellets, spread, per shot, max, magazine, reload, swing, noise, length
  order[0] = {"Pistol", 28, 4, true, 100, 1, 0.008f, 0.006f, 0.04f, 12, 1.4f, 0, 25, 0.25f};
  order[1] = {"Knife", 55, 2, false, 2.2f, 1, 0, 0, 0, 1, 0.01f, 0.3f, 0, 0.3f};
  // Just the name counts here; the figures stay at the struct's defaults.
  order[2] = {"Grenade"};
  order[3] = {"ShotGun", 14, 1.3f, false, 40, 8, 0.05f, 0.01f, 0.08f, 8, 2.6f, 0, 45, 0.7f};
  order[4] = {"MP5", 22, 11, false, 120, 1, 0.01f, 0.003f, 0.045f, 30, 1.8f, 0, 30, 0.45f};
  order[5] = {"AK47", 34, 9, false, 150, 1, 0.014f, 0.005f, 0.06f, 30, 2.2f, 0, 40, 0.65f};
  order[6] = {"M4", 30, 11, false, 150, 1, 0.01f, 0.004f, 0.05f, 30, 2.0f, 0, 38, 0.6f};
  order[15] = {"ScarL", 44, 8, false, 180, 1, 0.008f, 0.004f, 0.045f, 20, 2.3f, 0, 42, 0.7f};
  return order;
}
}  // namespace

const std::vector<GunFigures>& assaultWeaponOrder() {
  static const std::vector<GunFigures> order = makeOrder();
  return order;
}

}  // namespace rw::content

#include "platform/shooter/PlayerArsenal.h"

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

}  // namespace rw

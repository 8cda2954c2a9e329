#include "combat/FlamThrower.h"

#include "combat/WeaponSystem.h"
#include "platform/core/SceneObject.h"

namespace rw {

const MessageTable* FlamThrower::messages() const {
  // On the flame gun itself the gun's own beam messages drive the flame.
  static const MessageTable table{{"FlamOn", bindMessage(&FlamThrower::FlamOn)},
                                  {"FlamOff", bindMessage(&FlamThrower::FlamOff)},
                                  {"OnKestrelBeaming", bindMessage(&FlamThrower::FlamOn)},
                                  {"OnKestrelStopBeaming", bindMessage(&FlamThrower::FlamOff)}};
  return &table;
}

void FlamThrower::FlamOn() { showFlame(true); }
void FlamThrower::FlamOff() { showFlame(false); }

void FlamThrower::showFlame(bool on) {
  // Only whether the flame gun exists counts, not whether it is in hand.
  WeaponSystem* switcher = WeaponSystem::Instance();
  if (!switcher || static_cast<int>(switcher->weapons.size()) <= kFlameWeaponIndex) return;
  if (!switcher->weapons[kFlameWeaponIndex]) return;
  if (SceneObject* flame = FlamParticle.get()) flame->setActive(on);
}

}  // namespace rw

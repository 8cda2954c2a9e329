/*
 * Turns number buttons, the scroll wheel and the starting index into requests that all end in
 * SetActiveWeapon. That method checks the index, sends a message up the hierarchy, lets the saved
 * choice override the request, and then switches the gun objects. NextWeapon and PreviousWeapon
 * step weaponIndex first, but a valid request writes it again.
 */
#include "combat/WeaponSystem.h"

#include <string>

#include "combat/Weapon.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/TouchInput.h"
#include "platform/store/ProgressStore.h"

namespace rw {

Ref<WeaponSystem> WeaponSystem::GlobalRefrence;

WeaponSystem* WeaponSystem::Instance() { return findCached(GlobalRefrence); }

void WeaponSystem::start() {
  weaponIndex = startingWeaponIndex;
  SetActiveWeapon(weaponIndex);
}

void WeaponSystem::update() {
  static const char* const kNumberButtons[] = {"Weapon 1", "Weapon 2", "Weapon 3", "Weapon 4", "Weapon 5",
                                               "Weapon 6", "Weapon 7", "Weapon 8", "Weapon 9"};
  TouchInput& input = TouchInput::of(world());
  // A button past the end of the list only logs the warning and leaves the current gun alone.
  for (int n = 0; n < 9; ++n)
    if (input.getButtonDown(kNumberButtons[n])) SetActiveWeapon(n);
  const float scroll = input.getAxis("Mouse ScrollWheel");
  if (scroll > 0) NextWeapon();
  if (scroll < 0) PreviousWeapon();
}

void WeaponSystem::SetActiveWeapon(int index) {
  if (index < 0 || index >= weaponCount()) {
    Log::warning(
        "Tried to switch to a weapon that does not exist.  Make sure you have all the correct weapons in your "
        "weapons array.");
    return;
  }
  sendMessageUpwards(sceneObject(), "OnKestrelSwitch");
  const ProgressStore* store = world().tryGet<ProgressStore>();
  // A missing store counts as choice 0. With three guns, a saved 1 replaces the request, while a
  // saved 5 lets it stand.
  const int stored = store ? store->getInt("AssaultWeapon", 0) : 0;
  // A stored choice that names no gun here keeps the requested one, rather
  // than reading past the end of the list.
  weaponIndex = stored >= 0 && stored < weaponCount() ? stored : index;
  if (SceneObject* chosen = weapons[static_cast<std::size_t>(weaponIndex)].get())
    if (Weapon* gun = chosen->getComponent<Weapon>()) gun->StopBeam();
  for (const auto& w : weapons)
    if (SceneObject* o = w.get()) o->setActive(false);
  if (SceneObject* chosen = weapons[static_cast<std::size_t>(weaponIndex)].get()) chosen->setActive(true);
}

void WeaponSystem::NextWeapon() {
  weaponIndex += 1;
  // With three guns, 2 steps to 3, which is past the end and wraps to 0.
  if (weaponIndex > weaponCount() - 1) weaponIndex = 0;
  SetActiveWeapon(weaponIndex);
}

void WeaponSystem::PreviousWeapon() {
  weaponIndex -= 1;
  if (weaponIndex < 0) weaponIndex = weaponCount() - 1;
  SetActiveWeapon(weaponIndex);
}

}  // namespace rw

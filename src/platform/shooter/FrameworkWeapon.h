#pragma once
// One of the framework's player weapons (guns and the grenade). The level
// sets the grenade's ammunition count at start.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class SceneObject;

class FrameworkWeapon : public Component {
 public:
  int ammo = 0;          // rounds (or grenades) left in reserve and loaded
  int ammoCount() const { return ammo; }
  void setAmmoCount(int count) { ammo = count < 0 ? 0 : count; }
  // Melee: a swing delay above 0 makes the weapon a melee weapon.
  float meleeSwingDelay = 0;
  bool meleeActive = false;
  // The player this weapon belongs to (read from the level before the first frame).
  Ref<SceneObject> playerObject;
};

}  // namespace rw

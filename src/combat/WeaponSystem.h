#pragma once
// Switches between the guns of the "Exective" family. Whatever is asked, it
// always settles on the gun stored under "AssaultWeapon" (the shop's
// choice): every valid request stops that gun's beam, hides every gun and
// shows that one again.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class SceneObject;

class WeaponSystem final : public Component {
 public:
  static Ref<WeaponSystem> GlobalRefrence;
  static WeaponSystem* Instance();

  std::vector<Ref<SceneObject>> weapons;
  int startingWeaponIndex = 0;
  int weaponIndex = 0;

  void SetActiveWeapon(int index);
  void NextWeapon();
  void PreviousWeapon();

  void start() override;
  void update() override;

 private:
  int weaponCount() const { return static_cast<int>(weapons.size()); }
};

}  // namespace rw

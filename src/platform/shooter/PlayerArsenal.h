#pragma once
// The player's weapon manager: the weapons carried and the one in hand.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/shooter/FrameworkWeapon.h"

namespace rw {

class PlayerBody;

class PlayerArsenal final : public Component {
 public:
  std::vector<Ref<FrameworkWeapon>> weapons;
  Ref<FrameworkWeapon> currentWeapon;
  Ref<PlayerBody> body;

  FrameworkWeapon* current() const { return currentWeapon.get(); }
  // Takes the weapon at `index` in hand; false when there is none.
  bool select(int index);
  // True while the weapon in hand swings: a melee weapon, or a swing running.
  bool meleeInHand() const;
};

}  // namespace rw

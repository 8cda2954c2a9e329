#pragma once
// The player's weapon manager: the weapons carried and the one in hand.
//
// At level start it takes the weapon to hold first from the store: with the
// family "Weapons" = "Assault" the index "Weapon" (missing = 0) in its weapon
// order; with any other family, or an index with no weapon, the scene's
// `startWeapon`. Only the weapon in hand is shown (and so fires). The
// grenade weapon is carried beside the guns and stays shown: its own button
// throws one whatever is in hand.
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

  // --- loadout
  int startWeapon = 0;               // held first unless the store names another
  Ref<FrameworkWeapon> grenadeWeapon;
  // Takes the weapon at `index` in hand and shows it alone; false when there is none.
  bool equip(int index);
  int currentIndex() const;
  // The index the store asks for (see above).
  int storedStartIndex() const;

  void start() override;
};

}  // namespace rw

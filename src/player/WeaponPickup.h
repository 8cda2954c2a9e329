#pragma once
// A weapon lying in a level for the game's own player: when he walks into
// its trigger, his weapon inventory takes the weapon of that name in hand
// and the pickup is gone. A player whose inventory carries no such weapon
// (or rests while the other control set plays) leaves it lying.
#include <string>

#include "platform/core/Component.h"

namespace rw {

class Collider;

class WeaponPickup final : public Component {
 public:
  std::string weaponName;

  void onTriggerEnter(Collider& other) override;
};

}  // namespace rw

#pragma once
// What takes a zombie's hits. The framework's limbs, mines, props and arrows
// hurt a zombie through this interface; the game's hit-point component
// implements it, so the framework never needs the game's headers.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace rw {

class HitZone;
class Transform;
class Rigidbody;

class DamageReceiver : public Component {
 public:
  // The limb the hit being applied came through, for the length of that
  // call (a HitZone sets it); null for a hit on the body itself.
  const HitZone* struckZone = nullptr;

  // One hit. attackDir is the hit's world-space direction (the death push
  // throws the body along it); attacker may be null (a mine).
  virtual void ApplyDamage(float damage, Vec3 attackDir, Vec3 attackerPos, Transform* attacker, bool isPlayer,
                           bool isExplosion, Rigidbody* hitBody = nullptr, float bodyForce = 0) = 0;
  virtual float currentHitPoints() const = 0;
};

}  // namespace rw

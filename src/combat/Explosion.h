#pragma once
// The blast of a projectile's explosion template. One frame after it appears
// it hurts everything within its radius (damage over distance, so twice as
// close hurts twice as much), shakes the cameras it reaches and throws every
// body it reaches with an explosion force.
#include "platform/core/Component.h"

namespace rw {

class Explosion final : public Component {
 public:
  // A collider at the very centre counts as this far away: the damage is
  // large but finite.
  static constexpr float kMinimumDistance = 0.1f;

  bool shooterAISupport = false;
  bool bloodyMessSupport = false;
  int weaponType = 0;
  float explosionForce = 5;
  float explosionRadius = 10;
  bool shakeCamera = true;
  float cameraShakeViolence = 0.5f;
  bool causeDamage = true;
  float damage = 10;

  void awake() override;

 private:
  Routine blast();
};

}  // namespace rw

/*
 * Turns damage and trigger contact into a single explosion. Both paths end in detonate(), whose
 * flag lets just the first call through.
 */
#include "platform/shooter/LandMine.h"

#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/shooter/DamageReceiver.h"
#include "platform/shooter/PlayerBody.h"
#include "platform/shooter/ZombieBrain.h"

namespace rw {

void LandMine::applyDamage(float) { detonate(); }

void LandMine::onTriggerEnter(Collider& other) {
  SceneObject& o = other.sceneObject();
  if (o.getComponentInParent<PlayerBody>() || o.getComponentInParent<ZombieBrain>() ||
      o.getComponentInParent<DamageReceiver>())
    detonate();
}

void LandMine::detonate() {
  if (detonated_) return;
  // Set before the blast, so a call that comes back here while it runs returns at once.
  detonated_ = true;
  Blast::explodeAndRemove(sceneObject(), explosionEffect, explosionSound, blast, nullptr);
}

}  // namespace rw

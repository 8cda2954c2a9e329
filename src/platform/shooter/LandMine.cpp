#include "platform/shooter/LandMine.h"

#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/shooter/DamageReceiver.h"
#include "platform/shooter/PlayClipAt.h"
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
  detonated_ = true;
  const Vec3 centre = transform().position();
  if (explosionEffect) explosionEffect.instantiate(world(), centre, math::identity());
  playClipAt(world(), explosionSound, centre);
  Blast::detonate(world(), centre, blast, nullptr, &sceneObject());
  world().destroy(sceneObject());
}

}  // namespace rw

#include "platform/shooter/ExplosiveProp.h"

#include "platform/core/World.h"
#include "platform/shooter/PlayClipAt.h"

namespace rw {

void ExplosiveProp::applyDamage(float damage) {
  if (exploded_) return;
  hitPoints -= damage;
  if (hitPoints <= 0) detonate();
}

void ExplosiveProp::detonate() {
  if (exploded_) return;
  exploded_ = true;  // before the blast: a chain reaction never comes back here
  const Vec3 centre = transform().position();
  if (explosionEffect) explosionEffect.instantiate(world(), centre, math::identity());
  playClipAt(world(), explosionSound, centre);
  Blast::detonate(world(), centre, blast, &transform(), &sceneObject());
  world().destroy(sceneObject());
}

}  // namespace rw

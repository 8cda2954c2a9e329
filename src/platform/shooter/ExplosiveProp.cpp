#include "platform/shooter/ExplosiveProp.h"

#include "platform/core/World.h"

namespace rw {

void ExplosiveProp::applyDamage(float damage) {
  if (exploded_) return;
  hitPoints -= damage;
  if (hitPoints <= 0) detonate();
}

void ExplosiveProp::detonate() {
  if (exploded_) return;
  exploded_ = true;  // before the blast: a chain reaction never comes back here
  Blast::explodeAndRemove(sceneObject(), explosionEffect, explosionSound, blast, &transform());
}

}  // namespace rw

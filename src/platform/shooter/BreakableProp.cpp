/*
 * Counts damage down and, on the hit that uses up the hit points, swaps the object for its broken
 * version with a sound.
 */
#include "platform/shooter/BreakableProp.h"

#include "platform/core/World.h"
#include "platform/shooter/PlayClipAt.h"

namespace rw {

void BreakableProp::applyDamage(float damage) {
  if (broken_) return;
  hitPoints -= damage;
  if (hitPoints > 0) return;
  broken_ = true;
  const Vec3 at = transform().position();
  if (brokenVersion) brokenVersion.instantiate(world(), at, transform().rotation());
  playClipAt(world(), breakSound, at);
  world().destroy(sceneObject());
}

}  // namespace rw

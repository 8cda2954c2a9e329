/*
 * Passes damage on to a PlayerBody, found at awake from the root of its hierarchy unless already
 * set; without one the damage is dropped.
 */
#include "platform/shooter/LeanHitZone.h"

#include "platform/core/SceneObject.h"
#include "platform/shooter/PlayerBody.h"

namespace rw {

void LeanHitZone::awake() {
  if (!body) body = Ref<PlayerBody>(transform().root().sceneObject().getComponentInChildren<PlayerBody>(true));
}

void LeanHitZone::applyDamage(float damage) {
  if (PlayerBody* b = body.get()) b->applyDamage(damage);
}

}  // namespace rw

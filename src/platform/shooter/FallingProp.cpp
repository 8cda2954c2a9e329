/*
 * Counts damage down and, when the hit points run out, hands the held body over to the physics.
 */
#include "platform/shooter/FallingProp.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Rigidbody.h"

namespace rw {

void FallingProp::awake() {
  if (!body) body = Ref<Rigidbody>(sceneObject().getComponent<Rigidbody>());
}

void FallingProp::applyDamage(float damage) {
  if (fallen_) return;
  hitPoints -= damage;
  if (hitPoints > 0) return;
  fallen_ = true;
  if (Rigidbody* b = body.get()) {
    b->setKinematic(false);
    // A sleeping body would stay hanging until something touched it.
    b->wakeUp();
  }
}

}  // namespace rw

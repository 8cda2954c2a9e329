#include "platform/shooter/PlayerMover.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/CapsuleCollider.h"

namespace rw {

void PlayerMover::awake() {
  if (!capsule) capsule = Ref<CapsuleCollider>(sceneObject().getComponent<CapsuleCollider>());
}

float PlayerMover::capsuleHeight() const {
  const CapsuleCollider* c = capsule.get();
  return c ? c->height() : 2.0f;
}

}  // namespace rw

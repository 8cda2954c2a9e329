/*
 * Fills in the arrow's body and box from its own object on waking, leaving alone whatever was
 * already set.
 */
#include "platform/shooter/FrameworkArrow.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace rw {

void FrameworkArrow::awake() {
  if (!body) body = Ref<Rigidbody>(sceneObject().getComponent<Rigidbody>());
  if (!box) box = Ref<BoxCollider>(sceneObject().getComponent<BoxCollider>());
}

}  // namespace rw

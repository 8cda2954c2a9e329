#include "platform/render/Camera.h"

#include "platform/core/World.h"

namespace rw {

Camera* Camera::main(World& world) {
  for (SceneObject* o : world.findAllWithTag("MainCamera"))
    if (Camera* c = o->getComponent<Camera>(); c && c->isActiveAndEnabled()) return c;
  return nullptr;
}

}  // namespace rw

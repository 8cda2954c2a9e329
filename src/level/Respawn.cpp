/*
 * Moves whatever enters the trigger to RespawnNode's position; with no node set, nothing moves.
 */
#include "level/Respawn.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"

namespace rw {

void Respawn::onTriggerEnter2D(Collider2D& other) {
  if (Transform* node = RespawnNode.get()) other.sceneObject().transform().setPosition(node->position());
}

}  // namespace rw

/*
 * Adds up game time each frame and destroys its own object once `stayTime` is reached.
 */
#include "platform/shooter/CorpseRemover.h"

#include "platform/core/World.h"

namespace rw {

void CorpseRemover::update() {
  elapsed_ += world().time().deltaTime();
  if (elapsed_ >= stayTime) world().destroy(sceneObject());
}

}  // namespace rw

/*
 * The first collision sets landed_ and plays the clip where the object is; later ones return
 * early.
 */
#include "effects/ClinkOnLanding.h"

#include "platform/core/World.h"
#include "platform/shooter/PlayClipAt.h"

namespace rw {

void ClinkOnLanding::onCollisionEnter(const Collision&) {
  if (landed_) return;
  landed_ = true;
  playClipAt(world(), clip, transform().position(), volume);
}

}  // namespace rw

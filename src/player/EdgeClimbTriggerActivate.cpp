/*
 * Enables the referenced box trigger on every entry, whatever the collider.
 */
#include "player/EdgeClimbTriggerActivate.h"

#include "platform/physics/BoxCollider.h"

namespace rw {

void EdgeClimbTriggerActivate::onTriggerEnter(Collider&) {
  if (BoxCollider* trigger = triggerToActivate.get()) trigger->setEnabled(true);
}

}  // namespace rw

/*
 * Marks the removal as pending and leaves the countdown to the World.
 */
#include "platform/shooter/DroppedWeapon.h"

#include "platform/core/World.h"

namespace rw {

void DroppedWeapon::removeAfter(float seconds) {
  pending_ = true;
  world().destroyAfter(sceneObject(), seconds);
}

}  // namespace rw

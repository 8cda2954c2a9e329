#include "player/WeaponCarrier.h"

#include "platform/core/SceneObject.h"

namespace rw {

void WeaponCarrier::lateUpdate() {
  SceneObject* root = weapons.get();
  if (root && root->activeSelf() == hideWeapons) root->setActive(!hideWeapons);
}

}  // namespace rw

#pragma once
// The weapon inventory beside the player controller: the controller asks it
// to hide the weapons while the player climbs, and it puts them away (the
// weapons' root is switched off) until he is off the ladder. Its weapon
// menu (which would clear the controller's respondstoInput while open)
// belongs to the second weapon family and is not written yet.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class SceneObject;

class WeaponCarrier final : public Component {
 public:
  bool hideWeapons = false;
  Ref<SceneObject> weapons;  // the carried weapons' root; none: nothing to put away

  void lateUpdate() override;
};

}  // namespace rw

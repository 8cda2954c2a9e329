#pragma once
// The weapon inventory beside the player controller. It keeps the weapons in
// hand (the switcher of the shop's gun at first) and any it carries out of
// sight until the player takes them up (a launcher found on a roof); the
// controller asks it to hide the weapons while the player climbs, and it
// puts them away until he is off the ladder. Its weapon menu (which would
// clear the controller's respondstoInput while open) belongs to the second
// weapon family and is not written yet.
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class SceneObject;

class WeaponCarrier final : public Component {
 public:
  bool hideWeapons = false;
  Ref<SceneObject> weapons;               // the root of what is in hand; none: nothing to put away
  std::vector<Ref<SceneObject>> carried;  // weapons it holds out of sight

  // Takes the carried weapon of that object name in hand, in place of the
  // one there; false (and nothing changes) when it carries none such.
  bool take(std::string_view name);

  void lateUpdate() override;
};

}  // namespace rw

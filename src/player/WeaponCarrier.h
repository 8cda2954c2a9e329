#pragma once
// The weapon inventory beside the player controller: the controller asks it
// to hide the weapons while the player climbs. Its weapon menu (which clears
// the controller's respondstoInput while open) belongs to the second weapon
// family and is not written yet.
#include "platform/core/Component.h"

namespace rw {

class WeaponCarrier final : public Component {
 public:
  bool hideWeapons = false;
};

}  // namespace rw

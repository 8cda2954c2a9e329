#pragma once
// A gun a zombie dropped: it lies where it fell and can remove itself later.
#include "platform/core/Component.h"

namespace rw {

class DroppedWeapon final : public Component {
 public:
  // Destroys the gun's object `seconds` of game time from now.
  void removeAfter(float seconds);
  bool removalPending() const { return pending_; }

 private:
  bool pending_ = false;
};

}  // namespace rw

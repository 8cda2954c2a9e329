#pragma once
// The look component beside the player controller. The controller tells it
// when the player is on a ladder and which way the ladder faces, so the look
// can turn to the rungs; the turning itself belongs to the second weapon
// family and is not written yet.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace rw {

class LookRotator final : public Component {
 public:
  bool climbing = false;
  Vec3 ladderForward{0, 0, 0};  // the ladder's facing, reversed
};

}  // namespace rw

#pragma once
// The look component beside the player controller. The controller tells it
// when the player is on a ladder and which way the ladder faces; while he
// climbs, it turns the player to face the rungs, so forward means up.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace rw {

class Transform;

class LookRotator final : public Component {
 public:
  bool climbing = false;
  Vec3 ladderForward{0, 0, 0};  // the ladder's facing, reversed: from the climber into the rungs
  Ref<Transform> body;          // what turns; its own object when unset
  float ladderTurnSpeed = 240;  // degrees a second

  void update() override;
};

}  // namespace rw

#pragma once
// A trigger that switches on another box trigger the first time anything
// enters it; nothing switches that one off again.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class BoxCollider;
class Collider;

class EdgeClimbTriggerActivate final : public Component {
 public:
  Ref<BoxCollider> triggerToActivate;

  void onTriggerEnter(Collider& other) override;
};

}  // namespace rw

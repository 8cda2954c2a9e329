#pragma once
// An arrow shot by a framework bow. Stuck in a zombie it rides along as a
// kinematic trigger; when the zombie falls it drops free and can be picked up.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class BoxCollider;
class Rigidbody;

class FrameworkArrow final : public Component {
 public:
  Ref<Rigidbody> body;
  Ref<BoxCollider> box;
  bool falling = false;

  void awake() override;
};

}  // namespace rw

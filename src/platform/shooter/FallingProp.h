#pragma once
// A prop held in place (a hanging sign, a loose beam) until it is hurt
// enough: then its body stops being kinematic and it falls.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class Rigidbody;

class FallingProp final : public Component {
 public:
  float hitPoints = 30;
  Ref<Rigidbody> body;

  void applyDamage(float damage);
  bool fallen() const { return fallen_; }

  void awake() override;

 private:
  bool fallen_ = false;
};

}  // namespace rw

#pragma once
// A demo mover for a 2D physics body: the movement axes set its velocity
// (movementSpeed x frame time per axis, nothing without input), and the
// Escape key quits the application.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class Rigidbody2D;

class Movement_2D_Demo final : public Component {
 public:
  float movementSpeed = 400;

  void update() override;
};

}  // namespace rw

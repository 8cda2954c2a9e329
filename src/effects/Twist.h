#pragma once
// Turns its object steadily about its own forward axis (clockwise seen from
// behind), in game time, so it stops while the game is paused.
#include "platform/core/Component.h"

namespace rw {

class Twist final : public Component {
 public:
  float twist = 10;  // degrees per second

  void update() override;
};

}  // namespace rw

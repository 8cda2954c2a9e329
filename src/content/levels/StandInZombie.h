#pragma once
// A zombie stand-in for levels played without the combat simulation: it
// stands at its spawn point and, when killed, reports the kill and pays its
// coins exactly as a shot zombie's death does.
#include "platform/core/Component.h"

namespace rw::content {

class StandInZombie final : public Component {
 public:
  int coinValue = 10;
  bool dead() const { return dead_; }
  void die();

 private:
  bool dead_ = false;
};

}  // namespace rw::content

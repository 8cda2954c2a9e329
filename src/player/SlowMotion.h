#pragma once
// While enabled it owns the time scale: a quarter speed while the key Q is
// held, full speed otherwise, with the physics step scaled alike. It sets it
// every frame, so it also undoes a pause that set the time scale to 0.
#include "platform/core/Component.h"

namespace rw {

class SlowMotion final : public Component {
 public:
  bool enableSloMo = true;

  void update() override;
};

}  // namespace rw

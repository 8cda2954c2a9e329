#pragma once
// The back key (Escape on the desktop) pauses a running level by tapping its
// pause button, as the player's finger would.
#include "platform/core/Component.h"

namespace rw {

class BackKeyPause final : public Component {
 public:
  void update() override;
};

}  // namespace rw

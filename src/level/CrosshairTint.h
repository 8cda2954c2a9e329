#pragma once
// Colours the crosshair it sits on as the player chose (HudSettings), every
// frame, so a change in the options shows at once. Its own alpha stays.
#include "platform/core/Component.h"

namespace rw {

class CrosshairTint final : public Component {
 public:
  void lateUpdate() override;
};

}  // namespace rw

#pragma once
// Switches a screen-marker location on and off at a fixed interval, so the
// marker blinks: shown for about ToggleTimer seconds, hidden as long.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class ScreenMarkerLocation;

class ToggleLocationMarker final : public Component {
 public:
  float time = 0;
  float ToggleTimer = 2.5f;
  Ref<ScreenMarkerLocation> LocationScript;

  void update() override;
};

}  // namespace rw

/*
 * Sums frame time and flips the marker once the sum passes ToggleTimer, then counts again from
 * zero.
 */
#include "effects/ToggleLocationMarker.h"

#include "platform/core/World.h"
#include "platform/sdk/ScreenMarkerLocation.h"

namespace rw {

void ToggleLocationMarker::update() {
  time += world().time().deltaTime();
  if (time <= ToggleTimer) return;
  if (ScreenMarkerLocation* location = LocationScript.get()) location->setEnabled(!location->enabled());
  time = 0;
}

}  // namespace rw

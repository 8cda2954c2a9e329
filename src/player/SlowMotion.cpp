/*
 * Shrinks the physics step with the time scale, 0.25 giving 0.005, so steps per real second stay
 * unchanged.
 */
#include "player/SlowMotion.h"

#include "platform/core/World.h"
#include "platform/input/TouchInput.h"

namespace rw {

void SlowMotion::update() {
  if (!enableSloMo) return;
  Time& time = world().time();
  time.setTimeScale(TouchInput::of(world()).getKey("Q") ? 0.25f : 1.0f);
  time.setFixedDeltaTime(time.timeScale() * 0.02f);
}

}  // namespace rw

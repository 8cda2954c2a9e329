/*
 * Passes its position and settings to flashLight once on waking, with no per-frame work.
 */
#include "effects/LightBurst.h"

#include "platform/core/World.h"
#include "platform/render/Flashes.h"

namespace rw {

void LightBurst::awake() { flashLight(world(), transform().position(), color, intensity, range, seconds); }

}  // namespace rw

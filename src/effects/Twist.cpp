#include "effects/Twist.h"

#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace rw {

void Twist::update() {
  // The turn is the backward axis times the angle.
  transform().rotate(math::kForward, -twist * world().time().deltaTime(), Space::Self);
}

}  // namespace rw

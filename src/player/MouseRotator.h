#pragma once
// Turns its object within limits, from the look axes ("Mouse X", "Mouse Y")
// or, in absolute mode, from where the pointer is on the screen, with
// critically damped smoothing towards the wanted angles.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace rw {

class MouseRotator final : public Component {
 public:
  Vec2 rotationRange{70, 70};  // full spans of pitch and yaw, degrees
  float rotationSpeed = 10;
  float dampingTime = 0.2f;
  bool relative = true;
  Vec3 targetAngles{0, 0, 0};
  Vec3 followAngles{0, 0, 0};
  Vec3 followVelocity{0, 0, 0};
  Quat originalRotation{1, 0, 0, 0};

  void start() override;
  void update() override;
};

}  // namespace rw

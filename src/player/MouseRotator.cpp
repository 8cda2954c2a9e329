/*
 * Works out wanted pitch and yaw from look input or pointer position, smooths towards them, and
 * applies the result on top of the rotation held at start. The follow angles and velocities carry
 * the smoothing from frame to frame.
 */
#include "player/MouseRotator.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/input/TouchInput.h"
#include "platform/ui/EventSystem.h"

namespace rw {

void MouseRotator::start() { originalRotation = transform().localRotation(); }

void MouseRotator::update() {
  TouchInput& input = TouchInput::of(world());
  const float halfPitch = rotationRange.x * 0.5f;
  const float halfYaw = rotationRange.y * 0.5f;
  if (relative) {
    const float h = input.getAxis("Mouse X");
    const float v = input.getAxis("Mouse Y");
    // Keep the angles within a half turn, the wanted and the smoothed alike.
    if (targetAngles.y > 180) {
      // Both angles shift by the same full turn, so the gap between them, and with it the
      // smoothing, is unchanged.
      targetAngles.y -= 360;
      followAngles.y -= 360;
    }
    if (targetAngles.x > 180) {
      targetAngles.x -= 360;
      followAngles.x -= 360;
    }
    if (targetAngles.y < -180) {
      targetAngles.y += 360;
      followAngles.y += 360;
    }
    if (targetAngles.x < -180) {
      targetAngles.x += 360;
      followAngles.x += 360;
    }
    targetAngles.y += h * rotationSpeed;
    targetAngles.x += v * rotationSpeed;
    // The range is a full span: 70 allows 35 degrees either way.
    targetAngles.y = std::clamp(targetAngles.y, -halfYaw, halfYaw);
    targetAngles.x = std::clamp(targetAngles.x, -halfPitch, halfPitch);
  } else {
    const Vec2 pointer = input.pointerPosition();
    const Screen& screen = Screen::of(world());
    // With a range of 70, a pointer a quarter of the way across gives -17.5 degrees.
    targetAngles.y = math::lerp(-halfYaw, halfYaw, pointer.x / screen.width);
    targetAngles.x = math::lerp(-halfPitch, halfPitch, pointer.y / screen.height);
  }
  const float dt = world().time().deltaTime();
  for (int axis = 0; axis < 3; ++axis)
    followAngles[axis] = math::smoothDamp(followAngles[axis], targetAngles[axis], followVelocity[axis], dampingTime, dt);
  // Built from the starting rotation each frame, so turns do not accumulate and rotation set
  // elsewhere is overwritten.
  transform().setLocalRotation(originalRotation * math::euler(-followAngles.x, followAngles.y, 0));
}

}  // namespace rw

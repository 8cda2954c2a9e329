#include "platform/shooter/CameraRig.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/input/TouchInput.h"

namespace rw {

void CameraRig::start() {
  if (!body && transform().parent()) body = Ref<Transform>(transform().parent());
  restPosition_ = transform().localPosition();
  if (!body) ownYaw_ = transform().localEulerAngles().y;
}

void CameraRig::followClock() {
  const bool runs = world().time().timeScale() > 0;
  if (runs != clockRan_) TouchInput::of(world()).setCursorLocked(runs);
  clockRan_ = runs;
}

void CameraRig::onDisable() {
  if (clockRan_) TouchInput::of(world()).setCursorLocked(false);
  clockRan_ = false;
}

void CameraRig::update() {
  followClock();
  TouchInput& input = TouchInput::of(world());
  const float turn = input.getAxis("Mouse X") * sensitivity;
  pitch = std::clamp(pitch + input.getAxis("Mouse Y") * sensitivity, minPitch, maxPitch);

  Vec3 offsetPosition(0, 0, 0);
  Vec3 offsetAngles(0, 0, 0);
  if (animatedOffsets) animatedOffsets(offsetPosition, offsetAngles);

  float yaw = 0;
  if (Transform* b = body.get()) {
    b->rotate(math::kUp, turn, Space::World);
  } else {
    ownYaw_ += turn;
    yaw = ownYaw_;
  }
  // A positive pitch looks up: the engine's pitch turns forward downwards.
  transform().setLocalRotation(math::euler(-pitch + offsetAngles.x, yaw + offsetAngles.y, offsetAngles.z));
  transform().setLocalPosition(restPosition_ + Vec3(offsetPosition.x, offsetPosition.y, 0));
}

}  // namespace rw

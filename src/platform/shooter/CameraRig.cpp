#include "platform/shooter/CameraRig.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/input/TouchInput.h"
#include "platform/render/Camera.h"
#include "platform/render/ViewSettings.h"

namespace rw {

void CameraRig::start() {
  if (!body && transform().parent()) body = Ref<Transform>(transform().parent());
  if (!body) ownYaw_ = transform().localEulerAngles().y;
  if (const Camera* camera = sceneObject().getComponent<Camera>()) restFieldOfView_ = camera->fieldOfView;
}

float CameraRig::followAim(bool aiming) {
  // The player's chosen field of view, when the game keeps one.
  if (const ViewSettings* view = world().tryGet<ViewSettings>()) restFieldOfView_ = view->fieldOfView;
  Camera* camera = sceneObject().getComponent<Camera>();
  if (!camera || restFieldOfView_ <= 0) return 1;
  const float wanted = aiming ? std::min(aimFieldOfView, restFieldOfView_) : restFieldOfView_;
  const float step = aimSpeed * world().time().unscaledDeltaTime();
  camera->fieldOfView = std::clamp(wanted, camera->fieldOfView - step, camera->fieldOfView + step);
  return camera->fieldOfView / restFieldOfView_;
}

void CameraRig::followClock() {
  const bool runs = world().time().timeScale() > 0;
  if (runs != clockRan_) TouchInput::of(world()).setCursorLocked(runs);
  clockRan_ = runs;
}

void CameraRig::onDisable() {
  if (clockRan_) TouchInput::of(world()).setCursorLocked(false);
  clockRan_ = false;
  aiming_ = false;
}

void CameraRig::update() {
  followClock();
  TouchInput& input = TouchInput::of(world());
  // No aiming while the clock stands: the pointer is the menus' then.
  aiming_ = clockRan_ && input.getButton("Fire2");
  const float look = sensitivity * followAim(aiming_);
  const float turn = input.getAxis("Mouse X") * look;
  pitch = std::clamp(pitch + input.getAxis("Mouse Y") * look, minPitch, maxPitch);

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
  // The offset rides on wherever the camera stands now: something else may
  // move it (the game's own player lowers it for a crouch).
  const Vec3 offset(offsetPosition.x, offsetPosition.y, 0);
  transform().setLocalPosition(transform().localPosition() - appliedOffset_ + offset);
  appliedOffset_ = offset;
}

}  // namespace rw

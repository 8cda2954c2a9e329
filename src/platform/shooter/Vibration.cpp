/*
 * Draws a random offset and tilt for each request and scales both by the time left. The pose is
 * rebuilt each time from the rest pose stored in awake(), so shakes never add up; a new request
 * replaces the running one.
 */
#include "platform/shooter/Vibration.h"

#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace rw {

void Vibration::awake() {
  restPosition_ = transform().localPosition();
  restRotation_ = transform().localRotation();
}

void Vibration::StartShakingRandom(float minDistance, float maxDistance, float minRotationAmount,
                                   float maxRotationAmount) {
  Random& r = world().random();
  offset_ = Vec3(r.range(minDistance, maxDistance), r.range(minDistance, maxDistance), 0);
  tilt_ = Vec3(r.range(minRotationAmount, maxRotationAmount), r.range(minRotationAmount, maxRotationAmount),
               r.range(minRotationAmount, maxRotationAmount));
  left_ = duration;
  ++shakes_;
  apply(1);
}

void Vibration::update() {
  if (left_ <= 0) return;
  left_ -= world().time().deltaTime();
  // With duration 0.4 and 0.1 left the weight is 0.25; at the end it is 0, which restores the rest
  // pose.
  apply(left_ > 0 && duration > 0 ? left_ / duration : 0);
}

void Vibration::apply(float weight) {
  transform().setLocalPosition(restPosition_ + offset_ * weight);
  transform().setLocalRotation(restRotation_ * math::euler(tilt_ * weight));
}

}  // namespace rw

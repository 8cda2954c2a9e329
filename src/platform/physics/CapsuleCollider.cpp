/*
 * Holds capsule settings and scales them: the height follows the scale along the axis, the radius
 * the larger of the other two.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

namespace rw {

void CapsuleCollider::setRadius(float radius) {
  if (radius_ == radius) return;
  radius_ = radius;
  refresh();
}

void CapsuleCollider::setHeight(float height) {
  if (height_ == height) return;
  height_ = height;
  refresh();
}

void CapsuleCollider::setDirection(int axis) {
  axis = std::clamp(axis, 0, 2);
  if (direction_ == axis) return;
  direction_ = axis;
  refresh();
}

ColliderShape CapsuleCollider::shapeFor(const Vec3& scale) const {
  const Vec3 s = glm::abs(scale);
  // Direction 1 gives u = 2 and v = 0; with scale (2, 3, 1), radius 0.5 becomes 1 and height 2
  // becomes 6.
  const int u = (direction_ + 1) % 3;
  const int v = (direction_ + 2) % 3;
  return CapsuleShape{radius_ * std::max(s[u], s[v]), height_ * s[direction_], static_cast<CapsuleAxis>(direction_)};
}

}  // namespace rw

/*
 * Turns a radius and a scale into a sphere shape; a mirrored scale counts by its absolute size.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>

namespace rw {

void SphereCollider::setRadius(float radius) {
  if (radius_ == radius) return;
  radius_ = radius;
  refresh();
}

ColliderShape SphereCollider::shapeFor(const Vec3& scale) const {
  const Vec3 s = glm::abs(scale);
  return SphereShape{radius_ * std::max({s.x, s.y, s.z})};
}

}  // namespace rw

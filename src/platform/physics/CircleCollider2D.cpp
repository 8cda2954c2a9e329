/*
 * Keeps the circle round under uneven scale: radius 0.5 at scale (-3, 2) becomes 1.5, and z plays
 * no part.
 */
#include "platform/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace rw {

void CircleCollider2D::setRadius(float radius) {
  if (radius_ == radius) return;
  radius_ = radius;
  refresh();
}

ColliderShape2D CircleCollider2D::shapeFor(const Vec3& scale) const {
  return CircleShape2D{radius_ * std::max(std::abs(scale.x), std::abs(scale.y))};
}

}  // namespace rw

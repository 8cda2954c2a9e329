/*
 * Turns full edge lengths into scaled half extents; the absolute value keeps them non-negative
 * under mirroring scales.
 */
#include "platform/physics/BoxCollider.h"

namespace rw {

void BoxCollider::setSize(const Vec3& size) {
  if (size_ == size) return;
  size_ = size;
  refresh();
}

ColliderShape BoxCollider::shapeFor(const Vec3& scale) const {
  return BoxShape{glm::abs(size_ * scale) * 0.5f};
}

}  // namespace rw

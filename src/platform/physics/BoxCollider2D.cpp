/*
 * Flat counterpart of the 3D box: half extents come from the x and y scale, and z is ignored.
 */
#include "platform/physics/BoxCollider2D.h"

namespace rw {

void BoxCollider2D::setSize(const Vec2& size) {
  if (size_ == size) return;
  size_ = size;
  refresh();
}

ColliderShape2D BoxCollider2D::shapeFor(const Vec3& scale) const {
  return BoxShape2D{glm::abs(size_ * Vec2(scale.x, scale.y)) * 0.5f};
}

}  // namespace rw

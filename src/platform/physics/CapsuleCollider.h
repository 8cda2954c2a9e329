#pragma once
// A capsule around the collider's centre: full height (caps included) along
// `direction` (0 = x, 1 = y, 2 = z). The player's body and every zombie.
#include "platform/physics/Collider.h"

namespace rw {

class CapsuleCollider final : public Collider {
 public:
  float radius() const { return radius_; }
  void setRadius(float radius);
  float height() const { return height_; }
  void setHeight(float height);
  int direction() const { return direction_; }
  void setDirection(int axis);
  ColliderShape shapeFor(const Vec3& scale) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace rw

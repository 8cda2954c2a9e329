#pragma once
// A sphere around the collider's centre; the largest scale axis scales it.
#include "platform/physics/Collider.h"

namespace rw {

class SphereCollider final : public Collider {
 public:
  float radius() const { return radius_; }
  void setRadius(float radius);
  ColliderShape shapeFor(const Vec3& scale) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace rw

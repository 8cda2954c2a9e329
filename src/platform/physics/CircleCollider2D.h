#pragma once
// A 2D circle around the offset; the larger of the x and y scales scales it.
#include "platform/physics/Collider2D.h"

namespace rw {

class CircleCollider2D final : public Collider2D {
 public:
  float radius() const { return radius_; }
  void setRadius(float radius);
  ColliderShape2D shapeFor(const Vec3& scale) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace rw

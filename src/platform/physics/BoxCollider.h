#pragma once
// A box of the given size (full edge lengths) around the collider's centre.
#include "platform/physics/Collider.h"

namespace rw {

class BoxCollider final : public Collider {
 public:
  const Vec3& size() const { return size_; }
  void setSize(const Vec3& size);
  ColliderShape shapeFor(const Vec3& scale) const override;

 private:
  Vec3 size_{1.0f};
};

}  // namespace rw

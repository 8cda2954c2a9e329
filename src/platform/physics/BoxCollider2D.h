#pragma once
// A 2D box of the given size (full edge lengths) around the offset.
#include "platform/physics/Collider2D.h"

namespace rw {

class BoxCollider2D final : public Collider2D {
 public:
  const Vec2& size() const { return size_; }
  void setSize(const Vec2& size);
  ColliderShape2D shapeFor(const Vec3& scale) const override;

 private:
  Vec2 size_{1.0f};
};

}  // namespace rw

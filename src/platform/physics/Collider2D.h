#pragma once
// Base of the 2D collider components (the x-y plane, turning about z). A
// 2D collider rides the nearest enabled Rigidbody2D on its object or above
// it, or stands as static geometry that follows its transform.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/PhysicsWorld2D.h"

namespace rw {

class Collider2D : public Component {
 public:
  bool isTrigger() const { return isTrigger_; }
  void setTrigger(bool trigger);
  const Vec2& offset() const { return offset_; }
  void setOffset(const Vec2& offset);
  Collider2DId physicsId() const { return id_; }
  virtual ColliderShape2D shapeFor(const Vec3& scale) const = 0;

  void onEnable() override;
  void onDisable() override;

 protected:
  void refresh();

 private:
  friend class Physics;
  bool isTrigger_ = false;
  Vec2 offset_{0.0f};
  bool live_ = false;
  std::uint64_t owner_ = 0;
  Collider2DId id_;
};

}  // namespace rw

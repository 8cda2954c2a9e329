#pragma once
// A 2D body for its object and the 2D colliders on it and below it. The
// body type and gravity scale are read when the body is made (on enable).
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/PhysicsWorld2D.h"

namespace rw {

class Rigidbody2D final : public Component {
 public:
  BodyType bodyType = BodyType::Dynamic;
  float gravityScale = 1.0f;

  Vec2 velocity() const;
  void setVelocity(const Vec2& velocity);
  Body2DId physicsId() const { return id_; }

  void onEnable() override;
  void onDisable() override;

 private:
  friend class Physics;
  Body2DId id_;
};

}  // namespace rw

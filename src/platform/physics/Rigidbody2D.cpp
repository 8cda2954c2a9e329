/*
 * Reaches the 2D world through the world's Physics for the velocity, and adds or removes the body
 * as the component is enabled or disabled.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/core/World.h"
#include "platform/physics/Physics.h"

namespace rw {

Vec2 Rigidbody2D::velocity() const {
  Physics* physics = world().tryGet<Physics>();
  // Zero velocity while there is no physics or body.
  return physics && id_ ? physics->world2D().velocity(id_) : Vec2(0.0f);
}

void Rigidbody2D::setVelocity(const Vec2& velocity) {
  Physics* physics = world().tryGet<Physics>();
  if (physics && id_) physics->world2D().setVelocity(id_, velocity);
}

void Rigidbody2D::onEnable() { Physics::of(world()).add(*this); }

void Rigidbody2D::onDisable() {
  if (Physics* physics = world().tryGet<Physics>()) physics->remove(*this);
}

}  // namespace rw

/*
 * Registers 2D colliders with Physics while they are enabled and rebuilds them on change. Even a
 * trigger flip goes through remove and add here.
 */
#include "platform/physics/Collider2D.h"

#include "platform/core/World.h"
#include "platform/physics/Physics.h"

namespace rw {

void Collider2D::setTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  refresh();
}

void Collider2D::setOffset(const Vec2& offset) {
  if (offset_ == offset) return;
  offset_ = offset;
  refresh();
}

void Collider2D::onEnable() {
  live_ = true;
  Physics::of(world()).add(*this);
}

void Collider2D::onDisable() {
  live_ = false;
  if (Physics* physics = world().tryGet<Physics>()) physics->remove(*this);
}

void Collider2D::refresh() {
  // Outside the enabled span there is nothing to rebuild, so a setter only stores its value.
  if (!live_) return;
  Physics& physics = Physics::of(world());
  physics.remove(*this);
  physics.add(*this);
}

}  // namespace rw

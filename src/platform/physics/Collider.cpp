/*
 * Keeps a collider's settings in step with its registration in Physics, which is made in onEnable
 * and dropped in onDisable. Trigger and material changes go straight to the registered collider,
 * while a new centre needs it removed and added again.
 */
#include "platform/physics/Collider.h"

#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace rw {

void Collider::setTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  if (id_) Physics::of(world()).world3D().setTrigger(id_, trigger);
}

void Collider::setSharedMaterial(PhysicMaterialRef material) {
  material_ = std::move(material);
  if (id_) Physics::of(world()).world3D().setMaterial(id_, material_);
}

void Collider::setCenter(const Vec3& center) {
  if (center_ == center) return;
  center_ = center;
  refresh();
}

Rigidbody* Collider::attachedRigidbody() const {
  if (!id_) return nullptr;
  Physics* physics = world().tryGet<Physics>();
  return physics ? physics->rigidbody(physics->world3D().colliderBody(id_)) : nullptr;
}

void Collider::onEnable() {
  live_ = true;
  Physics::of(world()).add(*this);
}

void Collider::onDisable() {
  live_ = false;
  // tryGet allows for a World that has no Physics.
  if (Physics* physics = world().tryGet<Physics>()) physics->remove(*this);
}

void Collider::refresh() {
  // Before onEnable and after onDisable a setter only stores its value.
  if (!live_) return;
  Physics& physics = Physics::of(world());
  physics.remove(*this);
  physics.add(*this);
}

}  // namespace rw

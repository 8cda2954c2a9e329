/*
 * Forwards a scene component's rigid body calls to the 3D physics world, addressing the body by
 * id_. Each call looks the world up again through physicsWorld(), so without a body or a Physics
 * service the commands do nothing and the reads fall back to a default or the transform. Mass,
 * drag, gravity use and the kinematic flag are also kept in the component, so setting them without
 * a body is not lost; velocities and forces are. Enabling and disabling add the component to
 * Physics and remove it.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/World.h"
#include "platform/physics/Physics.h"

namespace rw {

PhysicsWorld* Rigidbody::physicsWorld() const {
  if (!id_) return nullptr;
  Physics* physics = world().tryGet<Physics>();
  return physics ? &physics->world3D() : nullptr;
}

void Rigidbody::setMass(float mass) {
  // Refuses zero, negative and NaN masses; the previous mass stays in force.
  if (!(mass > 0.0f)) return;
  mass_ = mass;
  if (PhysicsWorld* w = physicsWorld()) w->setMass(id_, mass);
}

void Rigidbody::setDrag(float drag) {
  drag_ = drag;
  // setDamping takes both values at once, so the stored angular drag is sent along unchanged.
  if (PhysicsWorld* w = physicsWorld()) w->setDamping(id_, drag_, angularDrag_);
}

void Rigidbody::setAngularDrag(float drag) {
  angularDrag_ = drag;
  if (PhysicsWorld* w = physicsWorld()) w->setDamping(id_, drag_, angularDrag_);
}

void Rigidbody::setUseGravity(bool use) {
  useGravity_ = use;
  if (PhysicsWorld* w = physicsWorld()) w->setUseGravity(id_, use);
}

void Rigidbody::setKinematic(bool kinematic) {
  isKinematic_ = kinematic;
  if (PhysicsWorld* w = physicsWorld()) {
    w->setBodyType(id_, kinematic ? BodyType::Kinematic : BodyType::Dynamic);
    // Restarts the target from the current pose. Otherwise the next movePosition() would also send
    // a rotation left over from an earlier kinematic spell.
    target_ = w->pose(id_);
  }
}

Vec3 Rigidbody::velocity() const {
  const PhysicsWorld* w = physicsWorld();
  return w ? w->velocity(id_) : Vec3(0.0f);
}

void Rigidbody::setVelocity(const Vec3& velocity) {
  if (PhysicsWorld* w = physicsWorld()) w->setVelocity(id_, velocity);
}

Vec3 Rigidbody::angularVelocity() const {
  const PhysicsWorld* w = physicsWorld();
  return w ? w->angularVelocity(id_) : Vec3(0.0f);
}

void Rigidbody::setAngularVelocity(const Vec3& velocity) {
  if (PhysicsWorld* w = physicsWorld()) w->setAngularVelocity(id_, velocity);
}

// Reads the physics pose rather than the transform while there is a body, since the two can
// differ.
Vec3 Rigidbody::position() const {
  const PhysicsWorld* w = physicsWorld();
  return w ? w->pose(id_).position : transform().position();
}

Quat Rigidbody::rotation() const {
  const PhysicsWorld* w = physicsWorld();
  return w ? w->pose(id_).rotation : transform().rotation();
}

void Rigidbody::movePosition(const Vec3& position) {
  PhysicsWorld* w = physicsWorld();
  if (!w) return;
  if (!isKinematic_) {
    // A body that is not kinematic is teleported, keeping its present rotation.
    w->setPose(id_, Pose{position, w->pose(id_).rotation});
    return;
  }
  // target_ holds both halves of the requested pose, so a movePosition() and a moveRotation()
  // before the same step add up: the second call sends the first one's value again instead of
  // cancelling it.
  target_.position = position;
  w->moveKinematic(id_, target_.position, target_.rotation);
}

void Rigidbody::moveRotation(const Quat& rotation) {
  PhysicsWorld* w = physicsWorld();
  if (!w) return;
  if (!isKinematic_) {
    w->setPose(id_, Pose{w->pose(id_).position, rotation});
    return;
  }
  target_.rotation = rotation;
  w->moveKinematic(id_, target_.position, target_.rotation);
}

bool Rigidbody::isSleeping() const {
  const PhysicsWorld* w = physicsWorld();
  return w && w->isSleeping(id_);
}

void Rigidbody::wakeUp() {
  if (PhysicsWorld* w = physicsWorld()) w->wakeUp(id_);
}

void Rigidbody::addForce(const Vec3& force, ForceMode mode) {
  if (PhysicsWorld* w = physicsWorld()) w->addForce(id_, force, mode);
}

void Rigidbody::addRelativeForce(const Vec3& force, ForceMode mode) {
  // Turns the force from the body's axes into world axes. With the body rotated 90 degrees about
  // Y, a local (0, 0, 5) becomes (5, 0, 0).
  if (PhysicsWorld* w = physicsWorld()) w->addForce(id_, w->pose(id_).rotation * force, mode);
}

void Rigidbody::addTorque(const Vec3& torque, ForceMode mode) {
  if (PhysicsWorld* w = physicsWorld()) w->addTorque(id_, torque, mode);
}

void Rigidbody::addRelativeTorque(const Vec3& torque, ForceMode mode) {
  if (PhysicsWorld* w = physicsWorld()) w->addTorque(id_, w->pose(id_).rotation * torque, mode);
}

void Rigidbody::addForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode) {
  if (PhysicsWorld* w = physicsWorld()) w->addForceAtPosition(id_, force, position, mode);
}

void Rigidbody::addExplosionForce(float force, const Vec3& centre, float radius, float upwardsModifier,
                                  ForceMode mode) {
  if (PhysicsWorld* w = physicsWorld()) w->addExplosionForce(id_, force, centre, radius, upwardsModifier, mode);
}

void Rigidbody::onEnable() { Physics::of(world()).add(*this); }

void Rigidbody::onDisable() {
  // Uses tryGet, so disabling does nothing when the world has no Physics.
  if (Physics* physics = world().tryGet<Physics>()) physics->remove(*this);
}

}  // namespace rw

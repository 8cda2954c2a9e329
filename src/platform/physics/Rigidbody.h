#pragma once
// A rigid body for its object and the colliders on it and below it.
// Dynamic bodies move by physics and their transform follows after each
// step; kinematic ones follow their transform (or movePosition) and push
// dynamic bodies out of the way. Settings made before the body exists are
// kept and used when it is made.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/PhysicsTypes.h"

namespace rw {

class PhysicsWorld;

class Rigidbody final : public Component {
 public:
  float mass() const { return mass_; }
  void setMass(float mass);
  float drag() const { return drag_; }
  void setDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float drag);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool use);
  bool isKinematic() const { return isKinematic_; }
  void setKinematic(bool kinematic);

  Vec3 velocity() const;
  void setVelocity(const Vec3& velocity);
  Vec3 angularVelocity() const;  // radians per second
  void setAngularVelocity(const Vec3& velocity);
  Vec3 position() const;
  Quat rotation() const;
  // Kinematic bodies: be here at the end of the next step (pushing on the
  // way); the transform follows after the step. Others are teleported.
  void movePosition(const Vec3& position);
  void moveRotation(const Quat& rotation);
  bool isSleeping() const;
  void wakeUp();

  void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  void addRelativeForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  void addTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
  void addRelativeTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
  void addForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode = ForceMode::Force);
  void addExplosionForce(float force, const Vec3& centre, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);

  BodyId physicsId() const { return id_; }

  void onEnable() override;
  void onDisable() override;

 private:
  friend class Physics;
  PhysicsWorld* physicsWorld() const;  // null before the body exists

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  Pose target_;  // pending movePosition / moveRotation of this step
  BodyId id_;
};

}  // namespace rw

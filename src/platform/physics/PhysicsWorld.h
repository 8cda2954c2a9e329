#pragma once
// The 3D physics of a level, on Bullet, in the game's units and handles.
//
// Colliders carry an owner (the engine stores its scene-object handle
// there), a layer, a trigger flag and a surface material. A collider either
// belongs to a rigid body or stands alone as static geometry. Queries take a
// layer mask and whether triggers count; every multi-result list comes in a
// stable order. step() advances one fixed step and leaves that step's
// contact events in contactEvents().
//
// Contact rules: a solid pair is simulated only when one side is a dynamic
// body; a trigger pair is reported when one side is a kinematic or dynamic
// body. Removing or disabling a collider ends its contacts without an exit
// event. A body's centre of mass is its origin.
#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/JointTypes.h"
#include "platform/physics/PhysicsTypes.h"

namespace rw {

class PhysicsJoints;
class PhysicsScene;
class SceneQueries;
class ContactTracker;

class PhysicsWorld {
 public:
  enum class Broadphase { DynamicTree, SweepAndPrune };
  struct Settings {
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    Broadphase broadphase = Broadphase::DynamicTree;
  };

  PhysicsWorld();
  explicit PhysicsWorld(const Settings& settings);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void setGravity(const glm::vec3& gravity);
  glm::vec3 gravity() const;

  // --- bodies
  BodyId createBody(const BodyDesc& desc);
  // The body's colliders stay behind as static colliders where they are.
  void destroyBody(BodyId body);
  bool isValid(BodyId body) const;
  BodyType bodyType(BodyId body) const;
  void setBodyType(BodyId body, BodyType type);
  std::uint64_t bodyOwner(BodyId body) const;
  float mass(BodyId body) const;
  void setMass(BodyId body, float mass);
  bool useGravity(BodyId body) const;
  void setUseGravity(BodyId body, bool use);
  void setDamping(BodyId body, float linear, float angular);

  Pose pose(BodyId body) const;
  // Teleport: no velocity results, nothing is pushed on the way.
  void setPose(BodyId body, const Pose& pose);
  // Kinematic bodies: where the body should be at the end of the next step;
  // the step gives it the velocity that gets it there and it pushes dynamic
  // bodies on the way. Other bodies are teleported.
  void moveKinematic(BodyId body, const glm::vec3& position, const glm::quat& rotation);

  glm::vec3 velocity(BodyId body) const;
  void setVelocity(BodyId body, const glm::vec3& velocity);
  glm::vec3 angularVelocity(BodyId body) const;  // radians per second
  void setAngularVelocity(BodyId body, const glm::vec3& velocity);
  bool isSleeping(BodyId body) const;
  void wakeUp(BodyId body);

  // Forces act on dynamic bodies only.
  void addForce(BodyId body, const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void addForceAtPosition(BodyId body, const glm::vec3& force, const glm::vec3& position,
                          ForceMode mode = ForceMode::Force);
  void addTorque(BodyId body, const glm::vec3& torque, ForceMode mode = ForceMode::Force);
  // A push away from centre of `force` x (1 - d / radius), where d is the
  // distance from centre to the body's nearest collider; nothing beyond the
  // radius (a radius of 0 pushes at full force everywhere). The push points
  // from a centre lowered by upwardsModifier to the body's centre of mass,
  // which throws things upwards.
  void addExplosionForce(BodyId body, float force, const glm::vec3& centre, float radius,
                         float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

  // --- joints (see JointTypes.h); a joint goes with either of its bodies
  JointId createJoint(const JointDesc& desc);
  void destroyJoint(JointId joint);
  bool isValid(JointId joint) const;
  JointReading jointReading(JointId joint) const;

  // --- colliders
  // Invalid id when refused (dead body, empty or broken mesh, a mesh on a
  // moving body); the reason goes to the log.
  ColliderId addCollider(const ColliderDesc& desc);
  void removeCollider(ColliderId collider);
  bool isValid(ColliderId collider) const;
  std::uint64_t colliderOwner(ColliderId collider) const;
  BodyId colliderBody(ColliderId collider) const;
  const ColliderShape* colliderShape(ColliderId collider) const;
  void setColliderShape(ColliderId collider, const ColliderShape& shape);
  int colliderLayer(ColliderId collider) const;
  void setColliderLayer(ColliderId collider, int layer);
  bool isTrigger(ColliderId collider) const;
  void setTrigger(ColliderId collider, bool isTrigger);
  PhysicMaterialRef material(ColliderId collider) const;
  void setMaterial(ColliderId collider, PhysicMaterialRef material);
  bool isEnabled(ColliderId collider) const;
  void setEnabled(ColliderId collider, bool enabled);
  Pose localPose(ColliderId collider) const;
  void setLocalPose(ColliderId collider, const Pose& local);
  // Colliders without a body: move their owner (static geometry that moves).
  void setOwnerPose(ColliderId collider, const Pose& ownerPose);
  Pose colliderWorldPose(ColliderId collider) const;

  // --- filtering
  void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool layersCollide(int layerA, int layerB) const;
  void ignoreCollision(ColliderId a, ColliderId b, bool ignore = true);
  bool isCollisionIgnored(ColliderId a, ColliderId b) const;

  // --- queries (direction need not be unit length)
  // The nearest hit, passing over the colliders of `ignoredBody` when set.
  std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction,
                                    float maxDistance = kInfiniteDistance, std::uint32_t layerMask = kDefaultQueryMask,
                                    QueryTriggers triggers = QueryTriggers::Ignore, BodyId ignoredBody = {}) const;
  // One hit per collider, by distance, then owner, then collider id.
  std::vector<RaycastHit> raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                     float maxDistance = kInfiniteDistance,
                                     std::uint32_t layerMask = kDefaultQueryMask,
                                     QueryTriggers triggers = QueryTriggers::Ignore) const;
  // Colliders the sphere overlaps where it starts are not hit.
  std::optional<RaycastHit> sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                       float maxDistance = kInfiniteDistance,
                                       std::uint32_t layerMask = kDefaultQueryMask,
                                       QueryTriggers triggers = QueryTriggers::Ignore) const;
  // Colliders touching or inside the sphere, by owner, then collider id.
  std::vector<OverlapHit> overlapSphere(const glm::vec3& centre, float radius,
                                        std::uint32_t layerMask = kDefaultQueryMask,
                                        QueryTriggers triggers = QueryTriggers::Ignore) const;

  // --- stepping
  void step(float dt);
  const std::vector<ContactEvent>& contactEvents() const;

 private:
  std::unique_ptr<PhysicsScene> scene_;
  std::unique_ptr<SceneQueries> queries_;
  std::unique_ptr<ContactTracker> contacts_;
  std::unique_ptr<PhysicsJoints> joints_;  // after the scene: goes first
};

}  // namespace rw

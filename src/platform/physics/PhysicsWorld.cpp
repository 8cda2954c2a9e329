/*
 * Turns handle-based physics calls into work on four owned parts: the scene with its Bullet world,
 * the queries, the contact tracker and the joints. The last three get at bodies and colliders
 * through that one scene, so it is the state they share. Getters look a handle up in the slot
 * tables and answer with a neutral default when it no longer resolves. Velocity, force and wake-up
 * calls go through a helper that admits only dynamic bodies and wakes them. A step first advances
 * the scene, then lets the tracker work out the contact events from the result.
 */
#include "platform/physics/PhysicsWorld.h"

#include <glm/geometric.hpp>

#include "platform/physics/BulletMath.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/PhysicsJoints.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/SceneQueries.h"

namespace rw {

namespace {

// Maps the public setting to the scene's own enum; anything but SweepAndPrune becomes the tree.
PhysicsScene::Broadphase sceneBroadphase(PhysicsWorld::Broadphase broadphase) {
  return broadphase == PhysicsWorld::Broadphase::SweepAndPrune ? PhysicsScene::Broadphase::SweepAndPrune
                                                               : PhysicsScene::Broadphase::DynamicTree;
}

// Looks a body up for a call that is about to change its motion. Null means a stale handle or a
// static or kinematic body, which callers treat as nothing to do. The body is woken as a side
// effect, so even setting a zero velocity rouses a sleeper; use scene_->body() where a mere read
// must leave it asleep.
btRigidBody* dynamicRigid(PhysicsScene& scene, BodyId id) {
  BodySlot* slot = scene.body(id);
  if (!slot || slot->type != BodyType::Dynamic) return nullptr;
  slot->rigid->activate(true);
  return slot->rigid.get();
}

}  // namespace

PhysicsWorld::PhysicsWorld() : PhysicsWorld(Settings{}) {}

// The initialisers of queries_ and joints_ dereference scene_, and members are initialised in the
// order the class declares them, so scene_ has to stay declared ahead of both.
PhysicsWorld::PhysicsWorld(const Settings& settings)
    : scene_(std::make_unique<PhysicsScene>(sceneBroadphase(settings.broadphase))),
      queries_(std::make_unique<SceneQueries>(*scene_)),
      contacts_(std::make_unique<ContactTracker>()),
      joints_(std::make_unique<PhysicsJoints>(*scene_)) {
  setGravity(settings.gravity);
}

// Defaulted here because the headers above make the owned types complete, which deleting them
// requires.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::setGravity(const glm::vec3& gravity) {
  scene_->world().setGravity(toBt(gravity));
  // Bullet's own setGravity hands the new value only to bodies that are active at that moment.
  // This loop also reaches the sleeping ones, so they fall correctly once woken; it does not wake
  // them itself.
  for (const BodySlot& slot : scene_->bodies()) {
    if (slot.alive && slot.type == BodyType::Dynamic && slot.useGravity) slot.rigid->setGravity(toBt(gravity));
  }
}

glm::vec3 PhysicsWorld::gravity() const { return toGlm(scene_->world().getGravity()); }

// --- joints

JointId PhysicsWorld::createJoint(const JointDesc& desc) { return joints_->create(desc); }
void PhysicsWorld::destroyJoint(JointId joint) { joints_->destroy(joint); }
bool PhysicsWorld::isValid(JointId joint) const { return joints_->isValid(joint); }
JointReading PhysicsWorld::jointReading(JointId joint) const { return joints_->reading(joint); }

// --- bodies

BodyId PhysicsWorld::createBody(const BodyDesc& desc) { return scene_->createBody(desc); }
void PhysicsWorld::destroyBody(BodyId body) {
  // Must come first: a Bullet constraint keeps references to the rigid bodies it links, so joints
  // have to go while the body still exists.
  joints_->dropJointsOf(body);
  scene_->destroyBody(body);
}
bool PhysicsWorld::isValid(BodyId body) const { return scene_->body(body) != nullptr; }

BodyType PhysicsWorld::bodyType(BodyId body) const {
  const BodySlot* slot = scene_->body(body);
  // A stale handle reads as Static, the same as a real static body; isValid tells the two apart.
  return slot ? slot->type : BodyType::Static;
}

void PhysicsWorld::setBodyType(BodyId body, BodyType type) { scene_->setBodyType(body, type); }

std::uint64_t PhysicsWorld::bodyOwner(BodyId body) const {
  const BodySlot* slot = scene_->body(body);
  return slot ? slot->owner : 0;
}

float PhysicsWorld::mass(BodyId body) const {
  const BodySlot* slot = scene_->body(body);
  return slot ? slot->mass : 0.0f;
}

void PhysicsWorld::setMass(BodyId body, float mass) { scene_->setMass(body, mass); }

bool PhysicsWorld::useGravity(BodyId body) const {
  const BodySlot* slot = scene_->body(body);
  return slot && slot->useGravity;
}

void PhysicsWorld::setUseGravity(BodyId body, bool use) { scene_->setUseGravity(body, use); }

void PhysicsWorld::setDamping(BodyId body, float linear, float angular) {
  // Applies to a body of any type and does not wake it, unlike the velocity setters.
  if (BodySlot* slot = scene_->body(body)) slot->rigid->setDamping(linear, angular);
}

Pose PhysicsWorld::pose(BodyId body) const {
  const BodySlot* slot = scene_->body(body);
  return slot ? toPose(slot->rigid->getWorldTransform()) : Pose{};
}

void PhysicsWorld::setPose(BodyId body, const Pose& pose) { scene_->setBodyPose(body, pose); }

void PhysicsWorld::moveKinematic(BodyId body, const glm::vec3& position, const glm::quat& rotation) {
  scene_->moveKinematic(body, Pose{position, rotation});
}

glm::vec3 PhysicsWorld::velocity(BodyId body) const {
  const BodySlot* slot = scene_->body(body);
  return slot ? toGlm(slot->rigid->getLinearVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::setVelocity(BodyId body, const glm::vec3& velocity) {
  if (btRigidBody* rigid = dynamicRigid(*scene_, body)) rigid->setLinearVelocity(toBt(velocity));
}

glm::vec3 PhysicsWorld::angularVelocity(BodyId body) const {
  const BodySlot* slot = scene_->body(body);
  return slot ? toGlm(slot->rigid->getAngularVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::setAngularVelocity(BodyId body, const glm::vec3& velocity) {
  if (btRigidBody* rigid = dynamicRigid(*scene_, body)) rigid->setAngularVelocity(toBt(velocity));
}

bool PhysicsWorld::isSleeping(BodyId body) const {
  const BodySlot* slot = scene_->body(body);
  // Only Bullet's ISLAND_SLEEPING state counts. A body that has come to rest and is merely waiting
  // to be put to sleep still reads as awake.
  return slot && slot->type == BodyType::Dynamic && slot->rigid->getActivationState() == ISLAND_SLEEPING;
}

// The returned pointer is not needed: the lookup itself does the waking, and ignores stale handles
// and bodies that are not dynamic.
void PhysicsWorld::wakeUp(BodyId body) { dynamicRigid(*scene_, body); }

void PhysicsWorld::addForce(BodyId body, const glm::vec3& force, ForceMode mode) {
  btRigidBody* rigid = dynamicRigid(*scene_, body);
  if (!rigid) return;
  const btVector3 f = toBt(force);
  // Only dynamic bodies get this far, so there is an inverse mass to turn back into a mass. For a
  // 2 kg body and an input of 6, Impulse adds 3 m/s, VelocityChange adds 6 m/s, and Acceleration
  // applies a force of 12 N over the next step.
  const btScalar mass = btScalar(1) / rigid->getInvMass();
  switch (mode) {
    case ForceMode::Force:
      rigid->applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      rigid->applyCentralForce(f * mass);
      break;
    case ForceMode::Impulse:
      rigid->applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      rigid->setLinearVelocity(rigid->getLinearVelocity() + f);
      break;
  }
}

void PhysicsWorld::addForceAtPosition(BodyId body, const glm::vec3& force, const glm::vec3& position,
                                      ForceMode mode) {
  btRigidBody* rigid = dynamicRigid(*scene_, body);
  if (!rigid) return;
  // Bullet wants the lever arm from the centre of mass, in world axes, not the world point itself.
  // A zero offset gives a push without spin.
  const btVector3 offset = toBt(position) - rigid->getCenterOfMassPosition();
  const btScalar mass = btScalar(1) / rigid->getInvMass();
  const btVector3 f = toBt(force);
  switch (mode) {
    case ForceMode::Force:
      rigid->applyForce(f, offset);
      break;
    case ForceMode::Acceleration:
      rigid->applyForce(f * mass, offset);
      break;
    case ForceMode::Impulse:
      rigid->applyImpulse(f, offset);
      break;
    case ForceMode::VelocityChange:
      // Going through an impulse keeps the spin that an off-centre push causes. With 2 kg and a
      // change of 3 m/s the impulse is 6, so the centre gains 3 m/s while the spin still depends
      // on the offset and the inertia.
      rigid->applyImpulse(f * mass, offset);
      break;
  }
}

void PhysicsWorld::addTorque(BodyId body, const glm::vec3& torque, ForceMode mode) {
  btRigidBody* rigid = dynamicRigid(*scene_, body);
  if (!rigid) return;
  const btVector3 t = toBt(torque);
  // Acceleration and VelocityChange are per unit inertia: scale by the
  // world inertia tensor (the inverse of Bullet's inverse tensor).
  auto inertiaTimes = [rigid](const btVector3& v) {
    const btMatrix3x3& inverse = rigid->getInvInertiaTensorWorld();
    // Bullet stores zero inverse inertia for an axis that cannot turn, which leaves the tensor
    // without an inverse. The torque is then zero on every axis, so Acceleration has no effect on
    // such a body.
    return inverse.determinant() != btScalar(0) ? inverse.inverse() * v : btVector3(0, 0, 0);
  };
  switch (mode) {
    case ForceMode::Force:
      rigid->applyTorque(t);
      break;
    case ForceMode::Acceleration:
      rigid->applyTorque(inertiaTimes(t));
      break;
    case ForceMode::Impulse:
      rigid->applyTorqueImpulse(t);
      break;
    case ForceMode::VelocityChange:
      // Adding to the spin directly equals an impulse of inertia times t, but needs no inverse
      // tensor.
      rigid->setAngularVelocity(rigid->getAngularVelocity() + t);
      break;
  }
}

// Pushes a dynamic body away from a centre, weaker with distance, and leaves the actual push to
// addForce. The slot is read without dynamicRigid, so a body beyond the radius is not woken.
void PhysicsWorld::addExplosionForce(BodyId body, float force, const glm::vec3& centre, float radius,
                                     float upwardsModifier, ForceMode mode) {
  const BodySlot* slot = scene_->body(body);
  if (!slot || slot->type != BodyType::Dynamic) return;
  float falloff = 1.0f;
  // A radius of zero or less means no limit and no falloff. Otherwise strength drops linearly:
  // with radius 10 and distance 4 the falloff is 0.6, so a force of 500 becomes 300, and at
  // exactly 10 it is 0.
  if (radius > 0.0f) {
    const float distance = queries_->distanceToBody(body, centre);
    if (distance > radius) return;
    falloff = 1.0f - distance / radius;
  }
  const glm::vec3 massCentre = toGlm(slot->rigid->getCenterOfMassPosition());
  // Lowering the centre tilts the push upwards without touching the falloff, which was measured
  // from the real centre. For a mass centre 3 m to the side at equal height and a modifier of 4,
  // the direction is (3, 4, 0) / 5 = (0.6, 0.8, 0).
  const glm::vec3 apparentCentre = centre - glm::vec3(0.0f, upwardsModifier, 0.0f);
  glm::vec3 away = massCentre - apparentCentre;
  const float length = glm::length(away);
  // When the two centres coincide there is no direction to normalise, so the push goes straight up
  // instead of dividing by zero.
  away = length > 1e-6f ? away / length : glm::vec3(0.0f, 1.0f, 0.0f);
  addForce(body, away * (force * falloff), mode);
}

// --- colliders

ColliderId PhysicsWorld::addCollider(const ColliderDesc& desc) { return scene_->addCollider(desc); }
void PhysicsWorld::removeCollider(ColliderId collider) { scene_->removeCollider(collider); }
bool PhysicsWorld::isValid(ColliderId collider) const { return scene_->collider(collider) != nullptr; }

std::uint64_t PhysicsWorld::colliderOwner(ColliderId collider) const {
  const ColliderSlot* slot = scene_->collider(collider);
  return slot ? slot->owner : 0;
}

BodyId PhysicsWorld::colliderBody(ColliderId collider) const {
  const ColliderSlot* slot = scene_->collider(collider);
  // The body handle is checked again, so a collider never reports a body that no longer exists.
  return slot && scene_->body(slot->body) ? slot->body : BodyId{};
}

// The pointer leads into the scene's slot vector, which can reallocate when a collider is added.
// Use it at once rather than storing it.
const ColliderShape* PhysicsWorld::colliderShape(ColliderId collider) const {
  const ColliderSlot* slot = scene_->collider(collider);
  return slot ? &slot->shape : nullptr;
}

void PhysicsWorld::setColliderShape(ColliderId collider, const ColliderShape& shape) {
  scene_->setShape(collider, shape);
}

int PhysicsWorld::colliderLayer(ColliderId collider) const {
  const ColliderSlot* slot = scene_->collider(collider);
  return slot ? slot->layer : kDefaultLayer;
}

void PhysicsWorld::setColliderLayer(ColliderId collider, int layer) {
  // A layer becomes one bit of a 32-bit mask, and shifting by a number outside 0..31 is undefined,
  // so such layers are dropped here.
  if (layer < 0 || layer >= kLayerCount) return;
  scene_->editCollider(collider, [layer](ColliderSlot& s) { s.layer = layer; });
}

bool PhysicsWorld::isTrigger(ColliderId collider) const {
  const ColliderSlot* slot = scene_->collider(collider);
  return slot && slot->isTrigger;
}

void PhysicsWorld::setTrigger(ColliderId collider, bool isTrigger) {
  // This changes more than a flag: a solid is part of its body's shape, while a trigger is a
  // collision object of its own, hence the full edit.
  scene_->editCollider(collider, [isTrigger](ColliderSlot& s) { s.isTrigger = isTrigger; });
}

PhysicMaterialRef PhysicsWorld::material(ColliderId collider) const {
  const ColliderSlot* slot = scene_->collider(collider);
  return slot ? slot->material : nullptr;
}

void PhysicsWorld::setMaterial(ColliderId collider, PhysicMaterialRef material) {
  // The edit moves the reference out of the parameter, so it can give the material away only once.
  scene_->editCollider(collider, [&material](ColliderSlot& s) { s.material = std::move(material); });
}

bool PhysicsWorld::isEnabled(ColliderId collider) const {
  const ColliderSlot* slot = scene_->collider(collider);
  return slot && slot->enabled;
}

void PhysicsWorld::setEnabled(ColliderId collider, bool enabled) {
  scene_->editCollider(collider, [enabled](ColliderSlot& s) { s.enabled = enabled; });
}

Pose PhysicsWorld::localPose(ColliderId collider) const {
  const ColliderSlot* slot = scene_->collider(collider);
  return slot ? slot->local : Pose{};
}

void PhysicsWorld::setLocalPose(ColliderId collider, const Pose& local) {
  scene_->setLocalPose(collider, local);
}

void PhysicsWorld::setOwnerPose(ColliderId collider, const Pose& ownerPose) {
  scene_->setStandalonePose(collider, ownerPose);
}

Pose PhysicsWorld::colliderWorldPose(ColliderId collider) const {
  const ColliderSlot* slot = scene_->collider(collider);
  return slot ? scene_->colliderWorldPose(*slot) : Pose{};
}

// --- filtering

void PhysicsWorld::ignoreLayerCollision(int layerA, int layerB, bool ignore) {
  // Re-finding every broadphase pair is costly, so a call that would leave the matrix as it is
  // stops here.
  if (scene_->layers().collides(layerA, layerB) == !ignore) return;
  scene_->layers().setCollides(layerA, layerB, !ignore);
  scene_->refreshAllPairs();
}

bool PhysicsWorld::layersCollide(int layerA, int layerB) const { return scene_->layers().collides(layerA, layerB); }

void PhysicsWorld::ignoreCollision(ColliderId a, ColliderId b, bool ignore) { scene_->setIgnored(a, b, ignore); }

bool PhysicsWorld::isCollisionIgnored(ColliderId a, ColliderId b) const { return scene_->isIgnored(a, b); }

// --- queries

std::optional<RaycastHit> PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, std::uint32_t layerMask, QueryTriggers triggers,
                                                BodyId ignoredBody) const {
  return queries_->raycast(origin, direction, maxDistance, QueryFilter{layerMask, triggers, ignoredBody});
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                 float maxDistance, std::uint32_t layerMask,
                                                 QueryTriggers triggers) const {
  // An empty BodyId has generation 0, meaning no body, so nothing is left out; only raycast lets
  // the caller name a body to ignore.
  return queries_->raycastAll(origin, direction, maxDistance, QueryFilter{layerMask, triggers, BodyId{}});
}

std::optional<RaycastHit> PhysicsWorld::sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                                   float maxDistance, std::uint32_t layerMask,
                                                   QueryTriggers triggers) const {
  return queries_->sphereCast(origin, radius, direction, maxDistance, QueryFilter{layerMask, triggers, BodyId{}});
}

std::vector<OverlapHit> PhysicsWorld::overlapSphere(const glm::vec3& centre, float radius, std::uint32_t layerMask,
                                                    QueryTriggers triggers) const {
  return queries_->overlapSphere(centre, radius, QueryFilter{layerMask, triggers, BodyId{}});
}

// --- stepping

void PhysicsWorld::step(float dt) {
  // Written as a negation so that NaN is caught along with zero and negative times. The events are
  // cleared because no step took place, and callers would otherwise handle the previous step's
  // events again.
  if (!(dt > 0.0f)) {
    contacts_->clearEvents();
    return;
  }
  scene_->step(dt);
  contacts_->update(*scene_);
}

// The next step() refills or clears this list, so copy whatever must outlast it.
const std::vector<ContactEvent>& PhysicsWorld::contactEvents() const { return contacts_->events(); }

}  // namespace rw

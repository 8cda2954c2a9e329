/*
 * Keeps bodies and colliders in two slot tables and mirrors them into a Bullet world. Solids on a
 * body are merged into the body's one shape, while triggers and standalone colliders get collision
 * objects of their own; attach and detach move a collider between table and world. Kinematic moves
 * and reshapes only queue a body, and flushMovedAabbs bounds the queue before a step or when
 * called. Pairs pass a filter on layers, ignored pairs and motion, and trigger overlaps found
 * during a step gather in triggerTouches_.
 */
#include "platform/physics/PhysicsScene.h"

#include <algorithm>
#include <string>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "platform/core/Log.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/SceneBroadphase.h"

namespace rw {

namespace {

// Bullet bounds every awake object on each step, and a kinematic body (a
// zombie) never sleeps: still or not, each paid for its compound's bounds
// every step, and a moved one twice. Here a kinematic body is bounded only
// when it moved or its shapes did (PhysicsScene::flushMovedAabbs); the rest
// as Bullet does.
class StepWorld final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
  void updateAabbs() override {
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
      btCollisionObject* object = m_collisionObjects[i];
      // Triggers riding a moving body carry the kinematic flag too, so they are skipped here as
      // well; syncTriggers and flushMovedAabbs bound them instead.
      if (object->isKinematicObject()) continue;
      if (m_forceUpdateAllAabbs || object->isActive()) updateSingleAabb(object);
    }
  }
};

}  // namespace

namespace {

constexpr float kMinExtent = 1e-4f;
// Upper bound for a box's margin; makeShape takes less for thin boxes.
constexpr float kBoxMargin = 0.04f;
const PhysicMaterial kDefaultMaterial{};

// A collider without a material falls back to the shared default, so callers get a usable
// reference either way.
const PhysicMaterial& materialOf(const ColliderSlot& slot) {
  return slot.material ? *slot.material : kDefaultMaterial;
}

void applyMaterial(btCollisionObject& object, const PhysicMaterial& material) {
  object.setFriction(material.friction);
  object.setRestitution(material.bounciness);
}

// Degenerate sizes would give Bullet shapes with negative inner extents.
void sanitize(ColliderShape& shape) {
  if (auto* box = std::get_if<BoxShape>(&shape)) box->halfExtents = glm::max(box->halfExtents, glm::vec3(kMinExtent));
  if (auto* sphere = std::get_if<SphereShape>(&shape)) sphere->radius = std::max(sphere->radius, kMinExtent);
  if (auto* capsule = std::get_if<CapsuleShape>(&shape)) {
    capsule->radius = std::max(capsule->radius, kMinExtent);
    // The height counts both caps, so it can't be less than the diameter: radius 0.3 with height
    // 0.2 becomes height 0.6, which is a plain sphere.
    capsule->height = std::max(capsule->height, 2.0f * capsule->radius);
  }
}

// Checks everything makeShape relies on when it indexes the vertices unchecked: a mesh is present,
// its indices form whole triangles, and each index is below the vertex count. Four indices fail,
// as does index 8 in a mesh of 8 vertices.
bool validMesh(const MeshShape& mesh) {
  if (!mesh.mesh || mesh.mesh->indices.empty() || mesh.mesh->indices.size() % 3 != 0) return false;
  const std::size_t count = mesh.mesh->vertices.size();
  return std::all_of(mesh.mesh->indices.begin(), mesh.mesh->indices.end(),
                     [count](std::uint32_t i) { return i < count; });
}

// Hands trigger pairs to the scene's own overlap test. Bullet's contact
// generation still serves triggers against meshes; Bullet keeps manifold
// points from earlier steps and only drops those that drifted apart, so a
// body passing through would leave deep stale points behind: those pairs
// start every test with an empty manifold.
class SceneDispatcher : public btCollisionDispatcher {
 public:
  SceneDispatcher(btCollisionConfiguration* configuration, PhysicsScene& scene)
      : btCollisionDispatcher(configuration), scene_(scene) {
    setNearCallback(&SceneDispatcher::nearCallback);
  }

 private:
  // Runs for each overlapping pair during Bullet's collision pass. Pairs without a trigger go
  // straight to the default callback.
  static void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto* object0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* object1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    // The flags are joined with OR, so one trigger in the pair is enough.
    const bool trigger = ((object0->getCollisionFlags() | object1->getCollisionFlags()) &
                          btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
    if (trigger) {
      // True means the scene has dealt with the pair, touching or not, and Bullet must make no
      // contacts for it. False means a mesh is involved and the pair goes on to contact generation
      // below.
      if (static_cast<SceneDispatcher&>(dispatcher).scene_.testTriggerPair(object0, object1)) return;
      // A pair has no algorithm until the default callback has first handled it, and then there
      // are no old points to clear.
      if (pair.m_algorithm) {
        btManifoldArray manifolds;
        pair.m_algorithm->getAllContactManifolds(manifolds);
        for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
      }
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
  }

  PhysicsScene& scene_;
};

}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  // Two static or kinematic solids (a horde pressing on itself and on the
  // level) never need a pair; their group bits say so at once.
  if (!(proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) ||
      !(proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask))
    return false;
  // What passes the group bits is judged by the scene's own tables: layers, ignored pairs, motion
  // and shared bodies.
  return scene_.pairNeeded(static_cast<const btCollisionObject*>(proxy0->m_clientObject),
                           static_cast<const btCollisionObject*>(proxy1->m_clientObject));
}

PhysicsScene::PhysicsScene(Broadphase broadphase)
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<SceneDispatcher>(configuration_.get(), *this)),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      filter_(*this) {
  if (broadphase == Broadphase::SweepAndPrune) {
    broadphase_ = std::make_unique<bt32BitAxisSweep3>(btVector3(-4096, -4096, -4096), btVector3(4096, 4096, 4096), 65536);
  } else {
    auto tree = std::make_unique<SceneBroadphase>();
    // Fatten moving bounds along their motion: a walking zombie then leaves
    // its tree leaf every few steps instead of every step (measured: 0.47 to
    // 0.37 ms for a step of the 500-zombie crowd).
    tree->m_prediction = 0.5f;
    // A plain pointer to the same tree; broadphase_ owns it.
    sceneBroadphase_ = tree.get();
    broadphase_ = std::move(tree);
  }
  world_ = std::make_unique<StepWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), configuration_.get());
  world_->getPairCache()->setOverlapFilterCallback(&filter_);
  // Only moving objects need their bounds refreshed each step; static ones
  // are refreshed when they are moved.
  world_->setForceUpdateAllAabbs(false);
  world_->setGravity(btVector3(0, -9.81f, 0));
  // Registers this scene as the world's user info, which is how the static preTick finds it. The
  // last argument asks for the call before the tick, not after it.
  world_->setInternalTickCallback(&PhysicsScene::preTick, this, true);
}

PhysicsScene::~PhysicsScene() {
  // Bullet objects go before the world that references them.
  for (ColliderSlot& slot : colliders_) {
    if (slot.object && slot.inWorld) world_->removeCollisionObject(slot.object.get());
  }
  for (BodySlot& slot : bodies_) {
    if (slot.rigid) world_->removeRigidBody(slot.rigid.get());
  }
}

// Resolves an id to its slot, or null when the id is empty, out of range, dead or from an earlier
// use of the slot. If slot 4 was freed at generation 1 and taken again at generation 2, an id {4,
// 1} yields null.
BodySlot* PhysicsScene::body(BodyId id) {
  if (!id || id.index >= bodies_.size()) return nullptr;
  BodySlot& slot = bodies_[id.index];
  return slot.alive && slot.generation == id.generation ? &slot : nullptr;
}

const BodySlot* PhysicsScene::body(BodyId id) const { return const_cast<PhysicsScene*>(this)->body(id); }

ColliderSlot* PhysicsScene::collider(ColliderId id) {
  if (!id || id.index >= colliders_.size()) return nullptr;
  ColliderSlot& slot = colliders_[id.index];
  return slot.alive && slot.generation == id.generation ? &slot : nullptr;
}

const ColliderSlot* PhysicsScene::collider(ColliderId id) const {
  return const_cast<PhysicsScene*>(this)->collider(id);
}

// Takes a freed slot if there is one, else grows the table. The body starts with an empty shape
// and gets its real one when attach adds the first solid.
BodyId PhysicsScene::createBody(const BodyDesc& desc) {
  std::uint32_t index;
  if (!freeBodies_.empty()) {
    index = freeBodies_.back();
    freeBodies_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(bodies_.size());
    bodies_.emplace_back();
  }
  BodySlot& slot = bodies_[index];
  // Raised on each use of the slot, so ids handed out for earlier bodies stop resolving.
  slot.generation += 1;
  slot.alive = true;
  slot.type = desc.type;
  // Zero, negative and NaN masses become 1, since a dynamic body needs a positive mass.
  slot.mass = desc.mass > 0.0f ? desc.mass : 1.0f;
  slot.owner = desc.owner;
  slot.useGravity = desc.useGravity;
  slot.solids.clear();
  slot.triggers.clear();
  // A slot used before may still be listed as moved under its old id.
  slot.reshaped = false;
  slot.moved = false;
  slot.compound.reset();
  slot.empty = std::make_unique<btEmptyShape>();
  btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, slot.empty.get());
  slot.rigid = std::make_unique<btRigidBody>(info);
  // The low bit tells bodies from colliders, the rest is the slot index: body slot 3 stores 7,
  // collider slot 3 stores 6. Bullet callbacks find their way back to the tables through this
  // number.
  slot.rigid->setUserIndex(static_cast<int>(index << 1 | 1u));
  slot.rigid->setUserIndex2(0);  // no solids, no layers
  slot.rigid->setWorldTransform(toBt(desc.pose));
  // Bullet derives a kinematic body's velocity from this transform, so leaving it at the origin
  // would give the body a burst of speed on its first step.
  slot.rigid->setInterpolationWorldTransform(toBt(desc.pose));
  slot.rigid->setDamping(desc.linearDamping, desc.angularDamping);
  // Must come before addRigidBody, which picks the collision group and applies world gravity
  // according to the flags set here.
  applyBodyType(slot);
  world_->addRigidBody(slot.rigid.get());
  if (!slot.useGravity) slot.rigid->setGravity(btVector3(0, 0, 0));
  return BodyId{index, slot.generation};
}

void PhysicsScene::destroyBody(BodyId id) {
  BodySlot* slot = body(id);
  if (!slot) return;
  // Its colliders stay in the scene as static colliders where they are.
  const Pose pose = toPose(slot->rigid->getWorldTransform());
  // A copy, because detach erases from the body's own lists while this loop runs.
  std::vector<ColliderId> attached = slot->solids;
  attached.insert(attached.end(), slot->triggers.begin(), slot->triggers.end());
  // Detaching comes while the body is still alive: detach looks the owner up to take solids out of
  // its shape and triggers out of its list.
  for (const ColliderId c : attached) detach(c);
  for (const ColliderId c : attached) {
    ColliderSlot& collider = colliders_[c.index];
    // With no body and the body's last pose as owner pose, each collider keeps its place in the
    // world when it is attached again below.
    collider.body = BodyId{};
    collider.ownerPose = pose;
  }
  world_->removeRigidBody(slot->rigid.get());
  slot->rigid.reset();
  slot->compound.reset();
  slot->alive = false;
  slot->solids.clear();
  slot->triggers.clear();
  freeBodies_.push_back(id.index);
  // Last, once the body is gone, so that attach gives each one a static object of its own.
  for (const ColliderId c : attached) attach(c);
}

// Brings the Bullet body in line with the slot's type, mass, gravity flag and material. Callers
// that change the type must take the body out of the world first and add it again, because Bullet
// sorts it into a group only on adding.
void PhysicsScene::applyBodyType(BodySlot& slot) {
  btRigidBody& rigid = *slot.rigid;
  int flags = rigid.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  const btVector3 zero(0, 0, 0);
  switch (slot.type) {
    case BodyType::Dynamic: {
      btVector3 inertia(1, 1, 1);
      // Stands in for a body without solids, whose empty shape has no inertia to offer. It is that
      // of a solid sphere of radius 1, two fifths of the mass: mass 10 gives 4 about each axis.
      inertia *= slot.mass * 0.4f;
      if (!slot.solids.empty()) rigid.getCollisionShape()->calculateLocalInertia(slot.mass, inertia);
      rigid.setCollisionFlags(flags);
      rigid.setMassProps(slot.mass, inertia);
      rigid.updateInertiaTensor();
      // Wakes the body and restarts its sleep timer, so a change of mass or gravity takes effect
      // even on a body at rest.
      rigid.forceActivationState(ACTIVE_TAG);
      rigid.setDeactivationTime(0);
      break;
    }
    case BodyType::Kinematic:
      rigid.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
      rigid.setMassProps(0, zero);
      // Speed left from a dynamic life is cleared, or the body would go on passing it to what it
      // touches.
      rigid.setLinearVelocity(zero);
      rigid.setAngularVelocity(zero);
      // A kinematic body is moved from outside, so it must not fall asleep between moves.
      rigid.forceActivationState(DISABLE_DEACTIVATION);
      break;
    case BodyType::Static:
      rigid.setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
      rigid.setMassProps(0, zero);
      rigid.setLinearVelocity(zero);
      rigid.setAngularVelocity(zero);
      rigid.forceActivationState(ISLAND_SLEEPING);
      break;
  }
  if (slot.useGravity) {
    rigid.setFlags(rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
  } else {
    rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  }
  // A body has one friction and one bounciness: its first solid decides, and materials on later
  // solids have no effect on it.
  const PhysicMaterial& material = slot.solids.empty() ? kDefaultMaterial : materialOf(colliders_[slot.solids[0].index]);
  applyMaterial(rigid, material);
}

void PhysicsScene::setBodyType(BodyId id, BodyType type) {
  BodySlot* slot = body(id);
  if (!slot || slot->type == type) return;
  // The check comes before anything is changed, so a refusal leaves the body as it was. Only a
  // static body may carry a triangle mesh.
  if (type != BodyType::Static) {
    for (const ColliderId c : slot->solids) {
      if (std::holds_alternative<MeshShape>(colliders_[c.index].shape)) {
        Log::warning("Physics: a body with a mesh collider stays static");
        return;
      }
    }
  }
  // Triggers are detached and attached again because their own flags and activation depend on
  // whether the body moves. Solids can stay, being part of the body's shape.
  std::vector<ColliderId> triggers = slot->triggers;
  for (const ColliderId c : triggers) detach(c);
  world_->removeRigidBody(slot->rigid.get());
  slot->type = type;
  applyBodyType(*slot);
  world_->addRigidBody(slot->rigid.get());
  if (!slot->useGravity) slot->rigid->setGravity(btVector3(0, 0, 0));
  for (const ColliderId c : triggers) attach(c);
}

void PhysicsScene::setMass(BodyId id, float mass) {
  BodySlot* slot = body(id);
  // Written this way round so that NaN is refused along with zero and negatives.
  if (!slot || !(mass > 0.0f)) return;
  slot->mass = mass;
  // Other types just remember the mass until they turn dynamic.
  if (slot->type == BodyType::Dynamic) applyBodyType(*slot);
}

void PhysicsScene::setUseGravity(BodyId id, bool use) {
  BodySlot* slot = body(id);
  if (!slot || slot->useGravity == use) return;
  slot->useGravity = use;
  applyBodyType(*slot);
  // The flag only governs what Bullet does when a body is added or world gravity changes, so the
  // gravity in force now is set by hand.
  slot->rigid->setGravity(use && slot->type == BodyType::Dynamic ? world_->getGravity() : btVector3(0, 0, 0));
}

// Builds the Bullet shape for a sanitized collider shape. For a mesh it also fills slot.triangles,
// which the returned shape points into and which must therefore live as long as the shape.
std::unique_ptr<btCollisionShape> PhysicsScene::makeShape(ColliderSlot& slot) const {
  if (const auto* box = std::get_if<BoxShape>(&slot.shape)) {
    auto shape = std::make_unique<btBoxShape>(toBt(box->halfExtents));
    const float smallest = std::min({box->halfExtents.x, box->halfExtents.y, box->halfExtents.z});
    // The margin lies inside the box, so the outer size stays as asked. A smallest half extent of
    // 0.05 gives a margin of 0.025; from 0.08 upwards it is the full 0.04.
    shape->setMargin(std::min(kBoxMargin, smallest * 0.5f));
    return shape;
  }
  if (const auto* sphere = std::get_if<SphereShape>(&slot.shape)) return std::make_unique<btSphereShape>(sphere->radius);
  if (const auto* capsule = std::get_if<CapsuleShape>(&slot.shape)) {
    // Bullet wants the length between the cap centres, not the whole height: height 1.8 with
    // radius 0.3 gives 1.2.
    const float cylinder = std::max(0.0f, capsule->height - 2.0f * capsule->radius);
    switch (capsule->axis) {
      case CapsuleAxis::X:
        return std::make_unique<btCapsuleShapeX>(capsule->radius, cylinder);
      case CapsuleAxis::Z:
        return std::make_unique<btCapsuleShapeZ>(capsule->radius, cylinder);
      case CapsuleAxis::Y:
        break;
    }
    return std::make_unique<btCapsuleShape>(capsule->radius, cylinder);
  }
  const auto& mesh = std::get<MeshShape>(slot.shape);
  slot.triangles = std::make_unique<btTriangleMesh>(true, false);
  const auto& vertices = mesh.mesh->vertices;
  const auto& indices = mesh.mesh->indices;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    // The scale is baked into the vertices, so the Bullet shape itself is unscaled.
    slot.triangles->addTriangle(toBt(vertices[indices[i]] * mesh.scale), toBt(vertices[indices[i + 1]] * mesh.scale),
                                toBt(vertices[indices[i + 2]] * mesh.scale), false);
  }
  return std::make_unique<btBvhTriangleMeshShape>(slot.triangles.get(), true);
}

// Each refusal comes before a slot is taken, so a refused collider leaves the tables untouched and
// returns an invalid id. An empty body id is fine and means a standalone collider placed by
// ownerPose.
ColliderId PhysicsScene::addCollider(const ColliderDesc& desc) {
  BodySlot* owningBody = nullptr;
  if (desc.body) {
    owningBody = body(desc.body);
    if (!owningBody) {
      Log::warning("Physics: collider refused, its body no longer exists");
      return ColliderId{};
    }
  }
  if (const auto* mesh = std::get_if<MeshShape>(&desc.shape)) {
    if (!validMesh(*mesh)) {
      Log::warning("Physics: mesh collider refused, its triangles are empty or index past the vertices");
      return ColliderId{};
    }
    if (owningBody && owningBody->type != BodyType::Static) {
      Log::warning("Physics: mesh collider refused on a moving body");
      return ColliderId{};
    }
  }
  std::uint32_t index;
  if (!freeColliders_.empty()) {
    index = freeColliders_.back();
    freeColliders_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(colliders_.size());
    colliders_.emplace_back();
  }
  ColliderSlot& slot = colliders_[index];
  slot.generation += 1;
  slot.alive = true;
  slot.enabled = true;
  // attach returns at once for a collider marked as in the world, so a reused slot has to start
  // out cleared.
  slot.inWorld = false;
  slot.shape = desc.shape;
  sanitize(slot.shape);
  slot.owner = desc.owner;
  slot.layer = desc.layer;
  if (slot.layer < 0 || slot.layer >= kLayerCount) {
    Log::warning("Physics: collider layer " + std::to_string(desc.layer) + " is out of range, using layer 0");
    slot.layer = kDefaultLayer;
  }
  slot.isTrigger = desc.isTrigger;
  slot.material = desc.material;
  slot.local = desc.local;
  slot.ownerPose = desc.ownerPose;
  slot.body = desc.body;
  slot.btShape = makeShape(slot);
  // Made by attach when needed; a solid on a body never needs one.
  slot.object.reset();
  const ColliderId id{index, slot.generation};
  attach(id);
  return id;
}

void PhysicsScene::removeCollider(ColliderId id) {
  ColliderSlot* slot = collider(id);
  if (!slot) return;
  detach(id);
  // Ignored pairs are keyed by slot index without generation, so they must go now, or the next
  // collider in this slot would inherit them. Both halves of the key are compared, as the index
  // may be the lower or the higher one.
  std::erase_if(ignored_, [index = id.index](std::uint64_t key) {
    return static_cast<std::uint32_t>(key >> 32) == index || static_cast<std::uint32_t>(key) == index;
  });
  slot->alive = false;
  slot->object.reset();
  // The mesh shape goes before the triangles it points into.
  slot->btShape.reset();
  slot->triangles.reset();
  slot->material.reset();
  freeColliders_.push_back(id.index);
}

// Changes slot fields that are baked into Bullet objects by taking the collider out, editing and
// putting it back. The Bullet shape is not rebuilt, so a new size has to go through setShape. An
// edit that clears enabled leaves the collider out of the world.
void PhysicsScene::editCollider(ColliderId id, const std::function<void(ColliderSlot&)>& edit) {
  ColliderSlot* slot = collider(id);
  if (!slot) return;
  // Before the edit, since detach needs the old body and trigger flag to know where to remove the
  // collider from.
  detach(id);
  edit(*slot);
  if (slot->layer < 0 || slot->layer >= kLayerCount) slot->layer = kDefaultLayer;
  attach(id);
}

void PhysicsScene::setLocalPose(ColliderId id, const Pose& local) {
  ColliderSlot* slot = collider(id);
  if (!slot) return;
  BodySlot* owner = body(slot->body);
  // A dynamic body's mass spread depends on where its shapes sit: it is rebuilt.
  if (owner && owner->compound && owner->type != BodyType::Dynamic && slot->inWorld && !slot->isTrigger) {
    // Compound children sit in the same order as solids, so the position found here is also the
    // child index.
    const auto child = std::find(owner->solids.begin(), owner->solids.end(), id);
    if (child != owner->solids.end()) {
      slot->local = local;
      // The false puts off recomputing the compound's bounds: ten limbs moved in one frame then
      // cost one recomputation in refreshReshaped, not ten.
      owner->compound->updateChildTransform(static_cast<int>(child - owner->solids.begin()), toBt(local), false);
      if (!owner->reshaped) {
        owner->reshaped = true;
        reshaped_.push_back(slot->body);
      }
      return;
    }
  }
  editCollider(id, [&local](ColliderSlot& s) { s.local = local; });
}

void PhysicsScene::setShape(ColliderId id, const ColliderShape& shape) {
  ColliderSlot* slot = collider(id);
  // Only a change of size within the same kind is taken; another kind, or a mesh, is silently left
  // alone.
  if (!slot || slot->shape.index() != shape.index() || std::holds_alternative<MeshShape>(shape)) return;
  // The body must let go of the old shape before makeShape's result replaces and frees it.
  detach(id);
  slot->shape = shape;
  sanitize(slot->shape);
  slot->btShape = makeShape(*slot);
  // An object kept from earlier use still points at the freed shape, even if the collider is
  // disabled and attach does nothing.
  if (slot->object) slot->object->setCollisionShape(slot->btShape.get());
  attach(id);
}

void PhysicsScene::addObject(btCollisionObject& object) {
  // Static geometry takes Bullet's static group, as static and kinematic
  // bodies do: the pair filter then turns away pairs of two such things
  // on the group bits alone, before it looks at any table.
  const bool fixedSolid = (object.getCollisionFlags() & btCollisionObject::CF_STATIC_OBJECT) &&
                          !(object.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE);
  if (fixedSolid) {
    // Static triggers don't take this branch: in the static group they would be masked out against
    // kinematic bodies, and a zombie walking into one would go unnoticed.
    world_->addCollisionObject(&object, btBroadphaseProxy::StaticFilter,
                               btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
  } else {
    world_->addCollisionObject(&object, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  }
}

// Puts an enabled collider into the world, and does nothing if it is already there. The id is not
// checked, so callers pass only live ones.
void PhysicsScene::attach(ColliderId id) {
  ColliderSlot& slot = colliders_[id.index];
  if (!slot.enabled || slot.inWorld) return;
  slot.inWorld = true;
  BodySlot* owningBody = body(slot.body);
  if (owningBody && !slot.isTrigger) {
    owningBody->solids.push_back(id);
    // A solid on a body has no object of its own; it becomes part of the body's shape.
    rebuildBodyShape(*owningBody);
    return;
  }
  if (!slot.object) {
    slot.object = std::make_unique<btCollisionObject>();
    slot.object->setUserIndex(static_cast<int>(id.index << 1));
  }
  btCollisionObject& object = *slot.object;
  object.setCollisionShape(slot.btShape.get());
  // The layer as a bit, in the same place where a body keeps the bits of all its solids.
  object.setUserIndex2(static_cast<int>(layerBit(slot.layer)));
  int flags = 0;
  if (slot.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (owningBody && owningBody->type != BodyType::Static) {
    // A trigger riding a moving body: always awake so its pairs are tested.
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    object.setCollisionFlags(flags);
    object.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    flags |= btCollisionObject::CF_STATIC_OBJECT;
    object.setCollisionFlags(flags);
    object.forceActivationState(ISLAND_SLEEPING);
  }
  applyMaterial(object, materialOf(slot));
  const Pose ownerPose = owningBody ? toPose(owningBody->rigid->getWorldTransform()) : slot.ownerPose;
  object.setWorldTransform(toBt(compose(ownerPose, slot.local)));
  // Comes after the flags are set, because addObject chooses the group from them.
  addObject(object);
  if (owningBody) owningBody->triggers.push_back(id);
}

// Undoes attach. A standalone or trigger object only leaves the world and stays allocated, ready
// for the next attach.
void PhysicsScene::detach(ColliderId id) {
  ColliderSlot& slot = colliders_[id.index];
  if (!slot.inWorld) return;
  slot.inWorld = false;
  BodySlot* owningBody = body(slot.body);
  if (owningBody && !slot.isTrigger) {
    std::erase(owningBody->solids, id);
    rebuildBodyShape(*owningBody);
    return;
  }
  if (owningBody) std::erase(owningBody->triggers, id);
  world_->removeCollisionObject(slot.object.get());
}

// Builds the body's shape anew from its solids: the empty shape for none, the collider's own shape
// for a single one at the identity pose, else a compound. The body leaves the world meanwhile, so
// its pairs and contacts start afresh.
void PhysicsScene::rebuildBodyShape(BodySlot& slot) {
  btRigidBody& rigid = *slot.rigid;
  world_->removeRigidBody(&rigid);
  std::unique_ptr<btCompoundShape> compound;
  btCollisionShape* shape = slot.empty.get();
  if (slot.solids.size() == 1 && isIdentity(colliders_[slot.solids[0].index].local)) {
    shape = colliders_[slot.solids[0].index].btShape.get();
  } else if (!slot.solids.empty()) {
    // A tree over a compound's shapes pays only for many of them; a
    // zombie's body and limbs are tested faster one by one, and move cheaper.
    compound = std::make_unique<btCompoundShape>(slot.solids.size() > 12);
    // Children are added in the order of solids; colliderOf and setLocalPose both use the index in
    // one as the index in the other.
    for (const ColliderId c : slot.solids) {
      const ColliderSlot& child = colliders_[c.index];
      compound->addChildShape(toBt(child.local), child.btShape.get());
    }
    shape = compound.get();
  }
  rigid.setCollisionShape(shape);
  // Only now is the old compound freed, after the body has been pointed at the new shape.
  slot.compound = std::move(compound);
  std::uint32_t layers = 0;
  for (const ColliderId c : slot.solids) layers |= layerBit(colliders_[c.index].layer);
  rigid.setUserIndex2(static_cast<int>(layers));
  applyBodyType(slot);
  world_->addRigidBody(&rigid);
  if (!slot.useGravity) rigid.setGravity(btVector3(0, 0, 0));
}

// Carries the triggers along to the body's present pose. Their bounds are updated at once because
// StepWorld passes over kinematic objects.
void PhysicsScene::syncTriggers(BodySlot& slot) {
  if (slot.triggers.empty()) return;
  const Pose pose = toPose(slot.rigid->getWorldTransform());
  for (const ColliderId c : slot.triggers) {
    ColliderSlot& trigger = colliders_[c.index];
    trigger.object->setWorldTransform(toBt(compose(pose, trigger.local)));
    world_->updateSingleAabb(trigger.object.get());
  }
}

// Teleports a body. Both transforms are set, so a kinematic body gains no velocity from the jump,
// and the bounds are right on return without a flush.
void PhysicsScene::setBodyPose(BodyId id, const Pose& pose) {
  BodySlot* slot = body(id);
  if (!slot) return;
  const btTransform transform = toBt(pose);
  slot->rigid->setWorldTransform(transform);
  slot->rigid->setInterpolationWorldTransform(transform);
  if (slot->type == BodyType::Dynamic) slot->rigid->activate(true);
  world_->updateSingleAabb(slot->rigid.get());
  syncTriggers(*slot);
}

void PhysicsScene::moveKinematic(BodyId id, const Pose& pose) {
  BodySlot* slot = body(id);
  if (!slot) return;
  if (slot->type != BodyType::Kinematic) {
    setBodyPose(id, pose);
    return;
  }
  // Only the current transform moves: the step derives the body's velocity
  // from where it was after the last step, so it pushes what it meets.
  slot->rigid->setWorldTransform(toBt(pose));
  const Pose current = pose;
  for (const ColliderId c : slot->triggers) {
    ColliderSlot& trigger = colliders_[c.index];
    trigger.object->setWorldTransform(toBt(compose(current, trigger.local)));
  }
  // Bounds are put off until the next flush, so several moves between two steps cost one update.
  noteMoved(*slot, id);
}

// The flag keeps a body from being listed twice. The list is changed from const methods, so that
// const callers can flush too.
void PhysicsScene::noteMoved(BodySlot& slot, BodyId id) const {
  if (slot.moved) return;
  slot.moved = true;
  movedKinematics_.push_back(id);
}

void PhysicsScene::refreshReshaped() const {
  for (const BodyId id : reshaped_) {
    BodySlot* slot = const_cast<PhysicsScene*>(this)->body(id);
    // Ids of destroyed bodies may still be listed; they no longer resolve and are dropped.
    if (!slot || !slot->reshaped) continue;
    slot->reshaped = false;
    if (slot->compound) slot->compound->recalculateLocalAabb();
    // Its bounds follow with the moved bodies', once however it changed.
    noteMoved(*slot, id);
  }
  reshaped_.clear();
}

void PhysicsScene::flushMovedAabbs() const {
  // Goes first, since it adds the reshaped bodies to the list walked below.
  refreshReshaped();
  for (const BodyId id : movedKinematics_) {
    BodySlot* slot = const_cast<PhysicsScene*>(this)->body(id);
    if (!slot || !slot->moved) continue;
    slot->moved = false;
    if (slot->rigid->getBroadphaseHandle()) world_->updateSingleAabb(slot->rigid.get());
    for (const ColliderId c : slot->triggers) world_->updateSingleAabb(colliders_[c.index].object.get());
  }
  movedKinematics_.clear();
}

void PhysicsScene::setStandalonePose(ColliderId id, const Pose& ownerPose) {
  ColliderSlot* slot = collider(id);
  // A collider on a body takes its place from the body, so the call is ignored.
  if (!slot || slot->body) return;
  // Stored even while there is no object; attach places the collider from it later.
  slot->ownerPose = ownerPose;
  if (!slot->object) return;
  slot->object->setWorldTransform(toBt(compose(ownerPose, slot->local)));
  if (slot->inWorld) world_->updateSingleAabb(slot->object.get());
}

// The owner's pose with the local pose on top: a body at (10, 0, 0) without rotation and a local
// offset of (0, 1, 0) give (10, 1, 0).
Pose PhysicsScene::colliderWorldPose(const ColliderSlot& slot) const {
  if (const BodySlot* owningBody = body(slot.body)) {
    return compose(toPose(owningBody->rigid->getWorldTransform()), slot.local);
  }
  return compose(slot.ownerPose, slot.local);
}

// The lower index goes into the high half, so the order of the arguments doesn't matter: slots 7
// and 3 give the same key as 3 and 7.
std::uint64_t PhysicsScene::pairKey(ColliderId a, ColliderId b) {
  const std::uint32_t lo = std::min(a.index, b.index);
  const std::uint32_t hi = std::max(a.index, b.index);
  return (static_cast<std::uint64_t>(lo) << 32) | hi;
}

void PhysicsScene::setIgnored(ColliderId a, ColliderId b, bool ignore) {
  ColliderSlot* ca = collider(a);
  ColliderSlot* cb = collider(b);
  if (!ca || !cb || a == b) return;
  if (ignore) {
    ignored_.insert(pairKey(a, b));
  } else {
    ignored_.erase(pairKey(a, b));
  }
  // The filter is asked when a pair forms, not on each step, so for colliders in the world the
  // pair cache has to be corrected by hand below.
  if (!ca->inWorld || !cb->inWorld) return;
  auto objectOf = [this](ColliderSlot& slot) -> btCollisionObject* {
    BodySlot* owningBody = body(slot.body);
    return owningBody && !slot.isTrigger ? static_cast<btCollisionObject*>(owningBody->rigid.get()) : slot.object.get();
  };
  btCollisionObject* oa = objectOf(*ca);
  btCollisionObject* ob = objectOf(*cb);
  // Two solids of one body share one object, and an object is never paired with itself.
  if (oa == ob) return;
  btBroadphaseProxy* pa = oa->getBroadphaseHandle();
  btBroadphaseProxy* pb = ob->getBroadphaseHandle();
  btOverlappingPairCache* pairs = world_->getPairCache();
  if (ignore) {
    // Two bodies may have other colliders that still need the pair, so it is removed only when
    // pairNeeded finds none left.
    if (!pairNeeded(oa, ob) && pairs->findPair(pa, pb)) pairs->removeOverlappingPair(pa, pb, dispatcher_.get());
  } else if (TestAabbAgainstAabb2(pa->m_aabbMin, pa->m_aabbMax, pb->m_aabbMin, pb->m_aabbMax) &&
             !pairs->findPair(pa, pb)) {
    // The broadphase reports only new overlaps; bounds that already overlap would otherwise stay
    // unpaired until they parted and met again.
    pairs->addOverlappingPair(pa, pb);
  }
}

bool PhysicsScene::isIgnored(ColliderId a, ColliderId b) const {
  return !ignored_.empty() && ignored_.count(pairKey(a, b)) != 0;
}

// A trigger with its own object counts as moving the way its body does, and a standalone collider
// counts as static.
BodyType PhysicsScene::motionOf(const btCollisionObject* object) const {
  const std::uint32_t slot = slotOf(object);
  if (isBodyObject(object)) return bodies_[slot].type;
  const BodySlot* owningBody = body(colliders_[slot].body);
  return owningBody ? owningBody->type : BodyType::Static;
}

ColliderId PhysicsScene::colliderOf(const btCollisionObject* object, int childIndex) const {
  const std::uint32_t slot = slotOf(object);
  if (!isBodyObject(object)) return colliderIdAt(slot);
  const BodySlot& owningBody = bodies_[slot];
  if (owningBody.solids.empty()) return ColliderId{};
  // Without a compound there is just the one solid, so the child index means nothing and is not
  // looked at.
  if (!owningBody.compound) return owningBody.solids[0];
  if (childIndex < 0 || static_cast<std::size_t>(childIndex) >= owningBody.solids.size()) return ColliderId{};
  return owningBody.solids[static_cast<std::size_t>(childIndex)];
}

// Decides whether two objects are worth a pair at all. One allowed combination of their colliders
// is enough; the finer tests sort out the rest later.
bool PhysicsScene::pairNeeded(const btCollisionObject* a, const btCollisionObject* b) const {
  if (a == b) return false;
  const bool aIsBody = isBodyObject(a);
  const bool bIsBody = isBodyObject(b);
  const BodyId bodyA = aIsBody ? bodyIdAt(slotOf(a)) : colliders_[slotOf(a)].body;
  const BodyId bodyB = bIsBody ? bodyIdAt(slotOf(b)) : colliders_[slotOf(b)].body;
  // A body's triggers never sense its own solids or each other. The first test keeps two
  // standalone colliders, both with an empty body id, from counting as one body.
  if (bodyA && bodyA == bodyB) return false;
  const bool triggerPair = (!aIsBody && colliders_[slotOf(a)].isTrigger) || (!bIsBody && colliders_[slotOf(b)].isTrigger);
  const BodyType motionA = motionOf(a);
  const BodyType motionB = motionOf(b);
  if (triggerPair) {
    // A trigger needs only one side that can move, and kinematic is enough, unlike solids, where
    // one side must be dynamic.
    if (motionA == BodyType::Static && motionB == BodyType::Static) return false;
  } else if (motionA != BodyType::Dynamic && motionB != BodyType::Dynamic) {
    // Kinematic zombies pressing against each other or the level need no
    // narrowphase: nothing responds and nobody listens.
    return false;
  }
  bool allowed = false;
  forEachCollider(a, [&](ColliderId idA, const ColliderSlot& colliderA) {
    // forEachCollider has no early exit here, so the remaining rounds just return.
    if (allowed) return;
    forEachCollider(b, [&](ColliderId idB, const ColliderSlot& colliderB) {
      if (!allowed && layers_.collides(colliderA.layer, colliderB.layer) && !isIgnored(idA, idB)) allowed = true;
    });
  });
  return allowed;
}

// Tests colliders one against the other and records those that touch. Returns false only when a
// mesh is involved, which leaves the pair to Bullet; true says the pair is done, even if nothing
// touched.
bool PhysicsScene::testTriggerPair(const btCollisionObject* a, const btCollisionObject* b) {
  bool hasMesh = false;
  auto checkMesh = [&hasMesh](ColliderId, const ColliderSlot& slot) {
    hasMesh = hasMesh || std::holds_alternative<MeshShape>(slot.shape);
  };
  forEachCollider(a, checkMesh);
  forEachCollider(b, checkMesh);
  // The casts below rest on this: boxes, spheres and capsules are convex shapes, a triangle mesh
  // is not.
  if (hasMesh) return false;
  forEachCollider(a, [&](ColliderId idA, const ColliderSlot& colliderA) {
    forEachCollider(b, [&](ColliderId idB, const ColliderSlot& colliderB) {
      if (!layers_.collides(colliderA.layer, colliderB.layer) || isIgnored(idA, idB)) return;
      // Two solids can turn up here when a pair of objects is tested collider by collider; they
      // are no trigger touch.
      if (!colliderA.isTrigger && !colliderB.isTrigger) return;
      const btTransform poseA = toBt(colliderWorldPose(colliderA));
      const btTransform poseB = toBt(colliderWorldPose(colliderB));
      // GJK alone, on the shapes' cores (a sphere's centre, a capsule's
      // segment, a box shrunk by its margin): the shapes overlap when the
      // cores are closer than the two margins.
      const auto* shapeA = static_cast<const btConvexShape*>(colliderA.btShape.get());
      const auto* shapeB = static_cast<const btConvexShape*>(colliderB.btShape.get());
      btGjkEpaSolver2::sResults result;
      const bool separated =
          btGjkEpaSolver2::Distance(shapeA, poseA, shapeB, poseB, poseB.getOrigin() - poseA.getOrigin(), result);
      // Not separated means the cores themselves overlap. Otherwise, for spheres of radius 0.5 and
      // 0.3, whose margins are their radii, centres up to 0.8 apart count as touching.
      if (!separated || result.distance <= shapeA->getMargin() + shapeB->getMargin()) {
        triggerTouches_.emplace_back(idA, idB);
      }
    });
  });
  return true;
}

// Gives each object a new broadphase proxy, which drops its pairs and lets them form again through
// the filter. Needed when a rule changes that existing pairs were judged by, such as the layer
// table.
void PhysicsScene::refreshAllPairs() {
  btCollisionObjectArray& objects = world_->getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) world_->refreshBroadphaseProxy(objects[i]);
}

void PhysicsScene::preTick(btDynamicsWorld* world, btScalar) {
  auto* scene = static_cast<PhysicsScene*>(world->getWorldUserInfo());
  for (BodySlot& slot : scene->bodies_) {
    // Contacts change velocities during the tick, so the speed a body arrived with has to be saved
    // before it.
    if (slot.alive && slot.type != BodyType::Static) slot.velocityBeforeStep = slot.rigid->getLinearVelocity();
  }
}

void PhysicsScene::step(float dt) {
  // What was moved or reshaped since the last look is bounded here, once;
  // the step bounds the rest of what is awake (StepWorld).
  flushMovedAabbs();
  // Touches last for one step: the list holds what the step below finds and must be read before
  // the next one.
  triggerTouches_.clear();
  // With zero substeps Bullet runs a single tick of length dt, instead of splitting time into
  // fixed ticks and carrying over a remainder.
  world_->stepSimulation(dt, 0, dt);
  for (BodySlot& slot : bodies_) {
    // The step has just moved the dynamic bodies, so their triggers follow now. Those of kinematic
    // bodies were already placed by moveKinematic or setBodyPose.
    if (slot.alive && slot.type == BodyType::Dynamic) syncTriggers(slot);
  }
}

}  // namespace rw

#pragma once
// The Bullet side of PhysicsWorld: the slot tables of bodies and colliders,
// the Bullet objects they own, the pair filter and the step. Internal to the
// physics module; game code talks to PhysicsWorld.
//
// Mapping: a body is one btRigidBody whose shape is its single solid
// collider (when that collider sits at the body origin) or a compound of all
// its solid colliders. A collider without a body, and every trigger, is a
// btCollisionObject of its own; a trigger on a body follows the body. Every
// Bullet object carries its colliders' layer bits in its second user index,
// and static or kinematic solids sit in Bullet's static group, which the
// broadphase (SceneBroadphase) and the pair filter read.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/BulletMath.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/PhysicsTypes.h"

namespace rw {

struct ColliderSlot {
  std::uint32_t generation = 0;
  bool alive = false;
  bool enabled = true;
  bool inWorld = false;
  ColliderShape shape;
  std::unique_ptr<btCollisionShape> btShape;
  std::unique_ptr<btTriangleMesh> triangles;  // mesh colliders only
  std::uint64_t owner = 0;
  int layer = kDefaultLayer;
  bool isTrigger = false;
  PhysicMaterialRef material;
  Pose local;
  Pose ownerPose;  // colliders without a body
  BodyId body;
  std::unique_ptr<btCollisionObject> object;  // colliders without a body, and triggers
};

struct BodySlot {
  std::uint32_t generation = 0;
  bool alive = false;
  BodyType type = BodyType::Dynamic;
  float mass = 1.0f;
  std::uint64_t owner = 0;
  bool useGravity = true;
  std::unique_ptr<btRigidBody> rigid;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btEmptyShape> empty;
  std::vector<ColliderId> solids;    // in the child order of the body's shape
  std::vector<ColliderId> triggers;  // each a btCollisionObject of its own
  btVector3 velocityBeforeStep{0, 0, 0};
  bool reshaped = false;  // shapes moved inside the compound since its bounds were last worked out
  bool moved = false;     // in movedKinematics_: its bounds are to be brought up to date
};

class PhysicsScene;
class SceneBroadphase;

// Decides which broadphase pairs reach the narrowphase: layer matrix,
// ignored collider pairs, and only pairs that can matter (a dynamic body in
// a solid pair, a moving side in a trigger pair).
class PairFilter : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const PhysicsScene& scene) : scene_(scene) {}
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

 private:
  const PhysicsScene& scene_;
};

class PhysicsScene {
 public:
  enum class Broadphase { DynamicTree, SweepAndPrune };

  explicit PhysicsScene(Broadphase broadphase);
  ~PhysicsScene();
  PhysicsScene(const PhysicsScene&) = delete;
  PhysicsScene& operator=(const PhysicsScene&) = delete;

  // --- slots
  BodySlot* body(BodyId id);
  const BodySlot* body(BodyId id) const;
  ColliderSlot* collider(ColliderId id);
  const ColliderSlot* collider(ColliderId id) const;
  ColliderId colliderIdAt(std::uint32_t index) const { return {index, colliders_[index].generation}; }
  BodyId bodyIdAt(std::uint32_t index) const { return {index, bodies_[index].generation}; }

  BodyId createBody(const BodyDesc& desc);
  void destroyBody(BodyId id);
  void setBodyType(BodyId id, BodyType type);
  void setMass(BodyId id, float mass);
  void setUseGravity(BodyId id, bool use);

  ColliderId addCollider(const ColliderDesc& desc);
  void removeCollider(ColliderId id);
  // Property changes take the collider out of the world and put it back,
  // so pairs and the body's shape are rebuilt.
  void editCollider(ColliderId id, const std::function<void(ColliderSlot&)>& edit);
  // A collider's place on its body. A shape of a kinematic or static body's
  // compound moves inside it (an animated limb costs no rebuild); any other
  // collider is edited as above.
  void setLocalPose(ColliderId id, const Pose& local);
  // Primitive shapes only, and only of the same kind: meshes are built once.
  void setShape(ColliderId id, const ColliderShape& shape);

  void setBodyPose(BodyId id, const Pose& pose);
  void moveKinematic(BodyId id, const Pose& pose);
  void setStandalonePose(ColliderId id, const Pose& ownerPose);
  Pose colliderWorldPose(const ColliderSlot& slot) const;

  // --- filtering
  LayerMatrix& layers() { return layers_; }
  const LayerMatrix& layers() const { return layers_; }
  void setIgnored(ColliderId a, ColliderId b, bool ignore);
  bool isIgnored(ColliderId a, ColliderId b) const;
  bool pairNeeded(const btCollisionObject* a, const btCollisionObject* b) const;
  // Drop and re-find every broadphase pair (after the layer matrix changed).
  void refreshAllPairs();

  // --- Bullet objects as the tables see them
  // Calls f(ColliderId, const ColliderSlot&) for each collider in the object.
  template <class F>
  void forEachCollider(const btCollisionObject* object, F&& f) const;
  // The same, for the colliders `accept` takes, with each one's world pose
  // as a third argument: a body's own pose is read once for all of its
  // shapes, and only when one of them is taken.
  template <class Accept, class F>
  void forEachPosedCollider(const btCollisionObject* object, Accept&& accept, F&& f) const;
  // Whether any collider of the object lies on a layer of `layerMask`: a
  // query passes over a whole body of other layers at once, reading only
  // the Bullet object (its second user index holds the layer bits).
  bool onLayers(const btCollisionObject* object, std::uint32_t layerMask) const;
  // The collider behind a child index reported by Bullet (-1 or a compound index).
  ColliderId colliderOf(const btCollisionObject* object, int childIndex) const;
  bool isBodyObject(const btCollisionObject* object) const { return object->getUserIndex() & 1; }
  std::uint32_t slotOf(const btCollisionObject* object) const {
    return static_cast<std::uint32_t>(object->getUserIndex()) >> 1;
  }
  BodyType motionOf(const btCollisionObject* object) const;

  // The tree broadphase, for queries by layer (null with sweep and prune).
  SceneBroadphase* sceneBroadphase() const { return sceneBroadphase_; }
  btDiscreteDynamicsWorld& world() { return *world_; }
  const btDiscreteDynamicsWorld& world() const { return *world_; }
  btCollisionDispatcher& dispatcher() { return *dispatcher_; }

  // Trigger pairs are tested here, not by Bullet's contact generation: a
  // yes/no overlap per collider pair needs no penetration depth. Records
  // the overlapping pairs of this step; false when a mesh takes part (Bullet
  // tests those).
  bool testTriggerPair(const btCollisionObject* a, const btCollisionObject* b);
  const std::vector<std::pair<ColliderId, ColliderId>>& triggerTouches() const { return triggerTouches_; }

  // Bring moved kinematic AABBs up to date before a query (and a step).
  void flushMovedAabbs() const;
  // Bodies whose shapes moved inside them (an animated zombie's limbs) get
  // their bounds worked out once, however many of their shapes moved.
  void refreshReshaped() const;

  void step(float dt);
  const std::vector<BodySlot>& bodies() const { return bodies_; }
  const std::vector<ColliderSlot>& colliders() const { return colliders_; }

 private:
  static void preTick(btDynamicsWorld* world, btScalar timeStep);
  void noteMoved(BodySlot& slot, BodyId id) const;
  void attach(ColliderId id);
  void detach(ColliderId id);
  void rebuildBodyShape(BodySlot& slot);
  void applyBodyType(BodySlot& slot);
  void syncTriggers(BodySlot& slot);
  void addObject(btCollisionObject& object);
  std::unique_ptr<btCollisionShape> makeShape(ColliderSlot& slot) const;
  static std::uint64_t pairKey(ColliderId a, ColliderId b);

  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  SceneBroadphase* sceneBroadphase_ = nullptr;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  PairFilter filter_;
  LayerMatrix layers_;
  std::unordered_set<std::uint64_t> ignored_;

  std::vector<BodySlot> bodies_;
  std::vector<ColliderSlot> colliders_;
  std::vector<std::uint32_t> freeBodies_;
  std::vector<std::uint32_t> freeColliders_;
  mutable std::vector<BodyId> movedKinematics_;
  mutable std::vector<BodyId> reshaped_;
  std::vector<std::pair<ColliderId, ColliderId>> triggerTouches_;
};

template <class F>
void PhysicsScene::forEachCollider(const btCollisionObject* object, F&& f) const {
  const std::uint32_t slot = slotOf(object);
  if (isBodyObject(object)) {
    for (const ColliderId id : bodies_[slot].solids) f(id, colliders_[id.index]);
  } else {
    f(colliderIdAt(slot), colliders_[slot]);
  }
}

template <class Accept, class F>
void PhysicsScene::forEachPosedCollider(const btCollisionObject* object, Accept&& accept, F&& f) const {
  const std::uint32_t slot = slotOf(object);
  if (isBodyObject(object)) {
    std::optional<Pose> base;
    for (const ColliderId id : bodies_[slot].solids) {
      const ColliderSlot& collider = colliders_[id.index];
      if (!accept(collider)) continue;
      if (!base) base = toPose(object->getWorldTransform());
      f(id, collider, compose(*base, collider.local));
    }
  } else if (accept(colliders_[slot])) {
    f(colliderIdAt(slot), colliders_[slot], colliderWorldPose(colliders_[slot]));
  }
}

inline bool PhysicsScene::onLayers(const btCollisionObject* object, std::uint32_t layerMask) const {
  return (static_cast<std::uint32_t>(object->getUserIndex2()) & layerMask) != 0;
}

}  // namespace rw

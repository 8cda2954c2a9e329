#pragma once
// The scene's physics: a service of the World (Physics::of(world)) that
// owns the 3D and 2D physics worlds, keeps them in step with the scene's
// collider and rigidbody components, and answers queries in scene terms.
//
// Each fixed step: moved transforms of colliders and kinematic bodies are
// pushed in (kinematic bodies are moved, so they push what they meet; what
// did not move, by its transform's change stamp, costs no pose sums),
// dynamic bodies that game code moved are teleported, the world steps,
// dynamic bodies' poses are written back to their transforms, and the
// step's contacts go to the components of both objects (and of the
// attached body's object) through onTriggerEnter/Stay/Exit,
// onCollisionEnter/Exit and onTriggerEnter2D. Every call re-checks that
// both colliders and the receiving component still live. Like the engine
// the game was made for, hooks are called on disabled components too.
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/FrameSystem.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PhysicsWorld2D.h"

namespace rw {

class World;
class Component;
class Collider;
class Rigidbody;
class Collider2D;
class Rigidbody2D;
class SceneObject;
class Transform;
struct Collision;

struct PhysicsHit {
  Vec3 point{0.0f};
  Vec3 normal{0.0f};
  float distance = 0.0f;
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // null for a collider without a body
  Transform* transform = nullptr;  // the body's transform, else the collider's
};

class Physics : public FrameSystem {
 public:
  Physics();
  ~Physics() override;
  // The World's physics, made on first use.
  static Physics& of(World& world);

  PhysicsWorld& world3D() { return world_; }
  const PhysicsWorld& world3D() const { return world_; }
  PhysicsWorld2D& world2D() { return world2D_; }

  // --- queries over the World's physics
  // The nearest hit; with `ignored` set, its colliders are passed over.
  static std::optional<PhysicsHit> raycast(World& world, const Vec3& origin, const Vec3& direction,
                                           float maxDistance = kInfiniteDistance,
                                           std::uint32_t layerMask = kDefaultQueryMask,
                                           QueryTriggers triggers = QueryTriggers::Ignore,
                                           const Rigidbody* ignored = nullptr);
  static std::vector<PhysicsHit> raycastAll(World& world, const Vec3& origin, const Vec3& direction,
                                            float maxDistance = kInfiniteDistance,
                                            std::uint32_t layerMask = kDefaultQueryMask,
                                            QueryTriggers triggers = QueryTriggers::Ignore);
  static std::optional<PhysicsHit> sphereCast(World& world, const Vec3& origin, float radius, const Vec3& direction,
                                              float maxDistance = kInfiniteDistance,
                                              std::uint32_t layerMask = kDefaultQueryMask,
                                              QueryTriggers triggers = QueryTriggers::Ignore);
  static std::vector<Collider*> overlapSphere(World& world, const Vec3& centre, float radius,
                                              std::uint32_t layerMask = kDefaultQueryMask,
                                              QueryTriggers triggers = QueryTriggers::Ignore);
  static void ignoreCollision(Collider& a, Collider& b, bool ignore = true);
  static bool getIgnoreCollision(Collider& a, Collider& b);
  static void ignoreLayerCollision(World& world, int layerA, int layerB, bool ignore = true);
  static bool getIgnoreLayerCollision(World& world, int layerA, int layerB);
  static Vec3 gravity(World& world);
  static void setGravity(World& world, const Vec3& gravity);
  // Pushes moved transforms now (each step does it by itself), so a query
  // right after moving something sees the move.
  static void syncTransforms(World& world);

  // --- the components' side
  void add(Collider& collider);
  void remove(Collider& collider);
  void add(Rigidbody& body);
  void remove(Rigidbody& body);
  void add(Collider2D& collider);
  void remove(Collider2D& collider);
  void add(Rigidbody2D& body);
  void remove(Rigidbody2D& body);
  Collider* collider(ColliderId id) const;
  Rigidbody* rigidbody(BodyId id) const;
  // The enabled, registered body a collider at this object belongs to.
  static Rigidbody* bodyFor(const SceneObject& object);
  static Rigidbody2D* body2DFor(const SceneObject& object);

  // FrameSystem
  void fixedStep(World& world, float dt) override;

 private:
  struct ColliderEntry {
    Ref<Collider> component;
    ColliderId id;
    BodyId body;
    Pose pose;  // the owner pose (or local pose on a body) last pushed
    Vec3 scale{1.0f};
    int layer = 0;
    std::uint64_t stamp = 0;  // the transform's change stamp when `pose` was worked out
    bool onBodyObject = false;  // on its body's own object: it moves with the body
    // The collider's transform: the entry is cleared when the collider
    // leaves, before its object can go, so this lives as long as `id` is set.
    const Transform* transform = nullptr;
    Vec3 center{0.0f};  // the collider's centre (a change of it adds the collider afresh)
  };
  struct BodyEntry {
    Ref<Rigidbody> component;
    BodyId id;
    Pose transformPose;  // the transform as last pushed from or written to
    Pose bodyPose;       // the body as last seen
    std::uint64_t stamp = 0;  // the transform's change stamp when `transformPose` was taken
    const Transform* transform = nullptr;  // the body's, alive while `id` is set (as a collider's)
  };
  struct Collider2DEntry {
    Ref<Collider2D> component;
    Collider2DId id;
    Body2DId ownBody;  // a static body of its own when no Rigidbody2D carries it
    Vec3 position{0.0f};
    float angle = 0.0f;
    std::uint64_t stamp = 0;
  };
  struct Body2DEntry {
    Ref<Rigidbody2D> component;
    Body2DId id;
    Vec3 position{0.0f};
    float angle = 0.0f;
    std::uint64_t stamp = 0;
  };

  // Contacts are ordered by owner: the order in which objects first showed
  // a collider to this World's physics, so two identical runs order alike
  // (handle values depend on what the process did before).
  std::uint64_t ownerOf(const SceneObject& object);
  void pushTransforms(World& world);
  void pushLayers();
  const Transform* bodyTransform(BodyId id) const;
  void pullBodies();
  void deliverEvents();
  void deliver2DEvents();
  void rebuildAttached(const Transform& root);
  void rebuildAttached2D(const Transform& root);
  std::optional<PhysicsHit> toHit(const std::optional<RaycastHit>& hit) const;
  PhysicsHit toHit(const RaycastHit& hit) const;
  Collision collisionFor(const ContactEvent& event, bool forA) const;

  PhysicsWorld world_;
  PhysicsWorld2D world2D_;
  std::vector<ColliderEntry> colliders_;  // by ColliderId index
  std::vector<BodyEntry> bodies_;         // by BodyId index
  std::vector<Collider2DEntry> colliders2D_;
  std::vector<Body2DEntry> bodies2D_;
  std::uint64_t nextOwner_ = 1;
  std::uint64_t layerChangesSeen_ = 0;  // the World's layer clock at the last look
  std::uint64_t pushedAt_ = 0;          // the World's pose clock when the last push began
};

}  // namespace rw

#pragma once
// Plain data shared by the physics world and its callers: handles, poses,
// shapes, materials, query hits and contact events. Units are scene units
// (metres), seconds and kilograms; rotations are unit quaternions.
#include <compare>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace rw {

// Generational handles: a slot index and the generation the slot had when
// the handle was issued. A handle whose slot was freed reads as invalid.
struct ColliderId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 = no collider
  explicit operator bool() const { return generation != 0; }
  friend bool operator==(const ColliderId&, const ColliderId&) = default;
  friend auto operator<=>(const ColliderId&, const ColliderId&) = default;
};

struct BodyId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 = no body
  explicit operator bool() const { return generation != 0; }
  friend bool operator==(const BodyId&, const BodyId&) = default;
  friend auto operator<=>(const BodyId&, const BodyId&) = default;
};

struct Pose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// Layers 0..31. Layer 2 is left out of the default query mask, so objects on
// it are never hit by the weapons' rays unless a caller asks for it.
inline constexpr int kLayerCount = 32;
inline constexpr int kDefaultLayer = 0;
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
inline constexpr std::uint32_t kDefaultQueryMask = ~(1u << kIgnoreRaycastLayer);
inline constexpr std::uint32_t layerBit(int layer) { return 1u << static_cast<unsigned>(layer); }

inline constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();

// A surface material. Bullet holes pick their pool by comparing the shared
// pointer (identity), never the name.
struct PhysicMaterial {
  std::string name;
  float friction = 0.6f;
  float bounciness = 0.0f;
};
using PhysicMaterialRef = std::shared_ptr<const PhysicMaterial>;

enum class CapsuleAxis { X = 0, Y = 1, Z = 2 };

struct BoxShape {
  glm::vec3 halfExtents{0.5f};
};
struct SphereShape {
  float radius = 0.5f;
};
// height is the full height, caps included; below 2 x radius it is a sphere.
struct CapsuleShape {
  float radius = 0.5f;
  float height = 2.0f;
  CapsuleAxis axis = CapsuleAxis::Y;
};
// Static level geometry: triangles as index triples into vertices, in the
// owner's local space. The scale is baked in when the collider is made.
struct TriangleMesh {
  std::vector<glm::vec3> vertices;
  std::vector<std::uint32_t> indices;
};
struct MeshShape {
  std::shared_ptr<const TriangleMesh> mesh;
  glm::vec3 scale{1.0f};
};
using ColliderShape = std::variant<BoxShape, SphereShape, CapsuleShape, MeshShape>;

enum class BodyType { Static, Kinematic, Dynamic };

// How a force-like call changes a dynamic body: Force and Acceleration act
// over the next step; Impulse and VelocityChange change the velocity at once.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

enum class QueryTriggers { Ignore, Collide };

struct BodyDesc {
  BodyType type = BodyType::Dynamic;
  float mass = 1.0f;
  Pose pose;
  std::uint64_t owner = 0;
  float linearDamping = 0.0f;
  float angularDamping = 0.05f;
  bool useGravity = true;
};

// A collider either belongs to a body (body set; its local pose is relative
// to the body) or stands alone as a static collider at ownerPose.
struct ColliderDesc {
  ColliderShape shape = BoxShape{};
  std::uint64_t owner = 0;
  int layer = kDefaultLayer;
  bool isTrigger = false;
  PhysicMaterialRef material;
  Pose local;
  BodyId body;
  Pose ownerPose;
};

struct RaycastHit {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
  ColliderId collider;
  std::uint64_t owner = 0;
  BodyId body;  // invalid for a collider without a body
};

struct OverlapHit {
  ColliderId collider;
  std::uint64_t owner = 0;
  BodyId body;
};

enum class ContactEventType { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };

struct ContactPoint {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};  // points from collider B towards collider A
  float separation = 0.0f;  // negative while penetrating
};

// One event of the last step. Side A is the collider whose (owner, id) sorts
// first. contacts and relativeVelocity are filled for CollisionEnter only;
// relativeVelocity is A's velocity minus B's, taken just before the step.
struct ContactEvent {
  ContactEventType type = ContactEventType::TriggerEnter;
  ColliderId colliderA;
  ColliderId colliderB;
  std::uint64_t ownerA = 0;
  std::uint64_t ownerB = 0;
  BodyId bodyA;
  BodyId bodyB;
  std::vector<ContactPoint> contacts;
  glm::vec3 relativeVelocity{0.0f};
};

}  // namespace rw

#pragma once
// The physics queries combat makes (shots, attack rays, push casts, blast
// overlaps), answered in scene terms: the collider hit, its body and the
// object and transform behind them. One small seam over the level's physics,
// so the guns, zombies and blasts share one reading of a hit.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/PhysicsTypes.h"

namespace rw {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;
class World;

struct ShotHit {
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 0, 0};
  float distance = 0;
  Collider* collider = nullptr;
  Rigidbody* body = nullptr;       // null for a collider without a body
  Transform* transform = nullptr;  // the body's transform, else the collider's
  SceneObject* object = nullptr;   // the collider's object
};

class ShotQueries {
 public:
  static std::optional<ShotHit> raycast(World& world, const Vec3& origin, const Vec3& direction, float maxDistance,
                                        std::uint32_t layerMask = kDefaultQueryMask);
  // Every collider on the ray, nearest first.
  static std::vector<ShotHit> raycastAll(World& world, const Vec3& origin, const Vec3& direction,
                                         float maxDistance, std::uint32_t layerMask = kDefaultQueryMask);
  static std::optional<ShotHit> sphereCast(World& world, const Vec3& origin, float radius, const Vec3& direction,
                                           float maxDistance, std::uint32_t layerMask = kDefaultQueryMask);
  // Colliders touching or inside the sphere, in a stable order.
  static std::vector<Collider*> overlapSphere(World& world, const Vec3& centre, float radius,
                                              std::uint32_t layerMask = kDefaultQueryMask);
};

}  // namespace rw

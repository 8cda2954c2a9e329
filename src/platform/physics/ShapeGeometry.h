#pragma once
// Exact ray, swept-sphere and closest-point tests against the primitive
// shapes, in the shape's own frame (centred on the origin, capsule along its
// axis). The world's queries use them for boxes, spheres and capsules, and
// the benchmarks use them as the brute-force reference.
//
// Rays and sweeps that start inside (or touching) a shape do not hit it: a
// gun fired from inside the player's own capsule must see what lies beyond.
#include <optional>

#include <glm/vec3.hpp>

#include "platform/physics/PhysicsTypes.h"

namespace rw {

struct LocalHit {
  float distance = 0.0f;   // along the unit direction
  glm::vec3 normal{0.0f};  // outward surface normal at the hit
};

class ShapeGeometry {
 public:
  // direction must be unit length; hits farther than maxDistance are misses.
  static std::optional<LocalHit> rayBox(const glm::vec3& halfExtents, const glm::vec3& origin,
                                        const glm::vec3& direction, float maxDistance);
  static std::optional<LocalHit> raySphere(const glm::vec3& centre, float radius, const glm::vec3& origin,
                                           const glm::vec3& direction, float maxDistance);
  static std::optional<LocalHit> rayCapsule(const glm::vec3& a, const glm::vec3& b, float radius,
                                            const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance);
  // A sphere of the given radius swept from origin: distance is how far its
  // centre travels; the normal is the shape's at the contact.
  static std::optional<LocalHit> sphereCastBox(const glm::vec3& halfExtents, float radius,
                                               const glm::vec3& origin, const glm::vec3& direction,
                                               float maxDistance);

  // Primitive dispatch for BoxShape, SphereShape and CapsuleShape; a mesh
  // never hits here (the world tests meshes through Bullet).
  static std::optional<LocalHit> ray(const ColliderShape& shape, const glm::vec3& origin,
                                     const glm::vec3& direction, float maxDistance);
  static std::optional<LocalHit> sphereCast(const ColliderShape& shape, float radius, const glm::vec3& origin,
                                            const glm::vec3& direction, float maxDistance);
  // The point of the shape (surface or inside) nearest to p; p itself when
  // p is inside. Meshes return p (callers test them otherwise).
  static glm::vec3 closestPoint(const ColliderShape& shape, const glm::vec3& p);

  // Capsule segment end points along the shape's axis.
  static void capsuleSegment(const CapsuleShape& capsule, glm::vec3& a, glm::vec3& b);
  static glm::vec3 closestPointOnSegment(const glm::vec3& a, const glm::vec3& b, const glm::vec3& p);
};

}  // namespace rw

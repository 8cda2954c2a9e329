#pragma once
// Ray, all-hits ray, sphere cast and sphere overlap over a PhysicsScene.
// Bullet's broadphase finds the candidates; boxes, spheres and capsules are
// then tested exactly by ShapeGeometry, triangle meshes by Bullet. Results
// never depend on memory layout: ties go to the lower owner, then the lower
// collider id.
#include <optional>
#include <vector>

#include "platform/physics/PhysicsScene.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/ShapeGeometry.h"

namespace rw {

struct QueryFilter {
  std::uint32_t layerMask = kDefaultQueryMask;
  QueryTriggers triggers = QueryTriggers::Ignore;
  BodyId ignoredBody;  // its colliders are passed over (a zombie looking out of its own body)
};

class SceneQueries {
 public:
  explicit SceneQueries(PhysicsScene& scene) : scene_(scene) {}

  std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                    QueryFilter filter) const;
  std::vector<RaycastHit> raycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                     QueryFilter filter) const;
  std::optional<RaycastHit> sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                       float maxDistance, QueryFilter filter) const;
  std::vector<OverlapHit> overlapSphere(const glm::vec3& centre, float radius, QueryFilter filter) const;

  // Distance from p to the nearest solid collider of the body (0 inside);
  // the distance to the body origin when it has none.
  float distanceToBody(BodyId body, const glm::vec3& p) const;

  // Hits sorted by distance, then owner, then collider id.
  static bool hitBefore(const RaycastHit& a, const RaycastHit& b);

 private:
  // Calls onHit for every accepted collider the ray (or the swept sphere,
  // radius > 0) meets within maxDistance.
  template <class OnHit>
  void sweep(const glm::vec3& origin, const glm::vec3& direction, float radius, float maxDistance,
             QueryFilter filter, OnHit&& onHit) const;
  std::optional<LocalHit> sweepMesh(const ColliderSlot& slot, const Pose& pose, const glm::vec3& origin,
                                    const glm::vec3& direction, float radius, float maxDistance) const;
  bool overlapsMesh(const ColliderSlot& slot, const Pose& pose, const glm::vec3& centre, float radius) const;
  bool accepts(const ColliderSlot& slot, QueryFilter filter) const;

  PhysicsScene& scene_;
};

}  // namespace rw

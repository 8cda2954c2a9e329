/*
 * Answers rays, sphere casts and overlaps in two stages: the broadphase names the objects whose
 * bounds may be met, then each accepted collider on them is tested by its exact shape. Rays and
 * sphere casts share sweep, where radius 0 means a ray; the callers differ only in keeping the
 * best hit or all of them. Meshes go to Bullet in world poses, while the other shapes are tested
 * in their own frame by ShapeGeometry. Bounds of moved objects are flushed before each broadphase
 * query, or candidates would be chosen by where things were.
 */
#include "platform/physics/SceneQueries.h"

#include "platform/physics/SceneBroadphase.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <glm/geometric.hpp>

#include "platform/physics/BulletMath.h"
#include "platform/physics/ShapeGeometry.h"

namespace rw {

namespace {

// Past this nothing is hit; it keeps float ray ends meaningful.
constexpr float kQueryReach = 1.0e6f;
// A sweep that starts touching a mesh reports fraction 0: that is an
// initial overlap, which sweeps skip.
constexpr float kStartTouch = 1e-6f;

// Feeds each object from a broadphase ray test to visit, which is held by reference and must
// outlive this. A hit does not shorten m_lambda_max, so farther objects are still visited, as
// raycastAll needs.
template <class Visit>
struct RayCandidates : btBroadphaseRayCallback {
  RayCandidates(const btVector3& from, const btVector3& to, Visit& visit) : visit_(visit) {
    btVector3 dir = to - from;
    dir.normalize();
    for (int i = 0; i < 3; ++i) {
      // A zero component gets a huge inverse instead of a division by zero. The sign picks which
      // side of a box the ray meets first on that axis.
      m_rayDirectionInverse[i] = dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    m_lambda_max = dir.dot(to - from);
  }
  bool process(const btBroadphaseProxy* proxy) override {
    visit_(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
  Visit& visit_;
};

template <class Visit>
struct BoxCandidates : btBroadphaseAabbCallback {
  explicit BoxCandidates(Visit& visit) : visit_(visit) {}
  bool process(const btBroadphaseProxy* proxy) override {
    visit_(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
  Visit& visit_;
};

// Returning the best fraction so far makes Bullet pass over triangles farther along. With no flags
// set, both sides of a triangle are hit and the normal faces the ray's start.
struct NearestTriangle : btTriangleRaycastCallback {
  NearestTriangle(const btVector3& from, const btVector3& to) : btTriangleRaycastCallback(from, to, kF_None) {}
  btScalar reportHit(const btVector3& hitNormalLocal, btScalar hitFraction, int, int) override {
    if (hitFraction < best) {
      best = hitFraction;
      normal = hitNormalLocal;
    }
    return best;
  }
  btScalar best = 1;
  btVector3 normal{0, 0, 0};
};

// Keeps the earliest contact of the sweep. A normal given in the object's frame is turned by that
// object's transform, so the object swept against must have its transform set.
struct NearestSweep : btCollisionWorld::ConvexResultCallback {
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    if (result.m_hitFraction < m_closestHitFraction) {
      m_closestHitFraction = result.m_hitFraction;
      normal = normalInWorldSpace ? result.m_hitNormalLocal
                                  : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
      hit = true;
    }
    return m_closestHitFraction;
  }
  bool hit = false;
  btVector3 normal{0, 0, 0};
};

struct AnyContact : btCollisionWorld::ContactResultCallback {
  btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper*, int, int, const btCollisionObjectWrapper*,
                           int, int) override {
    touched = true;
    return 0;
  }
  bool touched = false;
};

// Clips the segment [0, maxDistance] of a ray to a box; false when it misses.
bool clipToBox(const btVector3& boxMin, const btVector3& boxMax, const glm::vec3& origin, const glm::vec3& direction,
               float maxDistance, float& t0, float& t1) {
  // Starting from 0 and maxDistance keeps the result within the ray, even when it begins inside
  // the box. For a box from 4 to 6 on x, a ray from 0 along +x with maxDistance 10 gives t0 = 4
  // and t1 = 6.
  t0 = 0.0f;
  t1 = maxDistance;
  for (int axis = 0; axis < 3; ++axis) {
    const float o = origin[axis];
    const float d = direction[axis];
    // The ray hardly moves along this axis, so it can't enter or leave the box there: it is
    // between the two faces all the way or misses.
    if (std::abs(d) < 1e-12f) {
      if (o < boxMin[axis] || o > boxMax[axis]) return false;
      continue;
    }
    float a = (boxMin[axis] - o) / d;
    float b = (boxMax[axis] - o) / d;
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    if (t0 > t1) return false;
  }
  return true;
}

}  // namespace

// Owner and collider id settle equal distances, so the order in which the broadphase visits
// objects can't change the result.
bool SceneQueries::hitBefore(const RaycastHit& a, const RaycastHit& b) {
  if (a.distance != b.distance) return a.distance < b.distance;
  if (a.owner != b.owner) return a.owner < b.owner;
  return a.collider < b.collider;
}

bool SceneQueries::accepts(const ColliderSlot& slot, QueryFilter filter) const {
  if (!slot.enabled || !slot.inWorld) return false;
  if ((filter.layerMask & layerBit(slot.layer)) == 0) return false;
  // The first test matters: without it an unset ignoredBody would match a collider whose own body
  // id is unset.
  if (filter.ignoredBody && slot.body == filter.ignoredBody) return false;
  return !slot.isTrigger || filter.triggers == QueryTriggers::Collide;
}

// Casts against one mesh over only the part of the ray near its bounds, then converts the fraction
// back to a distance from origin. Fractions of the whole reach would be too coarse: near 1 a float
// steps by about 6e-8, which over 1e6 units is 0.06. The direction must have unit length.
std::optional<LocalHit> SceneQueries::sweepMesh(const ColliderSlot& slot, const Pose& pose, const glm::vec3& origin,
                                                const glm::vec3& direction, float radius, float maxDistance) const {
  const btTransform transform = toBt(pose);
  btVector3 boxMin, boxMax;
  slot.btShape->getAabb(transform, boxMin, boxMax);
  // The spare 0.01 keeps a triangle lying on the face of the bounds away from the ends of the
  // clipped segment, where a fraction of 1 would count as a miss.
  const btVector3 grow(radius + 0.01f, radius + 0.01f, radius + 0.01f);
  float t0, t1;
  if (!clipToBox(boxMin - grow, boxMax + grow, origin, direction, maxDistance, t0, t1)) return std::nullopt;
  const glm::vec3 from = origin + direction * t0;
  const glm::vec3 to = origin + direction * t1;
  if (radius <= 0.0f) {
    const btTransform toLocal = transform.inverse();
    NearestTriangle triangles(toLocal * toBt(from), toLocal * toBt(to));
    static_cast<btBvhTriangleMeshShape*>(slot.btShape.get())
        ->performRaycast(&triangles, triangles.m_from, triangles.m_to);
    if (triangles.best >= 1) return std::nullopt;
    // The transform has no scale, so a fraction found in the mesh's frame holds in the world too.
    // With t0 = 4, t1 = 6 and a fraction of 0.25 the distance is 4.5.
    return LocalHit{t0 + triangles.best * (t1 - t0), glm::normalize(toGlm(transform.getBasis() * triangles.normal))};
  }
  btSphereShape sphere(radius);
  // A temporary object that never joins the world; it only carries the shape and the transform
  // that NearestSweep reads.
  btCollisionObject object;
  object.setCollisionShape(slot.btShape.get());
  object.setWorldTransform(transform);
  NearestSweep result;
  const btTransform start(btQuaternion::getIdentity(), toBt(from));
  const btTransform end(btQuaternion::getIdentity(), toBt(to));
  btCollisionWorld::objectQuerySingle(&sphere, start, end, &object, slot.btShape.get(), transform, result, 0);
  if (!result.hit) return std::nullopt;
  const float distance = t0 + result.m_closestHitFraction * (t1 - t0);
  // Tests the distance, not the fraction: when the segment was clipped to start at t0 = 4,
  // fraction 0 is a real hit at 4 and must be kept.
  if (distance <= kStartTouch) return std::nullopt;
  return LocalHit{distance, glm::normalize(toGlm(result.normal))};
}

// Asks Bullet for contacts between two temporary objects, a sphere and the mesh at its pose; one
// reported contact point is enough.
bool SceneQueries::overlapsMesh(const ColliderSlot& slot, const Pose& pose, const glm::vec3& centre,
                                float radius) const {
  btSphereShape sphere(radius);
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(centre)));
  btCollisionObject mesh;
  mesh.setCollisionShape(slot.btShape.get());
  mesh.setWorldTransform(toBt(pose));
  AnyContact contact;
  scene_.world().contactPairTest(&probe, &mesh, contact);
  return contact.touched;
}

// Calls onHit in broadphase order, not by distance, so callers must sort or compare for
// themselves. The direction may have any length; distances are in world units.
template <class OnHit>
void SceneQueries::sweep(const glm::vec3& origin, const glm::vec3& direction, float radius, float maxDistance,
                         QueryFilter filter, OnHit&& onHit) const {
  const float length = glm::length(direction);
  // Written as negated comparisons so that NaN is turned away along with a zero direction and a
  // negative distance.
  if (!(length > 0.0f) || !(maxDistance >= 0.0f) || std::isnan(radius)) return;
  const glm::vec3 dir = direction / length;
  const float reach = std::min(maxDistance, kQueryReach);
  scene_.flushMovedAabbs();

  const auto accepted = [&](const ColliderSlot& slot) { return accepts(slot, filter); };
  auto visit = [&](const btCollisionObject* object) {
    // Drops the whole object by its layers before any collider is posed; accepts then checks each
    // collider's own layer.
    if (!scene_.onLayers(object, filter.layerMask)) return;
    scene_.forEachPosedCollider(object, accepted, [&](ColliderId id, const ColliderSlot& slot, const Pose& pose) {
      std::optional<LocalHit> hit;
      glm::vec3 normal;
      if (std::holds_alternative<MeshShape>(slot.shape)) {
        hit = sweepMesh(slot, pose, origin, dir, radius, reach);
        if (hit) normal = hit->normal;
      } else {
        // For a unit rotation the conjugate is the inverse. Moving the ray into the collider's
        // frame changes no lengths, so the distance needs no conversion and only the normal is
        // turned back.
        const glm::quat toLocal = glm::conjugate(pose.rotation);
        const glm::vec3 localOrigin = toLocal * (origin - pose.position);
        const glm::vec3 localDir = toLocal * dir;
        hit = radius > 0.0f ? ShapeGeometry::sphereCast(slot.shape, radius, localOrigin, localDir, reach)
                            : ShapeGeometry::ray(slot.shape, localOrigin, localDir, reach);
        if (hit) normal = pose.rotation * hit->normal;
      }
      if (!hit) return;
      RaycastHit result;
      result.distance = hit->distance;
      result.normal = normal;
      // At the hit, origin + dir * distance is the centre of the sphere; stepping back along the
      // normal gives the touched point. A sphere of radius 0.5 stopped at height 0.5 over a flat
      // floor gives height 0. For a ray the step is zero.
      result.point = origin + dir * hit->distance - normal * radius;
      result.collider = id;
      result.owner = slot.owner;
      // An id that no longer leads to a body is reported as empty.
      result.body = scene_.body(slot.body) ? slot.body : BodyId{};
      onHit(result);
    });
  };
  RayCandidates<decltype(visit)> candidates(toBt(origin), toBt(origin + dir * reach), visit);
  // The broadphase ray is widened by the radius, or objects that only the side of the sphere
  // touches would not become candidates.
  const btVector3 grow(radius, radius, radius);
  if (SceneBroadphase* tree = scene_.sceneBroadphase())
    tree->rayTestOnLayers(toBt(origin), toBt(origin + dir * reach), filter.layerMask, candidates, -grow, grow);
  else
    scene_.world().getBroadphase()->rayTest(toBt(origin), toBt(origin + dir * reach), candidates, -grow, grow);
}

std::optional<RaycastHit> SceneQueries::raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, QueryFilter filter) const {
  std::optional<RaycastHit> best;
  sweep(origin, direction, 0.0f, maxDistance, filter, [&](const RaycastHit& hit) {
    if (!best || hitBefore(hit, *best)) best = hit;
  });
  return best;
}

std::vector<RaycastHit> SceneQueries::raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                 float maxDistance, QueryFilter filter) const {
  std::vector<RaycastHit> hits;
  sweep(origin, direction, 0.0f, maxDistance, filter, [&](const RaycastHit& hit) { hits.push_back(hit); });
  std::sort(hits.begin(), hits.end(), hitBefore);
  return hits;
}

std::optional<RaycastHit> SceneQueries::sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                                   float maxDistance, QueryFilter filter) const {
  // A zero, negative or NaN radius becomes a plain ray.
  if (!(radius > 0.0f)) return raycast(origin, direction, maxDistance, filter);
  std::optional<RaycastHit> best;
  sweep(origin, direction, radius, maxDistance, filter, [&](const RaycastHit& hit) {
    if (!best || hitBefore(hit, *best)) best = hit;
  });
  return best;
}

std::vector<OverlapHit> SceneQueries::overlapSphere(const glm::vec3& centre, float radius, QueryFilter filter) const {
  std::vector<OverlapHit> hits;
  // Negative and NaN radii find nothing; 0 is allowed and tests a point.
  if (!(radius >= 0.0f)) return hits;
  scene_.flushMovedAabbs();
  const auto accepted = [&](const ColliderSlot& slot) { return accepts(slot, filter); };
  auto visit = [&](const btCollisionObject* object) {
    if (!scene_.onLayers(object, filter.layerMask)) return;
    scene_.forEachPosedCollider(object, accepted, [&](ColliderId id, const ColliderSlot& slot, const Pose& pose) {
      bool inside;
      if (std::holds_alternative<MeshShape>(slot.shape)) {
        inside = overlapsMesh(slot, pose, centre, radius);
      } else {
        const glm::vec3 local = glm::conjugate(pose.rotation) * (centre - pose.position);
        const glm::vec3 nearest = ShapeGeometry::closestPoint(slot.shape, local);
        // A centre inside the shape is its own nearest point, giving 0. Touching counts: for a box
        // reaching to x = 1, a centre at x = 1.5 with radius 0.5 gives 0.25 <= 0.25.
        inside = glm::dot(nearest - local, nearest - local) <= radius * radius;
      }
      if (inside) hits.push_back(OverlapHit{id, slot.owner, scene_.body(slot.body) ? slot.body : BodyId{}});
    });
  };
  BoxCandidates<decltype(visit)> candidates(visit);
  const btVector3 extent(radius, radius, radius);
  scene_.world().getBroadphase()->aabbTest(toBt(centre) - extent, toBt(centre) + extent, candidates);
  // Broadphase order depends on its tree, so the hits are put in an order of their own.
  std::sort(hits.begin(), hits.end(), [](const OverlapHit& a, const OverlapHit& b) {
    return a.owner != b.owner ? a.owner < b.owner : a.collider < b.collider;
  });
  return hits;
}

// An id without a body gives kInfiniteDistance. No QueryFilter applies here: the body's list of
// solids is taken as it stands.
float SceneQueries::distanceToBody(BodyId id, const glm::vec3& p) const {
  const BodySlot* body = scene_.body(id);
  if (!body) return kInfiniteDistance;
  if (body->solids.empty()) return glm::length(p - toGlm(body->rigid->getWorldTransform().getOrigin()));
  float best = kInfiniteDistance;
  for (const ColliderId c : body->solids) {
    const ColliderSlot& slot = scene_.colliders()[c.index];
    const Pose pose = scene_.colliderWorldPose(slot);
    const glm::vec3 local = glm::conjugate(pose.rotation) * (p - pose.position);
    best = std::min(best, glm::length(ShapeGeometry::closestPoint(slot.shape, local) - local));
  }
  return best;
}

}  // namespace rw

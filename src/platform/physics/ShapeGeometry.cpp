/*
 * Finds where a ray or a moving sphere first meets a box, sphere or capsule, in the shape's own
 * frame. A moving sphere is treated as a ray against the shape grown by its radius, so the
 * distance is how far the centre travels. Directions must have unit length, since the quadratics
 * leave out its square. A start inside or touching the shape gives no hit, and shapes other than
 * these three are never hit here.
 */
#include "platform/physics/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace rw {

namespace {

// Limit below which a direction counts as parallel, to avoid dividing by almost nothing.
constexpr float kParallel = 1e-12f;

bool insideBox(const glm::vec3& he, const glm::vec3& p) {
  return std::abs(p.x) <= he.x && std::abs(p.y) <= he.y && std::abs(p.z) <= he.z;
}

// On equal distances the earlier candidate stays.
void keepNearest(std::optional<LocalHit>& best, const std::optional<LocalHit>& candidate) {
  if (candidate && (!best || candidate->distance < best->distance)) best = candidate;
}

}  // namespace

// Narrows the ray to the stretch that lies between both faces on every axis. With half extents of
// 1, a ray from (-3, 0, 0) along +x enters at 2 and leaves at 4, so it hits at 2 with normal -x.
std::optional<LocalHit> ShapeGeometry::rayBox(const glm::vec3& he, const glm::vec3& origin,
                                              const glm::vec3& direction, float maxDistance) {
  if (insideBox(he, origin)) return std::nullopt;
  float tEnter = -std::numeric_limits<float>::infinity();
  float tExit = std::numeric_limits<float>::infinity();
  int enterAxis = -1;
  for (int axis = 0; axis < 3; ++axis) {
    const float o = origin[axis];
    const float d = direction[axis];
    if (std::abs(d) < kParallel) {
      if (std::abs(o) > he[axis]) return std::nullopt;
      continue;
    }
    const float inv = 1.0f / d;
    float t0 = (-he[axis] - o) * inv;
    float t1 = (he[axis] - o) * inv;
    if (t0 > t1) std::swap(t0, t1);
    // The axis entered last is the one whose face is really hit, so it decides the normal.
    if (t0 > tEnter) {
      tEnter = t0;
      enterAxis = axis;
    }
    tExit = std::min(tExit, t1);
    if (tEnter > tExit) return std::nullopt;
  }
  // A negative tEnter means the box lies behind the start.
  if (enterAxis < 0 || tEnter < 0.0f || tEnter > maxDistance) return std::nullopt;
  LocalHit hit;
  hit.distance = tEnter;
  hit.normal[enterAxis] = direction[enterAxis] > 0.0f ? -1.0f : 1.0f;
  return hit;
}

// Solves t * t + 2 * b * t + c = 0 and takes the smaller root, the entry. For radius 1 at the
// origin and a ray from (-3, 0, 0) along +x: c = 8, b = -3, h = 1, so t = 2.
std::optional<LocalHit> ShapeGeometry::raySphere(const glm::vec3& centre, float radius, const glm::vec3& origin,
                                                 const glm::vec3& direction, float maxDistance) {
  const glm::vec3 oc = origin - centre;
  const float c = glm::dot(oc, oc) - radius * radius;
  if (c <= 0.0f) return std::nullopt;
  const float b = glm::dot(oc, direction);
  if (b >= 0.0f) return std::nullopt;  // outside and moving away
  const float h = b * b - c;
  if (h < 0.0f) return std::nullopt;
  const float t = -b - std::sqrt(h);
  if (t < 0.0f || t > maxDistance) return std::nullopt;
  LocalHit hit;
  hit.distance = t;
  hit.normal = (oc + direction * t) / radius;
  return hit;
}

std::optional<LocalHit> ShapeGeometry::rayCapsule(const glm::vec3& a, const glm::vec3& b, float radius,
                                                  const glm::vec3& origin, const glm::vec3& direction,
                                                  float maxDistance) {
  // The start is checked against the whole capsule first. From inside the cylinder, the ray could
  // otherwise report entering an end sphere.
  const glm::vec3 nearest = closestPointOnSegment(a, b, origin);
  if (glm::dot(origin - nearest, origin - nearest) <= radius * radius) return std::nullopt;

  // Outside the capsule, the first entry is the nearest entry into one of
  // its convex pieces: the side of the cylinder or either end sphere.
  std::optional<LocalHit> best = raySphere(a, radius, origin, direction, maxDistance);
  keepNearest(best, raySphere(b, radius, origin, direction, maxDistance));

  const glm::vec3 ba = b - a;
  const float baba = glm::dot(ba, ba);
  // With both ends at one point the spheres already cover the shape.
  if (baba > 0.0f) {
    const glm::vec3 oa = origin - a;
    const float bard = glm::dot(ba, direction);
    const float baoa = glm::dot(ba, oa);
    const float rdoa = glm::dot(direction, oa);
    const float oaoa = glm::dot(oa, oa);
    // The cylinder's quadratic, multiplied by baba so the axis need not be normalized. For an axis
    // from (0, -1, 0) to (0, 1, 0), radius 0.5 and a ray from (-3, 0, 0) along +x: qa = 4, qb =
    // -12, qc = 35, h = 4, so t = 2.5.
    const float qa = baba - bard * bard;
    const float qb = baba * rdoa - baoa * bard;
    const float qc = baba * oaoa - baoa * baoa - radius * radius * baba;
    const float h = qb * qb - qa * qc;
    // qa / baba is the squared sine of the angle between ray and axis. A ray along the axis can
    // enter only through an end sphere.
    if (qa > kParallel * baba && h >= 0.0f) {
      const float t = (-qb - std::sqrt(h)) / qa;
      // Position along the axis, also scaled by baba: 0 at a and baba at b. Beyond these the
      // infinite cylinder is hit outside the capsule, and the end spheres decide.
      const float y = baoa + t * bard;
      if (t >= 0.0f && t <= maxDistance && y > 0.0f && y < baba) {
        const glm::vec3 p = origin + direction * t;
        const glm::vec3 axisPoint = a + ba * (y / baba);
        keepNearest(best, LocalHit{t, glm::normalize(p - axisPoint)});
      }
    }
  }
  return best;
}

std::optional<LocalHit> ShapeGeometry::sphereCastBox(const glm::vec3& he, float radius, const glm::vec3& origin,
                                                     const glm::vec3& direction, float maxDistance) {
  // As for the capsule, the start is checked against the whole rounded box, because each piece
  // alone would miss a start inside another piece.
  const glm::vec3 nearest = glm::clamp(origin, -he, he);
  if (glm::dot(origin - nearest, origin - nearest) <= radius * radius) return std::nullopt;

  // The box grown by the radius is the union of three slabs (the box grown
  // along one axis) and twelve edge capsules.
  std::optional<LocalHit> best;
  // These carry the flat faces: half extents of 1 and radius 0.5 give 1.5 on one axis and 1 on the
  // others.
  for (int axis = 0; axis < 3; ++axis) {
    glm::vec3 slab = he;
    slab[axis] += radius;
    keepNearest(best, rayBox(slab, origin, direction, maxDistance));
  }
  for (int axis = 0; axis < 3; ++axis) {
    const int u = (axis + 1) % 3;
    const int v = (axis + 2) % 3;
    // The two bits choose the signs on the other two axes, giving the four edges along this axis.
    // The capsules' ends also round the box's corners.
    for (int corner = 0; corner < 4; ++corner) {
      glm::vec3 a(0.0f);
      a[u] = (corner & 1) ? he[u] : -he[u];
      a[v] = (corner & 2) ? he[v] : -he[v];
      glm::vec3 b = a;
      a[axis] = -he[axis];
      b[axis] = he[axis];
      keepNearest(best, rayCapsule(a, b, radius, origin, direction, maxDistance));
    }
  }
  return best;
}

void ShapeGeometry::capsuleSegment(const CapsuleShape& capsule, glm::vec3& a, glm::vec3& b) {
  // The height includes both caps: height 2 and radius 0.5 give a segment from -0.5 to 0.5. A
  // capsule no taller than its diameter becomes a sphere.
  const float half = std::max(0.0f, capsule.height * 0.5f - capsule.radius);
  a = glm::vec3(0.0f);
  b = glm::vec3(0.0f);
  const int axis = static_cast<int>(capsule.axis);
  a[axis] = -half;
  b[axis] = half;
}

glm::vec3 ShapeGeometry::closestPointOnSegment(const glm::vec3& a, const glm::vec3& b, const glm::vec3& p) {
  const glm::vec3 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  // A segment of no length would divide by zero below.
  if (len2 <= 0.0f) return a;
  const float t = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
  return a + ab * t;
}

std::optional<LocalHit> ShapeGeometry::ray(const ColliderShape& shape, const glm::vec3& origin,
                                           const glm::vec3& direction, float maxDistance) {
  if (const auto* box = std::get_if<BoxShape>(&shape)) return rayBox(box->halfExtents, origin, direction, maxDistance);
  if (const auto* sphere = std::get_if<SphereShape>(&shape))
    return raySphere(glm::vec3(0.0f), sphere->radius, origin, direction, maxDistance);
  if (const auto* capsule = std::get_if<CapsuleShape>(&shape)) {
    glm::vec3 a, b;
    capsuleSegment(*capsule, a, b);
    return rayCapsule(a, b, capsule->radius, origin, direction, maxDistance);
  }
  return std::nullopt;
}

std::optional<LocalHit> ShapeGeometry::sphereCast(const ColliderShape& shape, float radius, const glm::vec3& origin,
                                                  const glm::vec3& direction, float maxDistance) {
  if (const auto* box = std::get_if<BoxShape>(&shape))
    return sphereCastBox(box->halfExtents, radius, origin, direction, maxDistance);
  // A sphere of radius 0.5 moving towards one of radius 1 touches it when the centres are 1.5
  // apart.
  if (const auto* sphere = std::get_if<SphereShape>(&shape))
    return raySphere(glm::vec3(0.0f), sphere->radius + radius, origin, direction, maxDistance);
  if (const auto* capsule = std::get_if<CapsuleShape>(&shape)) {
    glm::vec3 a, b;
    capsuleSegment(*capsule, a, b);
    return rayCapsule(a, b, capsule->radius + radius, origin, direction, maxDistance);
  }
  return std::nullopt;
}

// A point inside is returned unchanged, so its distance to the shape comes out as 0.
glm::vec3 ShapeGeometry::closestPoint(const ColliderShape& shape, const glm::vec3& p) {
  if (const auto* box = std::get_if<BoxShape>(&shape)) return glm::clamp(p, -box->halfExtents, box->halfExtents);
  if (const auto* sphere = std::get_if<SphereShape>(&shape)) {
    const float len = glm::length(p);
    // The centre, where len is 0, takes the first branch and never reaches the division.
    return len <= sphere->radius ? p : p * (sphere->radius / len);
  }
  if (const auto* capsule = std::get_if<CapsuleShape>(&shape)) {
    glm::vec3 a, b;
    capsuleSegment(*capsule, a, b);
    const glm::vec3 axisPoint = closestPointOnSegment(a, b, p);
    const glm::vec3 out = p - axisPoint;
    const float len = glm::length(out);
    return len <= capsule->radius ? p : axisPoint + out * (capsule->radius / len);
  }
  return p;
}

}  // namespace rw

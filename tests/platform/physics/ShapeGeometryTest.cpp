/*
 * Checks the pure shape maths without a physics world: rays, sphere sweeps against a box, and
 * closest points. Shapes sit at the origin in their own frame, so each expected distance and
 * normal follows from the sizes alone. Rays and sweeps that begin inside or overlapping a shape
 * report no hit.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/physics/ShapeGeometry.h"

namespace rw {
namespace {

struct RayCase {
  const char* name;
  ColliderShape shape;
  glm::vec3 origin;
  glm::vec3 direction;
  float maxDistance;
  bool hits;
  float distance;
  glm::vec3 normal;
};

TEST(ShapeGeometry, RaysAgainstPrimitives) {
  // The height of 3 includes both caps: half of it less the radius gives 1.5 - 0.5 = 1 for the
  // segment's end, and the tip is at 1.5. A ray from y = 5 thus travels 3.5, and the start at y =
  // 1.2 is inside the top cap.
  const CapsuleShape capsuleY{0.5f, 3.0f, CapsuleAxis::Y};  // segment y in [-1, 1]
  const CapsuleShape capsuleX{0.5f, 3.0f, CapsuleAxis::X};
  const RayCase cases[] = {
      {"box face", BoxShape{{1, 2, 3}}, {-5, 0, 0}, {1, 0, 0}, 100, true, 4, {-1, 0, 0}},
      {"box top", BoxShape{{1, 2, 3}}, {0, 5, 0}, {0, -1, 0}, 100, true, 3, {0, 1, 0}},
      {"box beyond max distance", BoxShape{{1, 2, 3}}, {-5, 0, 0}, {1, 0, 0}, 3.9f, false, 0, {}},
      {"box behind origin", BoxShape{{1, 2, 3}}, {5, 0, 0}, {1, 0, 0}, 100, false, 0, {}},
      {"box missed beside", BoxShape{{1, 2, 3}}, {-5, 2.5f, 0}, {1, 0, 0}, 100, false, 0, {}},
      {"box from inside", BoxShape{{1, 2, 3}}, {0, 0, 0}, {1, 0, 0}, 100, false, 0, {}},
      {"sphere", SphereShape{2}, {0, 0, -10}, {0, 0, 1}, 100, true, 8, {0, 0, -1}},
      {"sphere from inside", SphereShape{2}, {0, 0, 1}, {0, 0, 1}, 100, false, 0, {}},
      {"sphere grazed past", SphereShape{2}, {2.1f, 0, -10}, {0, 0, 1}, 100, false, 0, {}},
      {"capsule side", capsuleY, {-5, 0.5f, 0}, {1, 0, 0}, 100, true, 4.5f, {-1, 0, 0}},
      {"capsule top cap", capsuleY, {0, 5, 0}, {0, -1, 0}, 100, true, 3.5f, {0, 1, 0}},
      {"capsule down its axis from below", capsuleY, {0, -5, 0}, {0, 1, 0}, 100, true, 3.5f, {0, -1, 0}},
      {"capsule from inside", capsuleY, {0, 1.2f, 0}, {1, 0, 0}, 100, false, 0, {}},
      {"capsule along x", capsuleX, {5, 0, 0}, {-1, 0, 0}, 100, true, 3.5f, {1, 0, 0}},
  };
  for (const RayCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The direction is normalised so that the distance comes out in world units.
    const auto hit = ShapeGeometry::ray(c.shape, c.origin, glm::normalize(c.direction), c.maxDistance);
    ASSERT_EQ(hit.has_value(), c.hits);
    // An expected miss ends here, so the distance and normal in such rows are only fillers.
    if (!hit) continue;
    EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
    EXPECT_NEAR(glm::length(hit->normal - c.normal), 0.0f, 1e-4f);
  }
}

TEST(ShapeGeometry, SphereSweepAgainstBoxFaceEdgeAndCorner) {
  const glm::vec3 he(1.0f);
  // Face: the sphere's centre stops one radius short of the face.
  auto face = ShapeGeometry::sphereCastBox(he, 0.5f, {-5, 0, 0}, {1, 0, 0}, 100);
  ASSERT_TRUE(face);
  EXPECT_NEAR(face->distance, 3.5f, 1e-4f);
  EXPECT_NEAR(face->normal.x, -1.0f, 1e-4f);
  // Edge: passing 0.3 beside the edge at x = -1, y = 1, the sphere touches
  // it when its centre is 0.4 short of the edge along the sweep.
  auto edge = ShapeGeometry::sphereCastBox(he, 0.5f, {-5, 1.3f, 0}, {1, 0, 0}, 100);
  ASSERT_TRUE(edge);
  EXPECT_NEAR(edge->distance, 5.0f - 1.0f - 0.4f, 1e-4f);
  // At contact the centre is at (-1.4, 1.3) and the edge at (-1, 1). The difference (-0.4, 0.3)
  // divided by the radius 0.5 gives this normal.
  EXPECT_NEAR(glm::length(edge->normal - glm::vec3(-0.8f, 0.6f, 0.0f)), 0.0f, 1e-4f);
  // Corner, along the diagonal.
  const glm::vec3 diagonal = glm::normalize(glm::vec3(1.0f));
  auto corner = ShapeGeometry::sphereCastBox(he, 0.5f, -diagonal * 10.0f, diagonal, 100);
  ASSERT_TRUE(corner);
  // The corner of the unit half-extent box lies sqrt(3), about 1.732, from the origin, so the
  // centre travels 10 - 1.732 - 0.5, about 7.768.
  EXPECT_NEAR(corner->distance, 10.0f - std::sqrt(3.0f) - 0.5f, 1e-4f);
  // Misses just past the rounded edge, and starts overlapping: no hit.
  EXPECT_FALSE(ShapeGeometry::sphereCastBox(he, 0.5f, {-5, 1.51f, 0}, {1, 0, 0}, 100));
  // The centre starts 0.4 from the face, less than the radius, so the sphere already overlaps the
  // box.
  EXPECT_FALSE(ShapeGeometry::sphereCastBox(he, 0.5f, {-1.4f, 0, 0}, {1, 0, 0}, 100));
}

TEST(ShapeGeometry, ClosestPoints) {
  // Each axis is clamped on its own: 3 becomes 1, 0.5 stays, -4 becomes -1. A point inside the
  // box, as on the next line, comes back unchanged rather than being pushed to the surface.
  EXPECT_EQ(ShapeGeometry::closestPoint(BoxShape{{1, 1, 1}}, {3, 0.5f, -4}), glm::vec3(1, 0.5f, -1));
  EXPECT_EQ(ShapeGeometry::closestPoint(BoxShape{{1, 1, 1}}, {0.2f, 0.5f, -0.4f}), glm::vec3(0.2f, 0.5f, -0.4f));
  const glm::vec3 onSphere = ShapeGeometry::closestPoint(SphereShape{2}, {0, 6, 0});
  EXPECT_NEAR(glm::length(onSphere - glm::vec3(0, 2, 0)), 0.0f, 1e-5f);
  const glm::vec3 onCapsule = ShapeGeometry::closestPoint(CapsuleShape{0.5f, 3.0f, CapsuleAxis::Y}, {0, 4, 0});
  EXPECT_NEAR(glm::length(onCapsule - glm::vec3(0, 1.5f, 0)), 0.0f, 1e-5f);
}

}  // namespace
}  // namespace rw

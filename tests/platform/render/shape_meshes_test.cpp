// The shapes levels are built from fill the unit box and face outwards;
// custom triangles become a flat-shaded mesh.
#include <gtest/gtest.h>

#include "platform/render/ShapeMeshes.h"

namespace rw {
namespace {

TEST(ShapeMeshes, ClosedShapesFillTheUnitBoxAndFaceOutwards) {
  struct Case {
    const char* name;
    MeshHandle mesh;
    float height;  // along y
  };
  const Case cases[] = {
      {"box", ShapeMeshes::box(), 1},
      {"sphere", ShapeMeshes::sphere(), 1},
      {"cylinder", ShapeMeshes::cylinder(), 1},
      {"capsule", ShapeMeshes::capsule(30), 3},
      {"short capsule is a sphere", ShapeMeshes::capsule(4), 1},
  };
  for (const Case& c : cases) {
    const Mesh& m = *c.mesh;
    ASSERT_EQ(m.indices.size() % 3, 0u) << c.name;
    EXPECT_NEAR(m.boundsMin.x, -0.5f, 1e-3f) << c.name;
    EXPECT_NEAR(m.boundsMax.z, 0.5f, 1e-3f) << c.name;
    EXPECT_NEAR(m.boundsMax.y - m.boundsMin.y, c.height, 1e-3f) << c.name;
    // Every triangle winds counter-clockwise seen from outside: its
    // geometric normal agrees with the normals of its corners and points
    // away from the centre.
    int wrong = 0;
    for (std::size_t t = 0; t < m.indices.size(); t += 3) {
      const MeshVertex& a = m.vertices[m.indices[t]];
      const Vec3 b = m.vertices[m.indices[t + 1]].position, d = m.vertices[m.indices[t + 2]].position;
      const Vec3 n = glm::cross(b - a.position, d - a.position);
      if (glm::length(n) < 1e-9f) continue;  // the poles of a sphere
      const Vec3 centre = (a.position + b + d) / 3.0f;
      wrong += glm::dot(n, a.normal) <= 0 || glm::dot(n, centre) <= 0;
    }
    EXPECT_EQ(wrong, 0) << c.name;
  }
  EXPECT_EQ(ShapeMeshes::box(), ShapeMeshes::box()) << "made once and shared";
}

TEST(ShapeMeshes, CustomTrianglesGetFlatNormalsAndBadIndicesAreDropped) {
  MeshData data;
  data.vertices = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
  data.indices = {0, 1, 2, 0, 1, 7};
  const Mesh m = ShapeMeshes::fromTriangles(data);
  ASSERT_EQ(m.triangleCount(), 1u);
  EXPECT_NEAR(m.vertices[0].normal.y, 1, 1e-6f);  // (0,0,1) x (1,0,0) = +Y
}

}  // namespace
}  // namespace rw

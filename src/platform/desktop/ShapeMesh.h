#pragma once
// The geometry of the simple shapes, made on the CPU once and drawn scaled.
// Every shape fills the unit box [-0.5, 0.5]^3 (the plane lies at y = 0 and
// faces +Y), so a renderer's `size` is its scale. Triangles wind counter-
// clockwise seen from outside, normals point outwards.
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Renderers.h"

namespace rw {

struct ShapeMesh {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<unsigned> indices;

  static ShapeMesh box();
  static ShapeMesh plane();
  static ShapeMesh sphere(int slices = 24, int stacks = 16);
  static ShapeMesh cylinder(int slices = 24);
  // A capsule `height` tall (caps included) and one unit across; a height
  // under one is a sphere.
  static ShapeMesh capsule(float height, int slices = 24, int capStacks = 8);
  // Custom triangles with flat normals (each triangle gets its own corners).
  // Indices past the vertex list drop their triangle.
  static ShapeMesh fromTriangles(const MeshData& data);

  std::size_t triangleCount() const { return indices.size() / 3; }
};

}  // namespace rw

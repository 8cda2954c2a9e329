#pragma once
// The meshes of the simple shapes levels are built from, made once per
// process and shared, and custom triangles turned into a Mesh.
//
// Every shape fills the unit box [-0.5, 0.5]^3 (the plane lies at y = 0 and
// faces +Y), so a renderer's `size` is its scale. Triangles wind counter-
// clockwise seen from outside, normals point outwards; each face of a box and
// the side of a round shape runs its texture coordinates over 0..1.
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace rw {

class ShapeMeshes {
 public:
  static constexpr float kCapsuleStep = 0.1f;  // capsule proportions come in steps of this

  static MeshHandle box();
  static MeshHandle plane();
  static MeshHandle sphere();
  static MeshHandle cylinder();
  // A capsule `steps * kCapsuleStep` tall (caps included) and one unit
  // across; under ten steps it is a sphere.
  static MeshHandle capsule(int steps);
  // The capsule proportion a shape of this size is drawn with.
  static int capsuleSteps(const Vec3& size);

  // Custom triangles with flat normals (each triangle gets its own corners).
  // Indices past the vertex list drop their triangle.
  static Mesh fromTriangles(const MeshData& data, std::string name = "Custom");
};

}  // namespace rw

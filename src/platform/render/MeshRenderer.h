#pragma once
// Meshes with a shared material: the simple shapes levels are built from,
// custom triangle meshes, and the skinned meshes of characters.
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Renderer.h"

namespace rw {

// The simple shapes levels are built from; `Custom` meshes carry triangles.
enum class RenderShape { Box, Sphere, Capsule, Cylinder, Plane, Custom };

struct MeshData {
  std::vector<Vec3> vertices;
  std::vector<unsigned> indices;  // triangles
};

class MeshRenderer final : public Renderer {
 public:
  RenderShape shape = RenderShape::Box;
  Vec3 size{1, 1, 1};  // the shape's extents in local units
  MeshData mesh;       // for Custom
};

class SkinnedMeshRenderer final : public Renderer {
 public:
  RenderShape shape = RenderShape::Capsule;
  Vec3 size{0.6f, 1.8f, 0.6f};
};

}  // namespace rw

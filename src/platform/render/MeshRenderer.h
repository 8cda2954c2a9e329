#pragma once
// Meshes with a shared material: the simple shapes levels are built from,
// custom triangle meshes, and the skinned meshes of characters.
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/render/RigidModel.h"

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
  // A shared generated mesh; when set it is drawn in place of `shape`, in
  // the object's local units (`size` does not apply).
  MeshHandle asset;

  void onEnable() override;
  void onDisable() override;
};

class SkinnedMeshRenderer final : public Renderer {
 public:
  // Without a model: a stand-in shape of `size`, standing on the origin.
  RenderShape shape = RenderShape::Capsule;
  Vec3 size{0.6f, 1.8f, 0.6f};

  // With a model: its parts ride `bonePose`, one matrix per bone in the
  // object's local frame, written by the animation every frame (missing
  // entries draw at the rest frame, identity). A bone whose bit is set in
  // `hiddenBones` is not drawn, nor anything on it (a head shot off).
  RigidModelHandle model;
  std::vector<glm::mat4> bonePose;
  std::uint64_t hiddenBones = 0;

  void onEnable() override;
  void onDisable() override;
};

}  // namespace rw

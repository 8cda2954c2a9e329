#pragma once
// Mesh renderers for code that also speaks physics. The physics module has a
// collider shape named like the mesh shape enumeration of MeshRenderer.h, so
// a file cannot see both; this header names no shape and still finds mesh
// renderers, compares their materials and adds them to templates.
#include "platform/core/Math.h"
#include "platform/render/Material.h"

namespace rw {

class MeshRenderer;
class Renderer;
class SceneObject;
class SkinnedMeshRenderer;

class MeshRendererAccess {
 public:
  // The object's own renderer when it has one (null when that renderer is not
  // a mesh renderer); else the first mesh renderer below it; else the own
  // mesh renderer of the nearest parent that has one.
  static MeshRenderer* find(SceneObject& object);
  // Null for no renderer or no material.
  static Material sharedMaterial(const MeshRenderer* renderer);
  static Renderer* asRenderer(MeshRenderer* renderer);
  static Renderer* asRenderer(SkinnedMeshRenderer* renderer);
  static SkinnedMeshRenderer* skinned(SceneObject& object);

  // Template builders.
  static MeshRenderer& addBox(SceneObject& object, const Vec3& size, Material material);
  static MeshRenderer& addSphere(SceneObject& object, float diameter, Material material);
  static MeshRenderer& addCylinder(SceneObject& object, const Vec3& size, Material material);
  static SkinnedMeshRenderer& addSkinned(SceneObject& object, const Vec3& size, Material material);
};

}  // namespace rw

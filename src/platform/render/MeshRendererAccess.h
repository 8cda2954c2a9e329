#pragma once
// Small helpers around mesh renderers: find the renderer a hit object is
// drawn with, compare shared materials, and add primitive meshes to
// templates without spelling out the shape each time.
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

  // Template builders.
  static MeshRenderer& addBox(SceneObject& object, const Vec3& size, Material material);
  static MeshRenderer& addSphere(SceneObject& object, float diameter, Material material);
  static MeshRenderer& addCylinder(SceneObject& object, const Vec3& size, Material material);
  static SkinnedMeshRenderer& addSkinned(SceneObject& object, const Vec3& size, Material material);
};

}  // namespace rw

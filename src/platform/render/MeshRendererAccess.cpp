/*
 * Finds the mesh renderer that stands for an object, and gives objects primitive or skinned
 * meshes. The lookup tries the object, then what is below it, then its parents, and stops at the
 * first answer. The box, sphere and cylinder builders share one helper; the skinned one fills its
 * own component and sets no shape.
 */
#include "platform/render/MeshRendererAccess.h"

#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"

namespace rw {

namespace {

MeshRenderer& addMesh(SceneObject& object, RenderShape shape, const Vec3& size, Material material) {
  MeshRenderer& r = object.addComponent<MeshRenderer>();
  r.shape = shape;
  r.size = size;
  r.setMaterial(std::move(material));
  return r;
}

}  // namespace

MeshRenderer* MeshRendererAccess::find(SceneObject& object) {
  // The return hangs on a renderer being there, not on the cast, so a null cast ends the search
  // too.
  if (Renderer* own = object.getComponent<Renderer>()) return dynamic_cast<MeshRenderer*>(own);
  if (MeshRenderer* below = object.getComponentInChildren<MeshRenderer>()) return below;
  for (Transform* up = object.transform().parent(); up; up = up->parent())
    if (MeshRenderer* r = up->sceneObject().getComponent<MeshRenderer>()) return r;
  return nullptr;
}

Material MeshRendererAccess::sharedMaterial(const MeshRenderer* renderer) {
  return renderer ? renderer->material() : nullptr;
}

// The conversion to the base needs the full classes, which the header only declares.
Renderer* MeshRendererAccess::asRenderer(MeshRenderer* renderer) { return renderer; }
Renderer* MeshRendererAccess::asRenderer(SkinnedMeshRenderer* renderer) { return renderer; }

MeshRenderer& MeshRendererAccess::addBox(SceneObject& object, const Vec3& size, Material material) {
  return addMesh(object, RenderShape::Box, size, std::move(material));
}

MeshRenderer& MeshRendererAccess::addSphere(SceneObject& object, float diameter, Material material) {
  // One number for all three axes: diameter 0.5 gives size (0.5, 0.5, 0.5).
  return addMesh(object, RenderShape::Sphere, Vec3(diameter), std::move(material));
}

MeshRenderer& MeshRendererAccess::addCylinder(SceneObject& object, const Vec3& size, Material material) {
  return addMesh(object, RenderShape::Cylinder, size, std::move(material));
}

SkinnedMeshRenderer& MeshRendererAccess::addSkinned(SceneObject& object, const Vec3& size, Material material) {
  SkinnedMeshRenderer& r = object.addComponent<SkinnedMeshRenderer>();
  r.size = size;
  r.setMaterial(std::move(material));
  return r;
}

}  // namespace rw

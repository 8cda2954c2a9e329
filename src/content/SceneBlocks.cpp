/*
 * Builds the plain pieces of a scene: a material with roughness and metal filled in, and a named
 * box object that wears a material and has a collider.
 */
#include "content/SceneBlocks.h"

#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRendererAccess.h"

namespace rw::content {

Material surface(std::string name, Color color, float roughness, float metallic) {
  Material m = makeMaterial(std::move(name), color);
  m->roughness = roughness;
  m->metallic = metallic;
  return m;
}

SceneObject& solidBlock(World& world, Transform* parent, const std::string& name, Vec3 centre, Vec3 size,
                        const Material& material) {
  SceneObject& o = world.createObject(name, parent);
  o.transform().setPosition(centre);
  MeshRendererAccess::addBox(o, size, material);
  // The same size as the drawn box, so what is seen and what blocks agree.
  o.addComponent<BoxCollider>().setSize(size);
  return o;
}

}  // namespace rw::content

/*
 * Applies the stored materials and the ground tag at each enabling, passing over any renderer or
 * ground whose reference is empty.
 */
#include "content/levels/ShellSkin.h"

#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"

namespace rw::content {

void ShellSkin::onEnable() {
  for (const Skin& s : skins)
    if (MeshRenderer* r = s.renderer.get()) r->setMaterial(s.material);
  if (SceneObject* g = ground.get()) g->setTag(groundTag);
}

}  // namespace rw::content

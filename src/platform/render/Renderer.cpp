/*
 * Gives a renderer its own copy of its first material, made once and then reused.
 */
#include "platform/render/Renderer.h"

namespace rw {

Material Renderer::instanceMaterial() {
  if (instanced_ && !materials.empty() && materials.front()) return materials.front();
  Material own = materials.empty() || !materials.front() ? makeMaterial("Default")
                                                          : std::make_shared<MaterialData>(*materials.front());
  setMaterial(own);
  // Must follow setMaterial(), which clears it.
  instanced_ = true;
  return own;
}

}  // namespace rw

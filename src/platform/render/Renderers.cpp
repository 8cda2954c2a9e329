/*
 * Makes per-renderer material copies, times the play of effects and looks up the main camera.
 */
#include "platform/render/Renderers.h"

#include "platform/core/World.h"

namespace rw {

Material Renderer::instanceMaterial() {
  if (instanced_ && !materials.empty() && materials.front()) return materials.front();
  Material own = materials.empty() || !materials.front() ? makeMaterial("Default")
                                                          : std::make_shared<MaterialData>(*materials.front());
  setMaterial(own);
  // Set last because setMaterial() resets it; otherwise each call would copy again.
  instanced_ = true;
  return own;
}

void ParticleEffect::play() {
  playing_ = true;
  elapsed_ = 0;
  ++plays_;
}

void ParticleEffect::update() {
  // A looping effect has no end to time, so its clock stays still.
  if (!playing_ || loop) return;
  elapsed_ += world().time().deltaTime();
  if (elapsed_ >= duration) playing_ = false;
}

Camera* Camera::main(World& world) {
  for (SceneObject* o : world.findAllWithTag("MainCamera"))
    if (Camera* c = o->getComponent<Camera>(); c && c->isActiveAndEnabled()) return c;
  return nullptr;
}

}  // namespace rw

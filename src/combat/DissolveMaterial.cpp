#include "combat/DissolveMaterial.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Renderers.h"

namespace rw {

void DissolveMaterial::start() {
  if (auto* skinned = sceneObject().getComponent<SkinnedMeshRenderer>()) rend = Ref<Renderer>(skinned);
  applyProgress();
}

float DissolveMaterial::progress() const {
  // No maximum set: nothing to dissolve against, so keep the mesh whole
  // rather than hand the shader a division by zero.
  return maxDissolve != 0 ? minDissolve / maxDissolve : 0;
}

void DissolveMaterial::applyProgress() {
  if (Renderer* r = rend.get()) r->instanceMaterial()->setFloat("_Progress", progress());
}

void DissolveMaterial::_dissolveMaterial() { startRoutine(dissolveStep()); }

Routine DissolveMaterial::dissolveStep() {
  // The chain runs until the zombie's object is destroyed.
  for (;;) {
    co_await waitSeconds(0.5);
    minDissolve -= 5;
    applyProgress();
  }
}

}  // namespace rw

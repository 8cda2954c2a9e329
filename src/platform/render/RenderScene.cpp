#include "platform/render/RenderScene.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"

namespace rw {

RenderScene& RenderScene::of(World& world) { return world.getOrProvide<RenderScene>(); }

RenderScene* RenderScene::find(World& world) { return world.tryGet<RenderScene>(); }

void RenderScene::add(MeshRenderer& r) { meshes_.add(r); }
void RenderScene::remove(MeshRenderer& r) { meshes_.remove(r); }
void RenderScene::add(SkinnedMeshRenderer& r) { skinned_.add(r); }
void RenderScene::remove(SkinnedMeshRenderer& r) { skinned_.remove(r); }
void RenderScene::add(LineRenderer& r) { lines_.add(r); }
void RenderScene::remove(LineRenderer& r) { lines_.remove(r); }
void RenderScene::add(ParticleEffect& p) { particles_.add(p); }
void RenderScene::remove(ParticleEffect& p) { particles_.remove(p); }
void RenderScene::add(Light& l) { lights_.add(l); }
void RenderScene::remove(Light& l) { lights_.remove(l); }
void RenderScene::add(Camera& c) { cameras_.add(c); }
void RenderScene::remove(Camera& c) { cameras_.remove(c); }
void RenderScene::add(Environment& e) {
  remove(e);
  environments_.push_back(&e);
}
void RenderScene::remove(Environment& e) {
  environments_.erase(std::remove(environments_.begin(), environments_.end(), &e), environments_.end());
}

Camera* RenderScene::mainCamera() const {
  Camera* best = nullptr;
  for (Camera* c : cameras_.items()) {
    const SceneObject& o = c->sceneObject();
    if (!o.compareTag("MainCamera")) continue;
    if (!best || o.serial() < best->sceneObject().serial()) best = c;
  }
  return best;
}

}  // namespace rw

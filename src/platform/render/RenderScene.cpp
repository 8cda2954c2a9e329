/*
 * Keeps the lists of what is drawn, plus short-lived flashes and tracers. Most components go
 * through a RenderList, which makes leaving cheap but does not keep order; environments sit in a
 * plain vector because their order decides which one counts. Flashes and tracers have no owner to
 * remove them, so each add and each read drops those whose time is up.
 */
#include "platform/render/RenderScene.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Decal.h"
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
void RenderScene::add(Decal& d) { decals_.add(d); }
void RenderScene::remove(Decal& d) { decals_.remove(d); }

float LightFlash::left(double now) const {
  // A flash of 0.1 s read 0.025 s after its start has 0.75 left; one whose start is still ahead
  // gives 0.
  const double t = (now - start) / double(seconds);
  return t >= 1 || t < 0 ? 0.0f : float(1 - t);
}

// Not clamped: a time outside the streak's life gives a value below 0 or above 1.
float Tracer::progress(double now) const { return float((now - start) / double(seconds)); }

void RenderScene::addFlash(const LightFlash& flash) {
  // Called for its clearing alone, with the new flash's start taken as the present time.
  flashes(flash.start);
  flashes_.push_back(flash);
}

void RenderScene::addTracer(const Tracer& tracer) {
  tracers(tracer.start);
  tracers_.push_back(tracer);
}

const std::vector<LightFlash>& RenderScene::flashes(double now) {
  flashes_.erase(std::remove_if(flashes_.begin(), flashes_.end(), [now](const LightFlash& f) { return now - f.start >= f.seconds; }),
                 flashes_.end());
  // The reference is to the live list, so a later add or read may change what it holds.
  return flashes_;
}

const std::vector<Tracer>& RenderScene::tracers(double now) {
  tracers_.erase(std::remove_if(tracers_.begin(), tracers_.end(), [now](const Tracer& t) { return now - t.start >= t.seconds; }),
                 tracers_.end());
  return tracers_;
}

void RenderScene::add(Environment& e) {
  // Enabling again moves an environment to the back, where environment() looks, and keeps it from
  // being listed twice.
  remove(e);
  environments_.push_back(&e);
}
void RenderScene::remove(Environment& e) {
  // Erasing in order lets the one enabled before it take over when the last leaves.
  environments_.erase(std::remove(environments_.begin(), environments_.end(), &e), environments_.end());
}

Camera* RenderScene::mainCamera() const {
  Camera* best = nullptr;
  for (Camera* c : cameras_.items()) {
    const SceneObject& o = c->sceneObject();
    if (!o.compareTag("MainCamera")) continue;
    // List order shifts as cameras leave, so serials decide: of 12 and 40, 12 wins wherever it
    // sits.
    if (!best || o.serial() < best->sceneObject().serial()) best = c;
  }
  return best;
}

}  // namespace rw

#pragma once
// What is drawn this frame, kept as the scene changes rather than found by
// walking it: every mesh, skinned mesh, line, particle effect, light and
// camera joins its list when it is enabled on an active object and leaves
// when it is disabled or destroyed, as colliders join physics. A backend
// reads these lists; their cost is what is drawn, not how many objects the
// scene holds. Headless the lists are kept all the same (tests read them).
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/RenderList.h"

namespace rw {

class World;
class Camera;
class Decal;
class Environment;
class Light;
class LineRenderer;
class MeshRenderer;
class ParticleEffect;
class SkinnedMeshRenderer;

// A light that flashes and fades, and a tracer's streak (see Flashes.h).
struct LightFlash {
  Vec3 position{0};
  Color color = Color::white();
  float intensity = 1;
  float range = 6;
  double start = 0;  // game time
  float seconds = 0.1f;
  // How much of it is left at game time `now`: 1 at the start, 0 at the end.
  float left(double now) const;
};
struct Tracer {
  Vec3 from{0}, to{0};
  Color color = Color::white();
  float width = 0.03f;
  double start = 0;
  float seconds = 0.06f;
  float progress(double now) const;  // 0 at the muzzle .. 1 at the far end
};

class RenderScene {
 public:
  // The World's render scene, made on first use.
  static RenderScene& of(World& world);
  // Null when nothing has joined yet (used on the way out, so a World being
  // torn down does not make one).
  static RenderScene* find(World& world);

  const std::vector<MeshRenderer*>& meshes() const { return meshes_.items(); }
  const std::vector<SkinnedMeshRenderer*>& skinned() const { return skinned_.items(); }
  const std::vector<LineRenderer*>& lines() const { return lines_.items(); }
  const std::vector<ParticleEffect*>& particles() const { return particles_.items(); }
  const std::vector<Light*>& lights() const { return lights_.items(); }
  const std::vector<Camera*>& cameras() const { return cameras_.items(); }
  const std::vector<Decal*>& decals() const { return decals_.items(); }

  // Adding also lets go of those that are over, so a run without a renderer
  // (headless) keeps only what is still going.
  void addFlash(const LightFlash& flash);
  void addTracer(const Tracer& tracer);
  // Those still going at game time `now` (the ones that are over go).
  const std::vector<LightFlash>& flashes(double now);
  const std::vector<Tracer>& tracers(double now);
  // Flashes and tracers held, over or not (what memory they take).
  std::size_t momentsHeld() const { return flashes_.size() + tracers_.size(); }

  // The level's look: the Environment enabled last, if any.
  Environment* environment() const { return environments_.empty() ? nullptr : environments_.back(); }

  // The camera the game looks through: of the enabled cameras on objects
  // tagged "MainCamera", the one whose object was made first.
  Camera* mainCamera() const;

  void add(MeshRenderer& r);
  void remove(MeshRenderer& r);
  void add(SkinnedMeshRenderer& r);
  void remove(SkinnedMeshRenderer& r);
  void add(LineRenderer& r);
  void remove(LineRenderer& r);
  void add(ParticleEffect& p);
  void remove(ParticleEffect& p);
  void add(Light& l);
  void remove(Light& l);
  void add(Camera& c);
  void remove(Camera& c);
  void add(Decal& d);
  void remove(Decal& d);
  void add(Environment& e);
  void remove(Environment& e);

 private:
  RenderList<MeshRenderer> meshes_;
  RenderList<SkinnedMeshRenderer> skinned_;
  RenderList<LineRenderer> lines_;
  RenderList<ParticleEffect> particles_;
  RenderList<Light> lights_;
  RenderList<Camera> cameras_;
  RenderList<Decal> decals_;
  std::vector<Environment*> environments_;  // in the order they were enabled
  std::vector<LightFlash> flashes_;
  std::vector<Tracer> tracers_;
};

// Joins and leaves for a component of a kind the render scene lists.
template <class T>
void joinRenderScene(T& component) {
  RenderScene::of(component.world()).add(component);
}
template <class T>
void leaveRenderScene(T& component) {
  if (RenderScene* scene = RenderScene::find(component.world())) scene->remove(component);
}

}  // namespace rw

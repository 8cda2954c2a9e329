#pragma once
// What is drawn this frame, kept as the scene changes rather than found by
// walking it: every mesh, skinned mesh, line, particle effect, light and
// camera joins its list when it is enabled on an active object and leaves
// when it is disabled or destroyed, as colliders join physics. A backend
// reads these lists; their cost is what is drawn, not how many objects the
// scene holds. Headless the lists are kept all the same (tests read them).
#include <vector>

#include "platform/render/RenderList.h"

namespace rw {

class World;
class Camera;
class Environment;
class Light;
class LineRenderer;
class MeshRenderer;
class ParticleEffect;
class SkinnedMeshRenderer;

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
  void add(Environment& e);
  void remove(Environment& e);

 private:
  RenderList<MeshRenderer> meshes_;
  RenderList<SkinnedMeshRenderer> skinned_;
  RenderList<LineRenderer> lines_;
  RenderList<ParticleEffect> particles_;
  RenderList<Light> lights_;
  RenderList<Camera> cameras_;
  std::vector<Environment*> environments_;  // in the order they were enabled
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

#pragma once
// The loaded level's navigation: built from the level's static geometry when
// the level loads, stepped on the fixed physics step, dropped when the scene
// goes. Zombie brains reach it through LevelNavigation::of(world).
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/FrameSystem.h"
#include "platform/navigation/NavMeshSettings.h"
#include "platform/navigation/Navigation.h"

namespace rw {

class SceneObject;
struct NavGeometry;

class LevelNavigation final : public FrameSystem {
 public:
  static LevelNavigation& of(World& world);

  // Builds the navmesh from every box and plane MeshRenderer under `root`
  // (rotated boxes included). Returns false, with the reason logged, when
  // nothing walkable comes of it.
  bool build(const SceneObject& root, const NavMeshSettings& settings = {});
  // Uses the given navigation instead (tests, levels without a navmesh).
  void use(std::unique_ptr<Navigation> navigation) { navigation_ = std::move(navigation); }

  Navigation* navigation() { return navigation_.get(); }
  bool ready() const { return navigation_ != nullptr; }
  double lastBuildMilliseconds() const { return buildMs_; }

  static NavGeometry gather(const SceneObject& root);

  int order() const override { return -10; }  // before the physics step
  void fixedStep(World&, float dt) override;
  void sceneUnloading(World&) override { navigation_.reset(); }

 private:
  std::unique_ptr<Navigation> navigation_;
  double buildMs_ = 0;
};

// Put on a level's static geometry root: builds the level's navmesh when the
// level wakes.
class NavMeshSurface final : public Component {
 public:
  NavMeshSettings settings;
  void awake() override;
};

}  // namespace rw

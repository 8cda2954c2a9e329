#pragma once
// The loaded level's navigation: built from the level's static geometry when
// the level loads, stepped on the fixed physics step, dropped when the scene
// goes. Zombie brains reach it through LevelNavigation::of(world).
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FrameSystem.h"
#include "platform/core/Ref.h"
#include "platform/navigation/NavMeshSettings.h"
#include "platform/navigation/Navigation.h"

namespace rw {

class SceneObject;

class LevelNavigation final : public FrameSystem {
 public:
  static LevelNavigation& of(World& world);

  // Builds the navmesh from every box and plane MeshRenderer under the
  // roots (rotated boxes included), with every NavMeshLink under them; a
  // renderer that draws a generated mesh counts as the box of that mesh's
  // bounds. Returns false, with the reason logged
  // under `levelName`, when nothing walkable comes of it.
  bool build(const std::vector<const SceneObject*>& roots, const std::string& levelName,
             const NavMeshSettings& settings = {});
  bool build(const SceneObject& root, const NavMeshSettings& settings = {});
  // Uses the given navigation instead (tests, levels without a navmesh).
  void use(std::unique_ptr<Navigation> navigation) { navigation_ = std::move(navigation); }

  Navigation* navigation() { return navigation_.get(); }
  bool ready() const { return navigation_ != nullptr; }
  double lastBuildMilliseconds() const { return buildMs_; }

  int order() const override { return -10; }  // before the physics step
  void fixedStep(World&, float dt) override;
  void sceneUnloading(World&) override { navigation_.reset(); }

 private:
  std::unique_ptr<Navigation> navigation_;
  double buildMs_ = 0;
};

// A way up or down that the ground does not give (a ladder, a ledge to
// climb), from this object's position to `end`'s: a navmesh built from
// geometry that holds it lets agents take it. Both ends stand on the ground
// they join.
class NavMeshLink final : public Component {
 public:
  Ref<Transform> end;
  float radius = 0.6f;  // how far from each end the ground may be
  bool bothWays = true;
};

// Put on a level's static geometry root: builds the level's navmesh when the
// level wakes. With `sources` set it builds from those roots instead, for a
// level whose static pieces sit beside things that do not belong in it.
class NavMeshSurface final : public Component {
 public:
  // A level is built in tiles of this many cells a side (about 13 units),
  // the tiles side by side on the machine's cores: the level loads in a
  // fraction of the time one tile over the whole arena takes.
  static constexpr int kLevelTileCells = 64;

  std::vector<Ref<SceneObject>> sources;
  NavMeshSettings settings = tiledSettings();
  void awake() override;

 private:
  static NavMeshSettings tiledSettings() {
    NavMeshSettings s;
    s.tileSize = kLevelTileCells;
    return s;
  }
};

}  // namespace rw

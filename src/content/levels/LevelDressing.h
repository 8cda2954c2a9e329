#pragma once
// Dresses a level as the place its look names: its sky, sun and fog, the
// shell's floor and walls in the place's materials, its cover made over into
// crates, skips, pillars and walls, buildings beyond the walls, props along
// them, lamps and fires, turning fans and signs, and marks on the ground.
// Everything goes under the level's root, so it is switched on with it; what
// is in the way is added to the level's navmesh.
//
// A level is dressed when it first wakes, so the scene builds only the
// dressing of the level that is played (the scene holds all of them).
#include "content/levels/LevelLayout.h"
#include "content/levels/LevelLook.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {
class SceneObject;
class World;
}  // namespace rw

namespace rw::content {

// Puts the dresser on a level's root; `seed` keeps two levels of one place
// apart (their numbers serve).
void dressLevel(World& world, SceneObject& level, SceneObject& shell, const ArenaLayout& layout, const LevelLook& look,
                int seed);

class LevelDresser final : public Component {
 public:
  Ref<SceneObject> shell;
  ArenaLayout layout;
  LevelLook look;
  int seed = 0;
  // Before the level's navmesh is built (its object wakes after the root's).
  void awake() override;
};

}  // namespace rw::content

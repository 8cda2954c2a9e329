/*
 * Fills the scene manager by passing it to the menu, level and sandbox registration functions in
 * turn.
 */
#include "content/BuildTable.h"

#include "content/levels/LevelScenes.h"
#include "content/menus/MenuScenes.h"
#include "content/sandbox/SandboxScene.h"

namespace rw::content {

void registerBuildTable(SceneManager& scenes) {
  registerMenuScenes(scenes);
  registerLevelScenes(scenes);
  registerSandboxScene(scenes);
}

}  // namespace rw::content

#include "content/BuildTable.h"

#include "content/levels/LevelScenes.h"
#include "content/menus/MenuScenes.h"

namespace rw::content {

void registerBuildTable(SceneManager& scenes) {
  registerMenuScenes(scenes);
  registerLevelScenes(scenes);
}

}  // namespace rw::content

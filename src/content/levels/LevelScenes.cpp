#include "content/levels/LevelScenes.h"

#include "platform/scene/SceneManager.h"

namespace rw::content {

void registerLevelScenes(SceneManager&) {}

}  // namespace rw::content

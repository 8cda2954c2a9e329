#include "content/menus/MenuScenes.h"

#include "platform/scene/SceneManager.h"

namespace rw::content {

void registerMenuScenes(SceneManager&) {}

}  // namespace rw::content

/*
 * Runs the wait as a coroutine begun in start(), then asks the scene manager for the level.
 */
#include "menus/Loading.h"

#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"

namespace rw {

void Loading::start() { startRoutine(loadingGame()); }

Routine Loading::loadingGame() {
  co_await waitSeconds(kWaitSeconds);
  world().scenes().loadScene(kLevelSceneIndex);
}

}  // namespace rw

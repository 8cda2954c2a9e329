#include "menus/SplashScene.h"

#include <climits>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/ProgressStore.h"
#include "platform/ui/Graphic.h"

namespace rw {

void SplashScene::start() {
  sceneToLoad = "MainMenu";
  if (SceneObject* bar = world().find("ProgressBar")) progressBar = Ref<Image>(bar->getComponent<Image>());
  if (!progressBar) Log::warning("SplashScene: no ProgressBar image in the scene");

  ProgressStore& store = world().get<ProgressStore>();
  if (store.hasKey("appStartedNumber")) {
    const int previous = store.getInt("appStartedNumber", 0);
    // A counter at the 32-bit limit stays there instead of wrapping negative.
    appStartedNumber = previous == INT_MAX ? INT_MAX : previous + 1;
  } else {
    appStartedNumber = 1;
  }
  store.setInt("appStartedNumber", appStartedNumber);
  LoadScene();
}

void SplashScene::LoadFirstScene() { world().scenes().loadScene(sceneToLoad); }

void SplashScene::LoadScene() { startRoutine(loadSceneSteps()); }

Routine SplashScene::loadSceneSteps() {
  while (true) {
    if (progress >= 1) {
      world().scenes().loadScene(sceneToLoad);
      co_return;
    }
    ++steps_;
    progress = kStep * static_cast<float>(steps_);
    if (progressBar) progressBar->setFillAmount(progress);
    co_await waitSeconds(kStep);
  }
}

}  // namespace rw

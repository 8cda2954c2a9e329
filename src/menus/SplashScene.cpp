/*
 * Stores the start count first, then hands the rest to a routine that redraws the bar and waits on
 * each pass until the fill reaches 1. A missing bar only logs a warning, and the main menu still
 * opens.
 */
#include "menus/SplashScene.h"


#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/ProgressStore.h"
#include "platform/ui/Graphic.h"
#include "services/CashMath.h"

namespace rw {

void SplashScene::start() {
  sceneToLoad = "MainMenu";
  if (SceneObject* bar = world().find("ProgressBar")) progressBar = Ref<Image>(bar->getComponent<Image>());
  if (!progressBar) Log::warning("SplashScene: no ProgressBar image in the scene");

  ProgressStore& store = world().get<ProgressStore>();
  if (store.hasKey("appStartedNumber")) {
    appStartedNumber = saturatingAdd(store.getInt("appStartedNumber", 0), 1);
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
    // The test comes before the step, so the full bar is waited on once: pass 500 draws 1 and pass
    // 501 opens the scene.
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

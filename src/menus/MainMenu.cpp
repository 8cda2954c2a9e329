#include "menus/MainMenu.h"

#include <string>

#include "level/GameMode.h"
#include "menus/UIManager.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/TouchInput.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/store/ProgressStore.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace rw {

Ref<MainMenu> MainMenu::GlobalRefrence;

MainMenu* MainMenu::instance() { return findCached(GlobalRefrence); }

void MainMenu::start() { TouchInput::of(world()).setCursorLocked(false); }

void MainMenu::offerInterstitial() {
  // Never waits: the advert goes up over the menu and the menu goes on.
  AdNetwork& ads = AdNetwork::of(world());
  if (ads.isInterstitialReady()) ads.showInterstitial();
}

void MainMenu::SelectMode() {
  offerInterstitial();
  SceneObject* pressed = EventSystem::of(world()).selected();
  if (!pressed) return;  // no button behind the call: nothing to name the mode after
  world().get<ProgressStore>().setString("Mode", pressed->name());
  Log::info("CurrentMode" + pressed->name());
}

void MainMenu::levels(int index) {
  world().get<ProgressStore>().setInt("level", index);
  // A menu without the main panels (the trainer's) has no level texts.
  if (UIManager* ui = UIManager::instance()) ui->showLevelTexts(index);
}

void MainMenu::SetSceneLoad(int index) {
  offerInterstitial();
  switch (storedMode(world())) {
    case GameMode::Mission:
      SceneIndex = index + 1;
      Log::info("SceneIndex" + std::to_string(SceneIndex));
      break;
    case GameMode::Survival:
      SceneIndex = index + 1;
      Log::info("SceneIndex11" + std::to_string(SceneIndex));
      break;
    case GameMode::None:
      break;
  }
}

void MainMenu::SceneLoad_() {
  LoadSceneByWait();
  Log::info("SceneLoad" + std::to_string(SceneIndex));
}

void MainMenu::LoadSceneByWait() { startRoutine(loadSceneByWaitSteps()); }

Routine MainMenu::loadSceneByWaitSteps() {
  co_await waitSeconds(1);
  // The index at this moment: a SetSceneLoad during the wait still counts.
  world().scenes().loadScene(SceneIndex);
}

void MainMenu::OnClickAction() {
  world().requestQuit();
  Log::info("<b><color=red>Quit requested: the application is closing</color></b>");
}

}  // namespace rw

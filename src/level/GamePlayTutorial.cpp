/*
 * Hides tutorial panels and arrows and stores each step taken. CheckButton clears the first pair
 * on "next1" and the second on "next2"; once the second is stored, CheckPlayerPref clears them
 * all.
 */
#include "level/GamePlayTutorial.h"

#include "level/GameManager.h"
#include "platform/core/World.h"
#include "platform/store/ProgressStore.h"

namespace rw {
namespace {
void hide(const std::vector<Ref<SceneObject>>& list, std::size_t index) {
  // Short lists and unset entries are passed over.
  if (index < list.size() && list[index]) list[index]->setActive(false);
}
}  // namespace

void GamePlayTutorial::CheckPlayerPref() {
  if (world().get<ProgressStore>().getString("NextLevel2") != "Click") return;
  for (std::size_t i = 0; i < BlackPanels.size(); ++i) hide(BlackPanels, i);
  for (std::size_t i = 0; i < Arrows.size(); ++i) hide(Arrows, i);
  if (GameManager* gm = GameManager::instance()) {
    // Entry 0, whose button levelfail switches, stays.
    hide(gm->SkipLevel, 1);
    hide(gm->SkipLevel, 2);
  }
}

void GamePlayTutorial::CheckButton(const std::string& name) {
  ProgressStore& store = world().get<ProgressStore>();
  // A stored key makes later presses do nothing.
  if (name == "next1" && !store.hasKey("NextLevel1")) {
    store.setString("NextLevel1", "Click");
    for (std::size_t i : {0u, 1u}) {
      hide(BlackPanels, i);
      hide(Arrows, i);
    }
  }
  if (name == "next2" && !store.hasKey("NextLevel2")) {
    store.setString("NextLevel2", "Click");
    for (std::size_t i : {2u, 3u}) {
      hide(BlackPanels, i);
      hide(Arrows, i);
    }
  }
}

}  // namespace rw

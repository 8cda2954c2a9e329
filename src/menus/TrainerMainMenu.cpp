/*
 * Works out the whole guide afresh from the progress store's keys each time CheckStatus runs, so
 * whoever changes a key must call it again to see the effect. The five steps are tested in order
 * and independently, and a later one may override the panel or group an earlier one set. Only the
 * presence of a key counts, not its value.
 */
#include "menus/TrainerMainMenu.h"

#include "menus/ButtonPress.h"
#include "menus/MenuManager.h"
#include "platform/core/World.h"
#include "platform/store/ProgressStore.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace rw {

Ref<TrainerMainMenu> TrainerMainMenu::GlobalRefrence;

TrainerMainMenu* TrainerMainMenu::Instance() { return findCached(GlobalRefrence); }

namespace {
void showGroup(const std::vector<Ref<SceneObject>>& group, bool on) {
  for (const auto& object : group)
    if (object) object->setActive(on);
}
Button* entry(const std::vector<Ref<Button>>& buttons, std::size_t i) {
  return i < buttons.size() ? buttons[i].get() : nullptr;
}
void press(Button* button) {
  if (button) runClickAction(*button);
}
}  // namespace

void TrainerMainMenu::start() {
  if (!world().get<ProgressStore>().hasKey("TrainingDone")) {
    CheckStatus();
    return;
  }
  showGroup(ObjectsToEnable_01, false);
  showGroup(ObjectsToEnable_02, false);
  showGroup(ObjectsToEnable_03, false);
  showGroup(ObjectsToEnable_04, false);
  showGroup(Generic_Missions_05, false);
}

void TrainerMainMenu::CheckStatus() {
  ProgressStore& store = world().get<ProgressStore>();
  MenuManager* menu = MenuManager::Instance();
  const bool firstTimeDone = store.hasKey("FirstTimeDone");

  // 1. First visit.
  showGroup(ObjectsToEnable_01, Show_01 && !firstTimeDone);

  // 2. The gun-buying step: the M4's button is pressed for the player.
  if (Show_02 && firstTimeDone && !store.hasKey("SecondTimeDone")) {
    showGroup(ObjectsToEnable_02, true);
    press(entry(Guns, 6));
  } else {
    showGroup(ObjectsToEnable_02, false);
  }

  // 3. The challenge-mode step locks the mission button.
  if (store.hasKey("PlayChallengeMode")) {
    showGroup(ObjectsToEnable_03, true);
    if (menu) menu->EnablePanel(1);
    if (MissionButton) MissionButton->interactable = false;
    if (BgImage) BgImage->color = DisbaleColor;
    // Step 5 runs later and has the last word on this group: with both keys stored, it ends up
    // shown and panel 2 is asked for after panel 1.
    showGroup(Generic_Missions_05, false);
  } else {
    showGroup(ObjectsToEnable_03, false);
    if (MissionButton) MissionButton->interactable = true;
    if (BgImage) BgImage->color = Color::white();
  }

  // 4. The sniper step: only the sniper's button is usable, and pressed.
  if (store.hasKey("BuySniper")) {
    showGroup(ObjectsToEnable_04, true);
    if (menu) menu->EnablePanel(7);
    for (const auto& gun : Guns)
      if (gun) gun->interactable = false;
    if (Button* sniper = entry(Guns, 3)) {
      sniper->interactable = true;
      press(sniper);
    }
    if (WeaponModels) WeaponModels->setActive(true);
  } else {
    showGroup(ObjectsToEnable_04, false);
  }

  // 5. The generic missions.
  if (store.hasKey("ShowGeneric")) {
    if (menu) {
      menu->EnablePanel(2);
      menu->SetManualActivePanel(2);
    }
    showGroup(Generic_Missions_05, true);
  } else {
    showGroup(Generic_Missions_05, false);
  }
}

void TrainerMainMenu::GunBought() {
  // Stored before CheckStatus runs, otherwise step 2 would still hold and press its button again.
  world().get<ProgressStore>().setInt("SecondTimeDone", 1);
  CheckStatus();
}

}  // namespace rw

/*
 * Runs the menu from two separate pieces of state: which panel object is active, and
 * CurrentActivePanel, the depth that Back counts down. EnablePanels changes only the first, so
 * code that opens a panel must also move the counter through PanelIncreament or
 * SetManualpanelActive if Back is to follow. awake picks the opening panel and sets up the level
 * grid from the progress store; start then fills in the cash and the scroll position.
 */
#include "menus/UIManager.h"

#include <algorithm>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/store/ProgressStore.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace rw {

Ref<UIManager> UIManager::GlobalRefrence;

UIManager* UIManager::instance() { return findCached(GlobalRefrence); }

namespace {
void setInteractable(const Ref<SceneObject>& object, bool on) {
  if (!object) return;
  if (Button* b = object->getComponent<Button>()) b->interactable = on;
}
}  // namespace

void UIManager::awake() {
  // The desktop and headless builds have no screen sleep to configure: the
  // device's own setting applies as it is.
  audio = Ref<AudioSource>(sceneObject().getComponent<AudioSource>());
  CurrentActivePanel = 0;
  ProgressStore& store = world().get<ProgressStore>();
  if (store.hasKey("LevelSelection")) {
    // A level asked to come back to the level selection: once only.
    EnablePanels(2);
    // Depth 1 with panel 2 showing means the next Back opens panel 0.
    ++CurrentActivePanel;
    store.deleteKey("LevelSelection");
  } else {
    EnablePanels(0);
  }
  CheckValuess();
}

void UIManager::start() {
  showCash();
  const int level = world().get<ProgressStore>().getInt("level", 1);
  // Without a stored level, 1 is used; a level outside the table leaves the scrollbar where it is.
  if (scrolbar && level >= 0 && static_cast<std::size_t>(level) < levelsvalue.size())
    scrolbar->setValue(levelsvalue[static_cast<std::size_t>(level)]);
}

void UIManager::showCash() {
  if (RewardText) RewardText->text = std::to_string(world().get<ProgressStore>().getInt("TotalCash", 0));
}

void UIManager::EnablePanels(int index) {
  // Checked before anything is hidden, so a bad index keeps the current panel on screen.
  if (index < 0 || static_cast<std::size_t>(index) >= Refrences.size()) {
    Log::warning("UIManager: there is no panel " + std::to_string(index));
    return;
  }
  for (const auto& panel : Refrences) showObject(panel, false);
  showObject(Refrences[static_cast<std::size_t>(index)], true);
}

void UIManager::PanelIncreament() { ++CurrentActivePanel; }

void UIManager::SetManualpanelActive(int index) { CurrentActivePanel = index; }

void UIManager::Back() {
  // From the first panel the menu offers its exit panel; it never quits by
  // itself (quitting is a button there).
  if (CurrentActivePanel <= 0) {
    // The counter is left alone here, so pressing Back again shows the same panel; from 2 it would
    // drop to 1 and open panel 1.
    EnablePanels(7);
    return;
  }
  --CurrentActivePanel;
  EnablePanels(CurrentActivePanel);
}

void UIManager::CheckValuess() {
  if (world().get<ProgressStore>().hasKey("LevelUnlock")) return;
  // Everything is closed first because lockLevels only ever opens entries.
  EnableLevelsText(0);
  EnableLevelsButton(0);
  lockLevels();
}

void UIManager::EnableLevelsText(int) {
  for (const auto& label : LevelsText) showObject(label, false);
}

void UIManager::EnableLevelsButton(int) {
  for (const auto& lock : LevelsLock) setInteractable(lock, false);
}

void UIManager::openEntry(std::size_t j) {
  if (j < LevelsText.size()) showObject(LevelsText[j], true);
  if (j < LevelsLock.size()) setInteractable(LevelsLock[j], true);
}

void UIManager::lockLevels() {
  ProgressStore& store = world().get<ProgressStore>();
  if (store.hasKey("LevelUnlock")) {
    UnlockAllLevels();
    return;
  }
  const std::size_t entries = std::max(LevelsText.size(), LevelsLock.size());
  for (std::size_t j = 0; j < entries; ++j) {
    const int unlocked = store.getInt("UnlockLevels", 0);
    // With 3 stored, entries 0, 1 and 2 open and the loop stops at j = 3. The test for a negative
    // value comes before the cast, which would turn -1 into a huge count and open everything.
    if (unlocked < 0 || j >= static_cast<std::size_t>(unlocked)) break;
    openEntry(j);
  }
}

void UIManager::UnlockAllLevels() {
  // The stored key makes later CheckValuess calls return before they lock anything.
  world().get<ProgressStore>().setString("LevelUnlock", "Unlock");
  for (const auto& label : LevelsText) showObject(label, true);
  for (const auto& lock : LevelsLock) setInteractable(lock, true);
}

void UIManager::textChange() { showLevelTexts(levelIndex); }

void UIManager::showLevelTexts(int level) {
  const auto i = static_cast<std::size_t>(level);
  if (level < 0 || i >= Grenadetext.size()) return;
  if (Grenade) Grenade->text = Grenadetext[i];
  if (i >= Cashtext.size()) return;
  if (Cash) Cash->text = Cashtext[i];
}

void UIManager::OnClick() {
  if (audio && ClickSound) audio->playOneShot(ClickSound);
}

void UIManager::OnClick2() {
  if (audio && ClickSound2) audio->playOneShot(ClickSound2);
}

void UIManager::DisableLevelsBtn() {
  if (AllLevelUnlock) AllLevelUnlock->sceneObject().setActive(false);
}

void UIManager::DisableWeaponBtn() {
  if (AllWeaponUnlock) AllWeaponUnlock->sceneObject().setActive(false);
}

}  // namespace rw

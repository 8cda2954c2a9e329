/*
 * Switches between panels and turns a pressed level button into a scene load. EnablePanel()
 * changes only what is visible, while CurrentActivePanel is the depth that Back() counts down;
 * PanelIncrement() and SetManualActivePanel() move that depth without showing anything.
 * SetLevelInfo() keeps the level that SelectLevel() later stores and loads, so it has to run
 * first.
 */
#include "menus/MenuManager.h"

#include <charconv>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/TouchInput.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/Tweener.h"
#include "platform/store/ProgressStore.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"

namespace rw {

Ref<MenuManager> MenuManager::GlobalRefrence;

MenuManager* MenuManager::Instance() { return findCached(GlobalRefrence); }

void MenuManager::awake() {
  // Every panel motion the scene sets up from now on eases in and out.
  Tweener::of(world()).setDefaultEase(Ease::InOutExpo);
  CurrentActivePanel = 0;
  EnablePanel(0);
  if (LockLevel) LevelStatus();
}

void MenuManager::update() {
  // The held state, not the press: a key held for several frames goes back
  // one panel per frame.
  if (!TouchInput::of(world()).getKey("Escape")) return;
  if (Weapons) Weapons->setActive(false);
  Back();
}

void MenuManager::EnablePanel(int index) {
  // Checked before anything is hidden, so a bad index leaves the present panel showing.
  if (index < 0 || static_cast<std::size_t>(index) >= Refrences.size()) {
    Log::warning("MenuManager: there is no panel " + std::to_string(index));
    return;
  }
  for (const auto& panel : Refrences)
    if (panel) panel->setActive(false);
  if (const auto& panel = Refrences[static_cast<std::size_t>(index)]) panel->setActive(true);
}

// Only the presence of the key counts, not its value: entry 2 is open when "Level2" exists. An
// empty entry is skipped without shifting the numbers of the rest.
void MenuManager::LevelStatus() {
  ProgressStore& store = world().get<ProgressStore>();
  for (std::size_t i = 0; i < Levels.size(); ++i) {
    if (!Levels[i]) continue;
    if (Button* b = Levels[i]->getComponent<Button>()) b->interactable = store.hasKey("Level" + std::to_string(i));
  }
}

void MenuManager::Back() {
  // From depth 2 this shows panel 1; at depth 0 there is nothing to go back to.
  if (CurrentActivePanel <= 0) {
    world().requestQuit();
    Log::info("Application Quit");
    return;
  }
  --CurrentActivePanel;
  EnablePanel(CurrentActivePanel);
}

void MenuManager::PanelIncrement() { ++CurrentActivePanel; }

void MenuManager::SetManualActivePanel(int index) { CurrentActivePanel = index; }

void MenuManager::SetLevelInfo() {
  SceneObject* pressed = EventSystem::of(world()).selected();
  if (!pressed) return;
  const std::string& name = pressed->name();
  int level = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), level);
  // A button whose name is not a whole decimal number changes nothing.
  if (error != std::errc() || end != name.data() + name.size()) return;
  CurrentSelectedLevel = level;
  Log::info("Current Selected Level Is : " + std::to_string(level));
  ++CurrentActivePanel;
  EnablePanel(3);
}

// Levels 3, 4 and 5 share build index 3; other numbers pass through, so 6 opens 6.
int MenuManager::sceneForLevel(int level) { return level >= 3 && level <= 5 ? 3 : level; }

void MenuManager::SelectLevel() {
  // The build index cannot tell levels 3 to 5 apart, but this stored number can.
  world().get<ProgressStore>().setInt("CurrentLevel", CurrentSelectedLevel);
  world().scenes().loadSceneAsync(sceneForLevel(CurrentSelectedLevel));
  EnablePanel(5);
}

}  // namespace rw

// The trainer menu's panel set: the back key's held state, the level read
// from a button's name and the level confirmation's scene.
#include "MenuFixture.h"
#include "menus/MenuManager.h"
#include "platform/input/TouchInput.h"
#include "platform/sdk/Tweener.h"

namespace rw::test {
namespace {

// Drives MenuManager on a small hand-made scene and reads the outcome back from panel visibility,
// its public fields, the store, the log and the scene list. build() makes a root with eight
// panels, a weapons object and four level buttons, and leaves the component in menu, which is null
// until then, so it comes before any other use of the fixture. The tests then step frames, click
// buttons or call the menu directly.
class MenuManagerTest : public MenuTest {
 protected:
  MenuManager& build(bool lockLevel = false) {
    World::BuildScope scope(world());
    SceneObject& root = object("Menu");
    menu = &root.addComponent<MenuManager>();
    menu->Refrences = objects("Panel", 8, &root);
    menu->Weapons = object("Weapons");
    for (int i = 0; i < 4; ++i) menu->Levels.emplace_back(button("LevelButton" + std::to_string(i), &root).sceneObject());
    menu->LockLevel = lockLevel;
    return *menu;
  }
  // Gives the lowest active index, or -1 when no panel is on. A second active panel behind it goes
  // unseen, which is why the creation test also compares the whole pattern.
  int panelShown() const {
    for (std::size_t i = 0; i < menu->Refrences.size(); ++i)
      if (menu->Refrences[i]->activeSelf()) return static_cast<int>(i);
    return -1;
  }
  MenuManager* menu = nullptr;
};

TEST_F(MenuManagerTest, CreationShowsTheFirstPanelAndSetsTheDefaultEase) {
  build();
  EXPECT_EQ(panelShown(), 0);
  EXPECT_EQ(pattern(menu->Refrences), "10000000");
  EXPECT_EQ(menu->CurrentActivePanel, 0);
  EXPECT_EQ(Tweener::of(world()).defaultEase(), Ease::InOutExpo);
}

TEST_F(MenuManagerTest, HeldBackKeyGoesBackOnePanelPerFrameThenQuits) {
  build();
  tw.frames(1);
  menu->EnablePanel(2);
  // The visible panel and CurrentActivePanel are separate state and can differ, as the level
  // button test shows with 3 and 1, so both are set to 2 here.
  menu->SetManualActivePanel(2);
  // The key is never released, so each later frame counts as another step back: 2 to 1, 1 to 0,
  // then quit from 0.
  TouchInput::of(world()).setKey("Escape", true);
  tw.frames(1);
  EXPECT_EQ(panelShown(), 1);
  EXPECT_FALSE(shown(menu->Weapons));
  tw.frames(1);
  EXPECT_EQ(panelShown(), 0);
  EXPECT_FALSE(world().quitRequested());
  tw.frames(1);
  EXPECT_TRUE(world().quitRequested());
  EXPECT_EQ(tw.log().count("Application Quit"), 1);
  EXPECT_EQ(menu->CurrentActivePanel, 0);
}

TEST_F(MenuManagerTest, BackKeyUpDoesNothing) {
  build();
  menu->Weapons->setActive(true);
  menu->SetManualActivePanel(1);
  tw.frames(3);
  EXPECT_EQ(menu->CurrentActivePanel, 1);
  EXPECT_TRUE(shown(menu->Weapons));
}

TEST_F(MenuManagerTest, LevelButtonNameIsTheLevelNumber) {
  build();
  tw.frames(1);
  Button& twelve = button("12");
  twelve.onClick.addListener([this] { menu->SetLevelInfo(); });
  ASSERT_TRUE(twelve.click());
  EXPECT_EQ(menu->CurrentSelectedLevel, 12);
  EXPECT_TRUE(tw.log().contains("Current Selected Level Is : 12"));
  EXPECT_EQ(panelShown(), 3);
  EXPECT_EQ(menu->CurrentActivePanel, 1);

  // The whole name has to be a number: "7b" is refused despite its leading digit, and so is " 7"
  // for its space. A refused name keeps level 12, and the panel stays at the 0 set before the
  // click.
  for (const char* name : {"Level7", "7b", "", " 7"}) {
    Button& bad = button(name);
    bad.onClick.addListener([this] { menu->SetLevelInfo(); });
    menu->EnablePanel(0);
    ASSERT_TRUE(bad.click());
    EXPECT_EQ(menu->CurrentSelectedLevel, 12) << '"' << name << '"';
    EXPECT_EQ(menu->CurrentActivePanel, 1);
    EXPECT_EQ(panelShown(), 0);
  }
}

TEST_F(MenuManagerTest, ConfirmationLoadsIndexThreeForLevelsThreeToFiveElseTheLevelNumber) {
  struct Case {
    int level, index;
  };
  for (Case c : {Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{4, 3}, Case{5, 3}, Case{6, 6}}) {
    emptyScenes({0, 1, 2, 3, 6});
    world().scenes().add(9, "Trainer", [this](World&) { build(); });
    world().scenes().loadNow(9);
    tw.frames(1);
    // Set only after the load, because the scene's builder calls build() and points menu at a new
    // component on each pass.
    menu->CurrentSelectedLevel = c.level;
    menu->SelectLevel();
    EXPECT_EQ(store().getInt("CurrentLevel"), c.level);
    EXPECT_EQ(panelShown(), 5);
    tw.frames(6);  // an asynchronous load takes a few frames
    EXPECT_EQ(world().scenes().activeSceneIndex(), c.index) << "level " << c.level;
  }
  EXPECT_EQ(MenuManager::sceneForLevel(0), 0);
}

TEST_F(MenuManagerTest, LockedLevelButtonsFollowTheirKeys) {
  // Having the key is what unlocks a level, not its value: Level3 holds 0 and still counts. Keys
  // for 1 and 3 give "0101". They are stored before build() because no frame runs between it and
  // the check.
  store().setString("Level1", "x");
  store().setInt("Level3", 0);
  build(true);
  std::string usable;
  for (const auto& level : menu->Levels) usable += level->getComponent<Button>()->interactable ? '1' : '0';
  EXPECT_EQ(usable, "0101");
}

}  // namespace
}  // namespace rw::test

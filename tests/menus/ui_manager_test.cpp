// The main menu's panels and level grid: locking from "UnlockLevels", the
// open-all action and its key, the back step and the one-shot request to
// open on the level selection.
#include "MenuFixture.h"
#include "content/menus/MenuScenes.h"
#include "menus/LevelsMenu.h"
#include "menus/UIManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/sdk/AnalyticsService.h"
#include "platform/sdk/LocalAnalytics.h"

namespace rw::test {
namespace {

// Checks the main menu at two scales. One fixture wires a UIManager by hand, so lock states and
// back steps can be read directly from its lists. The other loads the registered menu scene and
// drives it by clicking buttons by name. In both, the store is the input: values are written
// first, then the menu is built or loaded, then a frame runs whatever waits for a start. The store
// outlives a rebuilt menu within a test, so each stage sees what earlier ones left there.
class UIManagerTest : public MenuTest {
 protected:
  // A menu with eight panels and a grid of `entries` lockable levels, as the
  // scene holds it: every label shown and every button interactable, until
  // the manager says otherwise. The grid's LevelsMenu sits on panel 2.
  UIManager& build(int entries = 10) {
    // The manager's lists are still empty when it is added, so its first pass has to wait for this
    // scope to close. By the time build() returns the locks are applied, and tests read them
    // without running a frame.
    World::BuildScope scope(world());
    SceneObject& root = object("Menu");
    ui = &root.addComponent<UIManager>();
    root.addComponent<AudioSource>();
    // Panel 0 alone begins active. The LevelsMenu on panel 2 therefore stays unstarted until a
    // test shows that panel.
    for (int i = 0; i < 8; ++i) ui->Refrences.emplace_back(object("Panel" + std::to_string(i), &root, i == 0));
    grid = ui->Refrences[2].get();
    grid->addComponent<LevelsMenu>();
    for (int j = 0; j < entries; ++j) {
      // Entry j stands for level j + 2, because level 1 has no lock. With three levels won,
      // entries 0 to 2 are open, which are Level2 to Level4.
      Button& b = button("Level" + std::to_string(j + 2), grid);
      ui->LevelsLock.emplace_back(b.sceneObject());
      ui->LevelsText.emplace_back(object("Label" + std::to_string(j + 2), &b.sceneObject()));
    }
    ui->RewardText = text("Cash", &root);
    ui->scrolbar = object("Scroll", &root).addComponent<Scrollbar>();
    // Indexed by level number, so level 3 scrolls to 0.3 and a level above 3 has no entry.
    ui->levelsvalue = {0, 0.1f, 0.2f, 0.3f};
    return *ui;
  }
  // Which entries are open: label shown and button interactable ('1'),
  // closed ('0'), or half of each ('?').
  std::string open() const {
    std::string s;
    for (std::size_t j = 0; j < ui->LevelsLock.size(); ++j) {
      const bool label = ui->LevelsText[j]->activeSelf();
      const bool usable = ui->LevelsLock[j]->getComponent<Button>()->interactable;
      // No expected string contains '?', so an entry whose label and button disagree fails the
      // comparison. activeSelf lets the label be read while the grid's panel is hidden.
      s += label && usable ? '1' : !label && !usable ? '0' : '?';
    }
    return s;
  }
  int panelShown() const {
    int shownIndex = -1;
    for (std::size_t i = 0; i < ui->Refrences.size(); ++i)
      if (ui->Refrences[i]->activeSelf()) {
        // Returns -2 for several panels and -1 for none, so neither can pass for a real index.
        if (shownIndex != -1) return -2;  // more than one
        shownIndex = static_cast<int>(i);
      }
    return shownIndex;
  }
  UIManager* ui = nullptr;
  SceneObject* grid = nullptr;
};

TEST_F(UIManagerTest, GridOpensAsManyEntriesAsLevelsWon) {
  struct Case {
    int unlockLevels;  // -1: missing
    const char* open;
  };
  // An entry is open when its index is below the stored count. A count of 40 stops at the ten
  // entries there are, and -5 opens none.
  for (Case c : {Case{-1, "0000000000"}, Case{0, "0000000000"}, Case{1, "1000000000"}, Case{3, "1110000000"},
                 Case{10, "1111111111"}, Case{40, "1111111111"}, Case{-5, "0000000000"}}) {
    if (c.unlockLevels == -1)
      store().deleteKey("UnlockLevels");
    else
      store().setInt("UnlockLevels", c.unlockLevels);
    build();
    EXPECT_EQ(open(), c.open) << "UnlockLevels " << c.unlockLevels;
    // The grid's own start (LevelsMenu) reads the same store again.
    ui->EnablePanels(2);
    tw.frames(1);
    EXPECT_EQ(open(), c.open) << "after LevelsMenu, UnlockLevels " << c.unlockLevels;
    world().destroy(ui->sceneObject());
    tw.frames(1);
  }
}

TEST_F(UIManagerTest, OpenAllLevelsIsStoredAndWinsOverTheFrontier) {
  store().setInt("UnlockLevels", 2);
  build();
  ASSERT_EQ(open(), "1100000000");
  ui->UnlockAllLevels();
  EXPECT_EQ(store().getString("LevelUnlock"), "Unlock");
  EXPECT_EQ(open(), "1111111111");
}

TEST_F(UIManagerTest, WithOpenAllStoredTheGridOpensOnlyWhenItsPanelStarts) {
  store().setString("LevelUnlock", "Unlock");
  {
    // This outer scope spans both build() and the loops below, so the grid is already closed when
    // the manager's first pass runs. Closing it afterwards would hide anything that pass had
    // opened.
    World::BuildScope scope(world());
    build();
    // The scene holds the grid closed.
    for (auto& label : ui->LevelsText) label->setActive(false);
    for (auto& lock : ui->LevelsLock) lock->getComponent<Button>()->interactable = false;
  }
  EXPECT_EQ(open(), "0000000000") << "CheckValuess leaves the grid as the scene holds it";
  ui->EnablePanels(2);
  tw.frames(1);
  EXPECT_EQ(open(), "1111111111") << "LevelsMenu opens it through lockLevels";
}

TEST_F(UIManagerTest, BackStepFollowsTheCounterAndShowsTheExitPanelFromTheFirst) {
  build();
  tw.frames(1);
  // At counter 0 there is no earlier panel, so panel 7 appears and the counter stays at 0 instead
  // of going negative.
  ui->Back();
  EXPECT_EQ(panelShown(), 7);
  EXPECT_EQ(ui->CurrentActivePanel, 0);
  EXPECT_FALSE(world().quitRequested());

  // The counter is set to 1 and then raised to 2, so two back steps lead to panel 1 and then panel
  // 0. Panel 7 must also have gone, or panelShown() would give -2.
  ui->SetManualpanelActive(1);
  ui->PanelIncreament();
  ASSERT_EQ(ui->CurrentActivePanel, 2);
  ui->Back();
  EXPECT_EQ(panelShown(), 1);
  ui->Back();
  EXPECT_EQ(panelShown(), 0);
  EXPECT_EQ(ui->CurrentActivePanel, 0);
  EXPECT_FALSE(world().quitRequested());
}

TEST_F(UIManagerTest, StartShowsTheCashAndScrollsToTheStoredLevel) {
  build();
  tw.frames(1);
  EXPECT_EQ(ui->RewardText->text, "0");
  EXPECT_FLOAT_EQ(ui->scrolbar->value(), 0.1f) << "a missing level reads 1";
  world().destroy(ui->sceneObject());

  store().setInt("TotalCash", 1234);
  store().setInt("level", 3);
  build();
  tw.frames(1);
  EXPECT_EQ(ui->RewardText->text, "1234");
  EXPECT_FLOAT_EQ(ui->scrolbar->value(), 0.3f);
  world().destroy(ui->sceneObject());

  store().setInt("level", 9);  // no entry: the scroll bar stays
  build();
  // 0.5 is not in levelsvalue, so a write by the manager's start would show. It is set before the
  // frame in which that start runs.
  ui->scrolbar->setValue(0.5f);
  tw.frames(1);
  EXPECT_FLOAT_EQ(ui->scrolbar->value(), 0.5f);
}

// The real main menu scene.
class MainMenuSceneTest : public MenuTest {
 protected:
  // Can be called again within a test to reload the menu against the store as it then stands.
  void loadMenu() {
    content::registerMenuScenes(world().scenes());
    world().scenes().loadNow(content::scene::kMainMenuName);
    tw.frames(1);
  }
  // Looked up at each call, so it follows a reload. Don't keep the reference across loadMenu().
  UIManager& ui() { return *UIManager::instance(); }
  // Returns the first active panel in list order and, unlike panelShown(), does not notice a
  // second one.
  static std::string panelName(UIManager& m) {
    for (const auto& p : m.Refrences)
      if (p->activeSelf()) return p->name();
    return "";
  }
};

TEST_F(MainMenuSceneTest, LevelSelectionRequestOpensTheGridOnceWithTheCounterAtOne) {
  store().setString("LevelSelection", "Shown");
  loadMenu();
  EXPECT_EQ(panelName(ui()), "LevelSelectionPanel");
  EXPECT_EQ(ui().CurrentActivePanel, 1);
  EXPECT_FALSE(store().hasKey("LevelSelection"));
  ui().Back();
  EXPECT_EQ(panelName(ui()), "HomePanel");

  // The first load removed the key, so this one starts at home.
  loadMenu();
  EXPECT_EQ(panelName(ui()), "HomePanel");
  EXPECT_EQ(ui().CurrentActivePanel, 0);
}

TEST_F(MainMenuSceneTest, GridHoldsEveryLevelButTheFirstAndOpensAfterAWin) {
  loadMenu();
  tw.click("PlayButton");
  tw.click("MissionMode");
  tw.frames(1);
  EXPECT_TRUE(EventSystem::findButton(world(), "Level1")) << "level 1 is playable from the start";
  EXPECT_FALSE(EventSystem::findButton(world(), "Level2"));
  // 25 levels less the first, which is never locked.
  EXPECT_EQ(ui().LevelsLock.size(), 24u);

  store().setInt("UnlockLevels", 1);
  store().setString("LevelSelection", "Shown");
  loadMenu();
  EXPECT_TRUE(EventSystem::findButton(world(), "Level2"));
  EXPECT_FALSE(EventSystem::findButton(world(), "Level3"));

  tw.click("UnlockAllLevels");
  EXPECT_TRUE(EventSystem::findButton(world(), "Level25"));
  EXPECT_FALSE(world().find("UnlockAllLevels")) << "the open-all button hides itself";
}

// What a grid tile shows: its number always, a lock while it cannot be
// played, a mark once it is cleared (won or skipped).
TEST_F(MainMenuSceneTest, GridTilesShowTheirNumberALockWhileLockedAndAMarkOnceCleared) {
  const auto shows = [&](int n) {
    const std::string name = "Level" + std::to_string(n);
    const auto on = [&](const std::string& part) {
      SceneObject* o = world().find(name + part);
      // A part counts only if its parents are active too, so the grid must be on screen. That is
      // why the test stores "LevelSelection" before loading.
      return o && o->activeInHierarchy();
    };
    std::string face;
    if (on("Label") && world().find(name + "Label")->getComponent<Text>()->text == std::to_string(n)) face += "number";
    // Open and locked tiles carry their number in different objects. If both showed, the face
    // would read "numbernumber" and match no case.
    if (on("LockedNumber") && world().find(name + "LockedNumber")->getComponent<Text>()->text == std::to_string(n))
      face += "number";
    if (on("Padlock")) face += " lock";
    if (on("Cleared")) face += " cleared";
    return face;
  };
  store().setInt("UnlockLevels", 2);
  store().setString("LevelSelection", "Shown");
  loadMenu();
  struct Case {
    int level;
    const char* face;
  };
  // With two levels won, 1 and 2 are cleared, 3 is the next to play, and 4 onward are locked.
  for (const Case& c : {Case{1, "number cleared"}, Case{2, "number cleared"}, Case{3, "number"},
                        Case{4, "number lock"}, Case{25, "number lock"}})
    EXPECT_EQ(shows(c.level), c.face) << "level " << c.level;

  tw.click("UnlockAllLevels");
  tw.frames(1);
  EXPECT_EQ(shows(25), "number") << "open, not cleared";
  EXPECT_EQ(shows(2), "number cleared");
}

TEST_F(MainMenuSceneTest, BriefingSaysWhichLevelWhatWinsItAndTheReward) {
  // Level 25 can be clicked only with every level open.
  store().setString("LevelUnlock", "Unlock");
  store().setString("LevelSelection", "Shown");
  loadMenu();
  struct Case {
    int level;
    const char *heading, *objective, *grenades, *reward;
  };
  for (const Case& c : {Case{1, "Level 1", "Kill 10 zombies in 3 waves", "Grenades: 3", "Reward: 100 coins"},
                        Case{25, "Level 25", "Kill 58 zombies in 11 waves", "Grenades: 7", "Reward: 1740 coins"}}) {
    ASSERT_TRUE(tw.click("Level" + std::to_string(c.level)));
    EXPECT_EQ(panelName(ui()), "LevelInfoPanel");
    EXPECT_EQ(world().find("LevelInfoLevel")->getComponent<Text>()->text, c.heading);
    EXPECT_EQ(world().find("LevelInfoObjective")->getComponent<Text>()->text, c.objective);
    EXPECT_EQ(ui().Grenade->text, c.grenades);
    EXPECT_EQ(ui().Cash->text, c.reward);
    // Returns to the grid, where the next case's tile can be clicked.
    tw.click("InfoBack");
  }
}

TEST_F(MainMenuSceneTest, DailyPrizeReachesTheCashTextAfterTheCalendarClaim) {
  store().setInt("TotalCash", 50);
  loadMenu();
  tw.click("DailyButton");
  EXPECT_EQ(panelName(ui()), "DailyPrizePanel");
  EXPECT_FALSE(EventSystem::findButton(world(), "DailyClose")) << "held back a moment after the panel shows";
  tw.click("DailyRewardClaim");
  // The store gains the 100 coins at once, 50 to 150, while the text keeps the old sum until the
  // run below has passed.
  EXPECT_EQ(store().getInt("TotalCash"), 150);
  EXPECT_EQ(ui().RewardText->text, "50");
  tw.run(2.6);
  EXPECT_EQ(ui().RewardText->text, "150");
  ASSERT_TRUE(tw.click("DailyClose"));
  EXPECT_EQ(panelName(ui()), "HomePanel");
}

TEST_F(MainMenuSceneTest, EveryMenuButtonPressIsOneAnalyticsEvent) {
  loadMenu();
  // The cast is unchecked and holds only while the world's analytics service is a LocalAnalytics.
  auto& analytics = static_cast<LocalAnalytics&>(AnalyticsService::of(world()));
  tw.click("PlayButton");
  tw.click("ModeBack");
  tw.click("PlayButton");
  std::vector<std::string> names;
  for (const auto& e : analytics.sessionEvents()) names.push_back(e.name);
  // Comparing the whole list also checks order and repeats: the second PlayButton press must add
  // its own event.
  EXPECT_EQ(names, (std::vector<std::string>{"PlayButton", "ModeBack", "PlayButton"}));
}

}  // namespace
}  // namespace rw::test

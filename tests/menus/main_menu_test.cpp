// The main menu's mode, level and play buttons, and the loading screen.
#include "MenuFixture.h"
#include "menus/Loading.h"
#include "menus/MainMenu.h"
#include "menus/UIManager.h"
#include "platform/input/TouchInput.h"

namespace rw::test {
namespace {

class MainMenuTest : public MenuTest {
 protected:
  void SetUp() override {
    emptyScenes({0, 1, 2, 3, 4, 5});
    // The scope lasts to the end of SetUp, so the lists and texts below are filled in before the
    // components wake.
    World::BuildScope scope(world());
    SceneObject& root = object("Menu");
    menu = &root.addComponent<MainMenu>();
    ui = &root.addComponent<UIManager>();
    ui->Refrences = objects("Panel", 8, &root);
    ui->Grenade = text("Grenade", &root);
    ui->Cash = text("Cash", &root);
    // Seven grenade texts against six cash texts: level 6 has the first but not the second, which
    // the level button test relies on.
    ui->Grenadetext = {"g0", "g1", "g2", "g3", "g4", "g5", "g6"};
    ui->Cashtext = {"c0", "c1", "c2", "c3", "c4", "c5"};
  }
  // Presses a mode button of that name, as the player would.
  void pressMode(const std::string& name) {
    Button& b = button(name);
    // SelectMode takes no argument and stores the name of the button pressed, so it has to be
    // reached through a real click on a button of that name.
    b.onClick.addListener([this] { menu->SelectMode(); });
    ASSERT_TRUE(b.click());
  }
  MainMenu* menu = nullptr;
  UIManager* ui = nullptr;
};

TEST_F(MainMenuTest, ModeAndSceneChoiceAreLoggedAndStored) {
  struct Case {
    const char* button;
    const char* sceneLog;
  };
  // The scene index is the argument plus one, so 2 gives 3 in every mode; only the logged line
  // differs. A name holding both words is treated as a mission.
  for (Case c : {Case{"MissionMode", "SceneIndex3"}, Case{"SurvivalMode", "SceneIndex113"},
                 Case{"MissionOrSurvival", "SceneIndex3"}}) {
    // Cleared so that the 3 left by the previous case cannot pass for this one's result.
    menu->SceneIndex = 0;
    pressMode(c.button);
    EXPECT_EQ(store().getString("Mode"), c.button);
    EXPECT_TRUE(tw.log().contains(std::string("CurrentMode") + c.button));
    menu->SetSceneLoad(2);
    EXPECT_EQ(menu->SceneIndex, 3);
    EXPECT_TRUE(tw.log().contains(c.sceneLog)) << c.button;
  }
}

TEST_F(MainMenuTest, SceneChoiceWithoutAModeChangesNothingButStillOffersAnAdvert) {
  SimulatedAdNetwork& ads = readyInterstitial();
  menu->SceneIndex = 0;
  menu->SetSceneLoad(2);
  EXPECT_EQ(menu->SceneIndex, 0);
  // rfind with position 0 matches only at the start of the line, so this is a prefix test.
  for (const auto& line : tw.log().lines()) EXPECT_EQ(line.rfind("SceneIndex", 0), std::string::npos) << line;
  EXPECT_EQ(ads.interstitialsShown(), 1);

  store().setString("Mode", "Arcade");  // neither word
  menu->SetSceneLoad(4);
  EXPECT_EQ(menu->SceneIndex, 0);
}

TEST_F(MainMenuTest, PlayLogsAtOnceAndLoadsTheIndexHeldWhenTheSecondIsUp) {
  // Loading a scene discards the objects made by the fixture's first SetUp, so the menu has to be
  // built again before it is used.
  world().scenes().loadNow(0);
  store().setString("Mode", "MissionMode");
  menu = nullptr;
  SetUp();  // the menu again, in the loaded scene
  tw.frames(1);
  menu->SetSceneLoad(2);
  menu->SceneLoad_();
  EXPECT_TRUE(tw.log().contains("SceneLoad3"));
  tw.run(0.5);
  menu->SetSceneLoad(3);  // changed while the play step waits
  // 0.95 s after the press the old scene is still active; at 1.05 s scene 4 is. The log kept the
  // index held at the press, 3, while the load used the later choice, 3 + 1.
  tw.run(0.45);
  EXPECT_EQ(world().scenes().activeSceneIndex(), 0);
  tw.run(0.1);
  EXPECT_EQ(world().scenes().activeSceneIndex(), 4);
}

TEST_F(MainMenuTest, PlayBeforeAnySceneChoiceReturnsToTheMenuIndex) {
  // Starts away from scene 0, so that arriving there proves a load took place.
  world().scenes().loadNow(3);
  SetUp();
  tw.frames(1);
  menu->SceneLoad_();
  EXPECT_TRUE(tw.log().contains("SceneLoad0"));
  tw.run(1.1);
  EXPECT_EQ(world().scenes().activeSceneIndex(), 0);
}

TEST_F(MainMenuTest, LevelButtonStoresTheLevelAndShowsItsTexts) {
  store().setString("Mode", "SurvivalMode");
  menu->levels(5);
  EXPECT_EQ(store().getInt("level"), 5);
  EXPECT_EQ(ui->Grenade->text, "g5");
  EXPECT_EQ(ui->Cash->text, "c5");
  EXPECT_EQ(store().getString("Mode"), "SurvivalMode");

  // An index outside a list leaves that text as it was, and the level number is stored all the
  // same.
  menu->levels(6);  // a grenade text but no cash text
  EXPECT_EQ(ui->Grenade->text, "g6");
  EXPECT_EQ(ui->Cash->text, "c5");
  menu->levels(9);  // neither
  EXPECT_EQ(store().getInt("level"), 9);
  EXPECT_EQ(ui->Grenade->text, "g6");
  menu->levels(-1);
  EXPECT_EQ(ui->Grenade->text, "g6");
}

TEST_F(MainMenuTest, StartUnlocksTheCursorAndQuitAsksTheApplicationToClose) {
  // Locked first, so that the first frame has something to undo.
  TouchInput::of(world()).setCursorLocked(true);
  tw.frames(1);
  EXPECT_FALSE(TouchInput::of(world()).cursorLocked());
  menu->OnClickAction();
  EXPECT_TRUE(world().quitRequested());
  ASSERT_FALSE(tw.log().lines().empty());
  EXPECT_NE(tw.log().lines().back().find("<color=red>"), std::string::npos);
}

TEST_F(MainMenuTest, LoadingScreenOpensTheLevelSceneAfterThreeSeconds) {
  world().scenes().loadNow(4);
  object("Loader").addComponent<Loading>();
  // 2.95 s and then 3.05 s, one check on each side of the three seconds.
  tw.run(2.95);
  EXPECT_EQ(world().scenes().activeSceneIndex(), 4);
  tw.run(0.1);
  EXPECT_EQ(world().scenes().activeSceneIndex(), 1);
}

}  // namespace
}  // namespace rw::test

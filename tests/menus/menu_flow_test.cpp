// The whole run through the build table, as a player (or a script) clicks
// it: splash, Mission, level 1, the win, "Next", the level selection with
// level 2 open, a gun bought with the cash earned, and level 2 with that gun.
#include <map>

#include "MenuFixture.h"
#include "app/Script.h"
#include "content/BuildTable.h"
#include "content/levels/ZombieKills.h"
#include "content/menus/MenuScenes.h"
#include "level/GameManager.h"
#include "menus/UIManager.h"
#include "platform/sdk/LocalAnalytics.h"

namespace rw::test {
namespace {

class MenuFlowTest : public MenuTest {
 protected:
  // Only registers the scenes; each test loads the one it starts from, after setting any store
  // values that scene should find.
  void SetUp() override { content::registerBuildTable(world().scenes()); }
  const std::string& scene() { return world().scenes().activeSceneName(); }
  // Runs until the scene of that name is active, at most `seconds`.
  bool runUntilScene(const std::string& name, double seconds) {
    // Time is counted in frames of 1/60 s. If the scene is already active, no frame runs and the
    // result is true.
    for (double t = 0; t < seconds && scene() != name; t += 1.0 / 60) tw.frames(1);
    return scene() == name;
  }
  // The frame after the click lets its effects settle, so the next click finds the buttons of the
  // panel just opened.
  void click(const std::string& name) {
    tw.click(name);
    tw.frames(1);
  }
  // Gives the first active panel in list order, or an empty string when none is active. A
  // UIManager must exist in the current scene.
  std::string panelShown() {
    for (const auto& p : UIManager::instance()->Refrences)
      if (p->activeSelf()) return p->name();
    return "";
  }
  // Kills zombies as they come until the level is won.
  void winTheLevel() {
    // The win is recognised by UnlockLevels rising, so this works only for a level that opens a
    // new one. Replaying an older level would use up all 7200 rounds and fail the assertion.
    const int before = store().getInt("UnlockLevels");
    for (int i = 0; i < 60 * 120 && store().getInt("UnlockLevels") == before; ++i) {
      content::killZombies(world(), 1);
      tw.frames(6);
    }
    ASSERT_GT(store().getInt("UnlockLevels"), before) << "the level was not won";
  }
};

TEST_F(MenuFlowTest, SplashToMissionWinShopAndTheNextLevel) {
  ASSERT_TRUE(world().scenes().loadNow(content::scene::kSplashName));
  ASSERT_TRUE(runUntilScene("MainMenu", 10));
  EXPECT_EQ(store().getInt("appStartedNumber"), 1);
  EXPECT_EQ(panelShown(), "HomePanel");

  click("PlayButton");
  click("MissionMode");
  EXPECT_EQ(store().getString("Mode"), "MissionMode");
  click("Level1");
  EXPECT_EQ(panelShown(), "LevelInfoPanel");
  click("Play");
  ASSERT_TRUE(runUntilScene(content::scene::kLoadingName, 2));
  ASSERT_TRUE(runUntilScene(content::scene::kLevelName, 4));
  ASSERT_NE(GameManager::instance(), nullptr);
  EXPECT_EQ(GameManager::instance()->currentlevel, 1);

  winTheLevel();
  // The success panel, with its "Next", comes a few seconds after the win.
  for (int i = 0; i < 60 * 15 && !EventSystem::findButton(world(), "Next"); ++i) tw.frames(1);
  // Read while the level is still loaded. The store began without cash, so TotalCash back in the
  // menu must equal this amount exactly.
  const int earned = store().getInt("Coins");
  EXPECT_GT(earned, 0);
  click("Next");
  ASSERT_TRUE(runUntilScene("MainMenu", 1));
  // The scene has only just become active; one more frame lets the menu start before its panels
  // and texts are read.
  tw.frames(1);

  EXPECT_EQ(panelShown(), "LevelSelectionPanel");
  // Winning level 1 stored 1 in UnlockLevels, which opens level 2 and nothing beyond it.
  EXPECT_TRUE(EventSystem::findButton(world(), "Level2")) << "level 2 is open";
  EXPECT_FALSE(EventSystem::findButton(world(), "Level3"));
  const int cash = store().getInt("TotalCash");
  EXPECT_EQ(cash, earned);
  EXPECT_EQ(UIManager::instance()->RewardText->text, std::to_string(cash));
  // The purchase below depends on this, so a change in prices or coin rewards stops the test here
  // with a clear message.
  ASSERT_GE(cash, lockedGunPrice(0)) << "level 1 pays for the AK47";

  click("Level2");
  click("ShopButton");
  EXPECT_EQ(panelShown(), "ShopPanel");
  // A locked gun offers no button under its own name; its lock button has to be clicked to reach
  // the purchase.
  EXPECT_FALSE(EventSystem::findButton(world(), "AK47")) << "locked";
  click("AK47Lock");
  click("BuyAK47");
  EXPECT_EQ(store().getInt("AK47"), 1);
  // The price must leave the stored cash, and the text on screen is checked against the same sum
  // further down.
  EXPECT_EQ(store().getInt("TotalCash"), cash - lockedGunPrice(0));
  EXPECT_EQ(store().getString("Weapons"), "Assault");
  EXPECT_EQ(store().getInt("Weapon"), 5) << "the shop selects the gun it sold";
  EXPECT_EQ(UIManager::instance()->RewardText->text, std::to_string(cash - lockedGunPrice(0)));

  click("ShopBack");
  EXPECT_EQ(panelShown(), "LevelInfoPanel");
  click("Play");
  ASSERT_TRUE(runUntilScene(content::scene::kLoadingName, 2));
  ASSERT_TRUE(runUntilScene(content::scene::kLevelName, 4));
  ASSERT_NE(GameManager::instance(), nullptr);
  tw.frames(1);
  EXPECT_EQ(GameManager::instance()->currentlevel, 2);
  // Checked again inside the level, since starting it must not reset the gun chosen in the shop.
  EXPECT_EQ(store().getInt("Weapon"), 5);
  EXPECT_EQ(store().getString("Weapons"), "Assault");
}

TEST_F(MenuFlowTest, BuildTableNamesEveryMenuSceneAndSendsLevelsToTheLevelScene) {
  const SceneManager& scenes = world().scenes();
  struct Row {
    int index;
    const char* name;
  };
  for (Row r : {Row{0, "MainMenu"}, Row{1, "GameScene"}, Row{2, "GameSceneLevel2"}, Row{3, "GameSceneLevels3to5"},
                Row{4, "Splash"}, Row{5, "Loading"}, Row{6, "TrainerMenu"}}) {
    ASSERT_NE(scenes.byIndex(r.index), nullptr) << r.index;
    EXPECT_EQ(scenes.byIndex(r.index)->name, r.name);
  }
  // Indices 2 and 3 are named after particular levels, yet the level played comes from the store:
  // both must start level 4. The keys are set before the load because the level reads them as it
  // starts.
  for (int index : {2, 3}) {
    store().setString("Mode", "MissionMode");
    store().setInt("level", 4);
    world().scenes().loadNow(index);
    tw.frames(1);
    ASSERT_NE(GameManager::instance(), nullptr) << "index " << index;
    EXPECT_EQ(GameManager::instance()->currentlevel, 4);
  }
}

TEST_F(MenuFlowTest, TrainerMenuStartsAMissionFromItsLevelGrid) {
  world().scenes().loadNow(content::scene::kTrainerMenuName);
  tw.frames(1);
  EXPECT_TRUE(world().find("WelcomeHint")) << "first visit";
  click("TrainerPlay");
  click("MissionButton");
  // The grid's buttons are named by their bare level number. This press stores "level";
  // "CurrentLevel" is checked only after StartLevel.
  click("4");
  EXPECT_EQ(store().getInt("level"), 4);
  click("StartLevel");
  EXPECT_EQ(store().getInt("CurrentLevel"), 4);
  ASSERT_TRUE(runUntilScene(content::scene::kLevelsThreeToFiveName, 1));
  tw.frames(1);
  ASSERT_NE(GameManager::instance(), nullptr);
  EXPECT_EQ(GameManager::instance()->currentlevel, 4);
  // The mode is stored under the pressed button's own name, here MissionButton, and the level
  // still starts as a mission.
  EXPECT_EQ(store().getString("Mode"), "MissionButton");
}

TEST_F(MenuFlowTest, TrainerShowroomWalksTheGunStepsWithTheLevelsCoins) {
  // Written before the scene loads, so the trainer finds the flag and opens its gun step.
  store().setString("FirstTimeDone", "");
  store().setInt("Coins", 1000);
  world().scenes().loadNow(content::scene::kTrainerMenuName);
  tw.frames(1);
  EXPECT_TRUE(world().find("BuyGunHint"));
  click("TrainerGuns");
  EXPECT_TRUE(world().find("ShowroomGunM4")) << "the trainer pressed the M4's button";
  click("BuyGun");
  click("ConfirmBuy");
  EXPECT_EQ(store().getString("WeaponIsUnlock4"), "UnLocked");
  EXPECT_EQ(store().getInt("SecondTimeDone"), 1);
  EXPECT_FALSE(world().find("BuyGunHint"));
  EXPECT_TRUE(world().find("TrainerLevels")) << "the mission button took the player to the missions";
  // The M4 costs 300 of the 1000 coins. The showroom spends "Coins", unlike the weapon shop, which
  // takes from TotalCash.
  EXPECT_EQ(store().getInt("Coins"), 700);
}

// The trainer's two purchases press the mission button for the player: the
// press of ConfirmBuy is recorded under its own name once, the mission
// button's press under its name, and "Mode" is the mission button's, as the
// selection moved to it.
TEST_F(MenuFlowTest, TrainerPurchasesRecordConfirmBuyAndKeepTheMissionMode) {
  struct Case {
    const char* step;  // the flag that opens the trainer's step
    const char* gun;   // the stage object the trainer shows
  };
  for (const Case& c : {Case{"FirstTimeDone", "ShowroomGunM4"}, Case{"BuySniper", "ShowroomGunSniper"}}) {
    SCOPED_TRACE(c.step);
    // Both cases share one store, so flags and coins left by the first purchase must go before the
    // second begins.
    for (const auto& entry : store().entries()) store().deleteKey(entry.key);
    store().setString(c.step, "");
    store().setInt("Coins", 1000);
    world().scenes().loadNow(content::scene::kTrainerMenuName);
    tw.frames(1);
    // Only the M4 step needs the showroom opened by hand; in the sniper step the gun is already on
    // show after the load.
    if (std::string(c.step) == "FirstTimeDone") click("TrainerGuns");
    ASSERT_TRUE(world().find(c.gun));
    auto& analytics = static_cast<LocalAnalytics&>(AnalyticsService::of(world()));
    // Events are counted from here on, so the TrainerGuns press made in one of the cases stays out
    // of the comparison.
    const std::size_t before = analytics.sessionEvents().size();
    click("BuyGun");
    click("ConfirmBuy");
    std::map<std::string, int> pressed;
    for (std::size_t i = before; i < analytics.sessionEvents().size(); ++i) ++pressed[analytics.sessionEvents()[i].name];
    // Compares the whole map, so a press recorded twice or under another name fails too.
    // MissionButton is there although the test never clicks it: the trainer presses it.
    EXPECT_EQ(pressed, (std::map<std::string, int>{{"BuyGun", 1}, {"ConfirmBuy", 1}, {"MissionButton", 1}}));
    EXPECT_EQ(store().getString("Mode"), "MissionButton");
  }
}

// The script of the README's whole run, as `rotwave --headless --script`
// plays it from a fresh store.
constexpr const char* kFlowScript = R"(# Splash -> Mission level 1 -> win -> Next -> buy the AK47 -> level 2
9    click PlayButton
9.5  click MissionMode
10   click Level1
10.5 click Play
16   kill 4
28   kill 4
40   kill 2
52   click Next
53   click Level2
53.5 click ShopButton
54   click AK47Lock
54.5 click BuyAK47
55   click ShopBack
55.5 click Play
62   quit
)";

TEST_F(MenuFlowTest, DocumentedScriptPlaysTheWholeRun) {
  ScriptParse script = parseScript(kFlowScript, "flow.txt");
  ASSERT_EQ(script.error, "");
  // The kill lines of the script are carried out by the function passed here. The events are moved
  // out, so script.events must not be used afterwards.
  ScriptPlayer player(std::move(script.events), content::killZombies);
  // The World keeps a pointer to this local player and outlives it, so the source is removed again
  // once the loop ends.
  TouchInput::of(world()).addSource(&player);
  ASSERT_TRUE(world().scenes().loadNow(content::scene::kSplashName));
  // The script quits at 62 s; the limit of 70 s ends the loop should that line never be reached.
  // Events are dispatched before the step so that they act in the frame they are due.
  while (!player.quitRequested() && world().time().realtimeSinceStartup() < 70) {
    player.dispatch(world(), world().time().realtimeSinceStartup());
    world().step(1.0 / 60);
  }
  TouchInput::of(world()).removeSource(&player);
  EXPECT_TRUE(player.quitRequested());
  EXPECT_EQ(scene(), content::scene::kLevelName);
  ASSERT_NE(GameManager::instance(), nullptr);
  EXPECT_EQ(GameManager::instance()->currentlevel, 2);
  EXPECT_EQ(store().getInt("UnlockLevels"), 1);
  EXPECT_EQ(store().getInt("AK47"), 1);
  EXPECT_EQ(store().getInt("Weapon"), 5);
  // The script kills 4 + 4 + 2 = 10 zombies at 10 coins each, which is exactly the gun's price.
  // The default of -1 separates a stored 0 from a missing key.
  EXPECT_EQ(store().getInt("TotalCash", -1), 0) << "level 1's 100 paid for the AK47";
  // The end state alone could hide a click that found nothing to press, so the log is searched for
  // one.
  for (const auto& line : tw.log().lines()) EXPECT_EQ(line.find("no usable button"), std::string::npos) << line;
}

}  // namespace
}  // namespace rw::test

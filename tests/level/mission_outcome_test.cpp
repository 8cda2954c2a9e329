/*
 * Ends levels by a win or a death and checks the aftermath: the unlocked level and cash in the
 * store, achievements reported, and which panels show after how many seconds. A test loads a
 * level, runs a frame so it has started, then calls win() or damages the player and lets simulated
 * time pass before looking. The level must be loaded before win(), which edits the loaded
 * GameManager. Repeated loads in one test share the same store, log and services, so earlier
 * results carry over.
 */
#include "LevelFixture.h"
#include "platform/sdk/GameServices.h"
#include "platform/sdk/LocalGameServices.h"
#include "platform/ui/Selectable.h"

namespace rw::test {
namespace {

class OutcomeTest : public LevelTest {
 protected:
  // The cast is unchecked: it holds only while the test World provides a LocalGameServices.
  LocalGameServices& services() { return static_cast<LocalGameServices&>(GameServices::of(tw.world())); }
  void signIn() {
    services().authenticate(nullptr);
    tw.frames(10);  // the service answers a few frames later
    ASSERT_TRUE(services().isSignedIn());
  }
  // Wins the stored level at once by killing up to its target.
  void win() {
    GameManager& g = gm();
    // currentlevel counts from 1 and the list from 0, so level 4 changes entry 3. With a target of
    // 1, a single kill wins.
    g.ZombieInLevels[static_cast<std::size_t>(g.currentlevel - 1)] = 1;
    kill(1);
  }
};

TEST_F(OutcomeTest, UnlockRaisesTheFrontierByOneAtMost) {
  struct Case {
    int level, stored, expected;
  };
  // Level 3 from 1 gives 2, not 3, so a win far ahead opens one level only. Level 1 from 4 stays
  // 4, so replaying an old level never lowers the stored value.
  for (Case c : {Case{1, 0, 1}, Case{3, 1, 2}, Case{1, 4, 4}, Case{2, 7, 7}, Case{4, 3, 4}}) {
    // A stored 0 stands for a missing key; it is deleted because the previous case left its value
    // in the same store.
    if (c.stored)
      tw.store().setInt("UnlockLevels", c.stored);
    else
      tw.store().deleteKey("UnlockLevels");
    load("MissionMode", c.level);
    tw.frames(1);
    win();
    EXPECT_EQ(tw.store().getInt("UnlockLevels"), c.expected) << "level " << c.level << " from " << c.stored;
  }
}

TEST_F(OutcomeTest, AchievementsOnlyForTheirLevelsAndOnlySignedIn) {
  signIn();
  load("MissionMode", 4);
  tw.frames(1);
  win();
  ASSERT_EQ(services().reports().size(), 1u);
  EXPECT_EQ(services().reports()[0], "Xq7RwT3mZpL8vNcJAA");
  load("MissionMode", 1);
  tw.frames(1);
  win();
  EXPECT_EQ(services().reports().size(), 1u);
  services().signOut();
  load("MissionMode", 25);
  tw.frames(1);
  win();
  EXPECT_EQ(services().reports().size(), 1u);
  // Level 25 does have an achievement, so the unchanged count above comes from being signed out.
  EXPECT_EQ(GameManager::achievementForLevel(25), "Xq7RwT3mZpL8vNcJAw");
  EXPECT_EQ(GameManager::achievementForLevel(5), "");
}

TEST_F(OutcomeTest, SuccessPanelAfterEightAndAHalfSecondsOnlineFiveAndAHalfOffline) {
  for (bool online : {true, false}) {
    tw.setOnline(online);
    load("MissionMode", 1);
    tw.frames(1);
    win();
    const double panelAt = online ? 8.5 : 5.5;
    tw.run(2.05);
    EXPECT_TRUE(shown(4));  // the banner while waiting
    // Stops 0.1 s short of the panel, then steps 0.2 s across it: 8.4 and 8.6 s online, 5.4 and
    // 5.6 s offline.
    tw.run(panelAt - 2.05 - 0.1);
    EXPECT_FALSE(shown(1));
    tw.run(0.2);
    EXPECT_TRUE(shown(1));
    EXPECT_TRUE(shown(0));
    EXPECT_FALSE(shown(4));
    EXPECT_EQ(tw.world().time().timeScale(), 0);
    EXPECT_TRUE(tw.log().contains(online ? "4.0f" : "3.5f"));
  }
}

TEST_F(OutcomeTest, PausingDuringTheWaitDelaysTheSuccessPanel) {
  load("MissionMode", 1);
  tw.frames(1);
  win();
  tw.run(3);
  gm().buttons("pause");
  tw.run(10);  // game time stands still
  gm().buttons("Resume");
  // 3 s before the pause and 5.4 s after it make 8.4 s of game time, just under 8.5. Had the
  // paused 10 s counted, the panel would be up already.
  tw.run(5.4);
  EXPECT_FALSE(shown(1));
  tw.run(0.2);
  EXPECT_TRUE(shown(1));
}

TEST_F(OutcomeTest, FailurePanelTwoAndAHalfSecondsAfterDeath) {
  load("MissionMode", 1);
  tw.frames(1);
  player().applyDamage(500);
  EXPECT_TRUE(tw.log().contains("InternetAvailable"));
  EXPECT_FALSE(player().painFade->activeSelf());
  tw.run(2.05);
  EXPECT_EQ(tw.world().time().timeScale(), 0);
  EXPECT_FALSE(shown(2));
  // Time scale is already 0, yet the panel comes within this half second, so the rest of the wait
  // cannot run on game time.
  tw.run(0.5);
  EXPECT_TRUE(shown(2));
  EXPECT_TRUE(shown(0));
  EXPECT_FALSE(shown(5));
}

// The last kill and the death in the same frame: the failure panel counts
// that kill's coins, as it counts every coin the level brought.
TEST_F(OutcomeTest, TheFailurePanelCountsAKillMadeInTheMomentOfDeath) {
  load("MissionMode", 1);
  tw.frames(30);
  kill(1);
  // No frame runs between the kill and the death, so the panel must not depend on a later frame to
  // pick up the kill's 10 coins.
  player().applyDamage(500);
  tw.run(3);
  ASSERT_TRUE(shown(2));
  for (const auto& t : gm().RewardText) EXPECT_EQ(text(t), "10");
}

TEST_F(OutcomeTest, SkipLevelButtonFollowsModeAndNetwork) {
  struct Case {
    const char* mode;
    bool online;
    bool interactable;
  };
  for (Case c : {Case{"MissionMode", true, true}, Case{"SurvivalMode", true, false}, Case{"MissionMode", false, false}}) {
    tw.setOnline(c.online);
    load(c.mode, 1);
    tw.frames(1);
    // Set to the opposite of the expected value, so a death that leaves the button alone fails the
    // case.
    gm().SkipLevel[0]->getComponent<Button>()->interactable = !c.interactable;
    player().applyDamage(500);
    EXPECT_EQ(gm().SkipLevel[0]->getComponent<Button>()->interactable, c.interactable) << c.mode << c.online;
    EXPECT_TRUE(tw.log().contains(c.online ? "InternetAvailable" : "InternetNotAvailable"));
  }
}

TEST_F(OutcomeTest, DeathDuringTheWinDoesNotCoverTheSuccessPanel) {
  load("MissionMode", 1);
  tw.frames(1);
  win();
  tw.run(1);
  player().applyDamage(500);
  tw.run(9);
  EXPECT_TRUE(shown(1));
  EXPECT_FALSE(shown(2));
  // A death writes this line at once, so its absence shows that the failure sequence never began.
  EXPECT_FALSE(tw.log().contains("InternetAvailable"));
}

TEST_F(OutcomeTest, SkipLevelUnlocksWithoutMovingCash) {
  load("MissionMode", 2);
  tw.store().setInt("UnlockLevels", 1);
  tw.frames(1);
  // Two kills bring coins, so a skip that banked them would show in TotalCash below. The default
  // of -1 there tells a stored 0 from a missing key.
  kill(2);
  tw.frames(1);
  player().applyDamage(500);
  tw.run(3);
  tw.click("SkipLevel");
  EXPECT_EQ(tw.store().getInt("UnlockLevels"), 2);
  EXPECT_EQ(tw.store().getString("LevelSelection"), "Shown");
  EXPECT_EQ(tw.store().getInt("TotalCash", -1), 0) << "stored by the level's start, never moved";
  EXPECT_EQ(tw.world().time().timeScale(), 1);
}

TEST_F(OutcomeTest, ZeroCoinsShowZeroOnEveryRewardText) {
  load("MissionMode", 1);
  tw.frames(1);
  gm().buttons("pause");
  for (auto& t : gm().RewardText) EXPECT_EQ(text(t), "0");
}

}  // namespace
}  // namespace rw::test

/*
 * Plays the real level scene through its controller and checks the labels, panels, sounds, clock
 * and stored balance that result. Stored values are set first, then the scene is loaded and a
 * frame run so that the level starts, and then kills are reported or buttons pressed by name.
 * Reported kills move the counters but pay nothing; killed zombies also pay coins. Panels are
 * checked by their place in Refrences: 1 after success, 2 after death, 0 and 3 while paused.
 */
#include <climits>

#include "LevelFixture.h"
#include "platform/audio/AudioSystem.h"
#include "platform/sdk/LocalGameServices.h"
#include "platform/shooter/FrameworkWeapon.h"
#include "platform/shooter/LandMine.h"
#include "platform/ui/Selectable.h"
#include "level/Sound.h"

namespace rw::test {
namespace {

// Level numbers count from 1 and the per-level lists from 0, so level 3 is entry 2 throughout.
TEST_F(LevelTest, MissionStartShowsTargetAndGrenadesAndActivatesOnlyItsLevel) {
  GameManager& g = load("MissionMode", 3);
  tw.frames(1);
  EXPECT_EQ(g.currentlevel, 3);
  EXPECT_EQ(text(g.TotalZombie), std::to_string(g.ZombieInLevels[2]));
  EXPECT_EQ(text(g._Grenade), std::to_string(g.Grenade[2]));
  EXPECT_EQ(text(g.TotalGrenade), std::to_string(g.Grenade[2]));
  EXPECT_EQ(g.GrenadeBehaviour->ammoCount(), g.Grenade[2]);
  for (std::size_t i = 0; i < g.levels.size(); ++i) EXPECT_EQ(g.levels[i]->activeSelf(), i == 2) << i;
  EXPECT_FALSE(g.Level->activeSelf());
  for (std::size_t i = 0; i < g.Refrences.size(); ++i) EXPECT_FALSE(shown(i)) << i;
}

// The 20th kill, 5 + 14 + 1, wins the level; the 21st still counts, and the label goes on to -1.
TEST_F(LevelTest, MissionKillsCountDownAndPastTheTargetGoNegativeWithOneWin) {
  GameManager& g = load("MissionMode", 3);
  // Changed before the first frame, so that the level starts with 20 to kill and 5 kills leave 15.
  g.ZombieInLevels[2] = 20;
  tw.frames(1);
  report(5);
  EXPECT_EQ(text(g.TotalZombie), "15");
  EXPECT_EQ(text(g.TotalKill), "5");
  EXPECT_TRUE(g.TotalKill->sceneObject().activeSelf());
  report(14);
  EXPECT_FALSE(GameManager::isLevel());
  report(1);
  EXPECT_TRUE(GameManager::isLevel());
  report(1);
  EXPECT_EQ(text(g.TotalZombie), "-1");
  tw.run(9);
  // The kill past the target started no second success sequence: one
  // mission-complete sound, one panel, the clock stopped once.
  EXPECT_EQ(tw.audio().timesPlayed("MissionComplete"), 1);
  EXPECT_EQ(tw.log().count("4.0f"), 1);
  EXPECT_TRUE(shown(1));
  EXPECT_EQ(tw.store().getInt("UnlockLevels"), 1);
}

// Here the label counts up, not down to a target. Fourteen kills leave the health at 20 and the
// fifteenth heals it. The count towards the next heal then starts again, so kills 16 to 30 bring a
// second one while the total goes on to 30.
TEST_F(LevelTest, SurvivalHealsEveryFifteenKillsAndKeepsCounting) {
  GameManager& g = load("SurvivalMode", 0);
  tw.frames(1);
  // The horde would walk into the arena's mines while the test waits: only
  // the kills it reports count here.
  for (LandMine* mine : tw.world().findAll<LandMine>(true)) tw.world().destroy(mine->sceneObject());
  EXPECT_TRUE(g.Level->activeSelf());
  EXPECT_EQ(text(g._Grenade), "10");
  player().hitPoints = 20;
  report(14);
  EXPECT_EQ(text(g.TotalZombie), "14");
  EXPECT_EQ(text(g.TotalKill), "14");
  EXPECT_FLOAT_EQ(player().hitPoints, 20);
  report(1);
  EXPECT_FLOAT_EQ(player().hitPoints, 100);  // healed by 100, capped at the maximum
  EXPECT_EQ(g.x, 0);
  EXPECT_TRUE(tw.log().contains("HealPlayer Health"));
  tw.frames(1);
  EXPECT_TRUE(g.HealthPlus->activeSelf());
  tw.run(4.1);
  EXPECT_FALSE(g.HealthPlus->activeSelf());
  player().hitPoints = 50;
  report(15);
  EXPECT_FLOAT_EQ(player().hitPoints, 100);
  EXPECT_EQ(text(g.TotalZombie), "30");
}

TEST_F(LevelTest, EverySecondKillPlaysAKillSound) {
  load("MissionMode", 2);
  tw.frames(1);
  auto kills = [&] {
    int n = 0;
    // Adds 1 for each clip whose name starts with ZombieDeath: rfind from position 0 can match
    // only there.
    for (const auto& e : tw.audio().recentPlays()) n += e.clip.rfind("ZombieDeath", 0) == 0;
    return n;
  };
  report(1);
  EXPECT_EQ(kills(), 0);
  report(1);
  EXPECT_EQ(kills(), 1);
  // Kills 3 to 5: only the fourth sounds, which makes two with the second.
  report(3);
  EXPECT_EQ(kills(), 2);
}

// Five calls against three grenades: 3 - 2 = 1, and the next three would reach -2, but the label
// stops at 0. The starting total beside it stays 3.
TEST_F(LevelTest, GrenadeCountNeverShowsNegative) {
  GameManager& g = load("MissionMode", 1);
  g.Grenade[0] = 3;
  tw.frames(1);
  EXPECT_EQ(text(g._Grenade), "3");
  g._TotalGrenade();
  g._TotalGrenade();
  EXPECT_EQ(text(g._Grenade), "1");
  for (int i = 0; i < 3; ++i) g._TotalGrenade();
  EXPECT_EQ(text(g._Grenade), "0");
  EXPECT_EQ(text(g.TotalGrenade), "3");
}

// With a mode that is neither of the two, no level is switched on and no grenades are handed out,
// yet the kill count still rises to 2; only its label stays at 0.
TEST_F(LevelTest, ANeitherModeStartsNothingButStillCountsAndBanks) {
  GameManager& g = load("Tutorial", 2);
  tw.frames(1);
  for (auto& l : g.levels) EXPECT_FALSE(l->activeSelf());
  EXPECT_FALSE(g.Level->activeSelf());
  EXPECT_EQ(g.GrenadeBehaviour->ammoCount(), 0);
  g.CheckZombie();
  g.CheckZombie();
  EXPECT_EQ(g.x, 2);
  EXPECT_EQ(g.currentZombie, 2);
  EXPECT_EQ(text(g.TotalKill), "0");
}

TEST_F(LevelTest, EachCoinIsBankedOnceHoweverOftenThePlayerPauses) {
  tw.store().setInt("TotalCash", 100);
  GameManager& g = load("MissionMode", 1);
  tw.frames(1);
  kill(3);  // 3 zombies worth 10 each
  tw.frames(1);
  EXPECT_EQ(tw.store().getInt("Coins"), 30);
  g.buttons("pause");
  g.buttons("Resume");
  // The first pause has banked the 30 coins; this one and the way to the menu must add none, so
  // 100 becomes 130, not 160 or 190.
  g.buttons("pause");
  EXPECT_EQ(text(g.RewardText[0]), "30");
  g.buttons("Main");
  EXPECT_EQ(tw.store().getInt("TotalCash"), 130);
  // The next level's start banks nothing of what the counter still holds.
  tw.frames(2);
  EXPECT_EQ(tw.world().scenes().activeSceneName(), "GameScene");  // no menu scene in this test's table
  tw.world().scenes().loadNow("GameScene");
  tw.frames(1);
  EXPECT_EQ(tw.store().getInt("TotalCash"), 130);
}

// The start-up banking stores the balance even with nothing to add, in any
// mode, and leaves a stored balance as it is.
TEST(LevelCash, AStartWithNothingToBankStillStoresTheBalance) {
  struct Case {
    const char* mode;
    int stored;  // -1: no balance yet
  };
  for (Case c : {Case{"MissionMode", -1}, Case{"SurvivalMode", -1}, Case{"Tutorial", -1}, Case{"MissionMode", 250}}) {
    SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.stored));
    TestWorld tw;
    if (c.stored >= 0) tw.store().setInt("TotalCash", c.stored);
    GameManager& g = playLevelScene(tw, c.mode, 1);
    // hasKey tells a stored balance of 0 from no balance at all.
    ASSERT_TRUE(tw.store().hasKey("TotalCash"));
    EXPECT_EQ(tw.store().getInt("TotalCash"), std::max(c.stored, 0));
    g.CheckZombie();  // a kill reported without a zombie pays nothing
    g.buttons("pause");
    EXPECT_EQ(tw.store().getInt("TotalCash"), std::max(c.stored, 0));
  }
}

// One kill is worth 10 but only 5 fit below INT_MAX; a plain int sum would overflow, so the
// balance must stop at the limit.
TEST_F(LevelTest, CashStopsAtTheLargestBalance) {
  tw.store().setInt("TotalCash", INT_MAX - 5);
  GameManager& g = load("MissionMode", 1);
  tw.frames(1);
  kill(1);
  g.buttons("pause");
  EXPECT_EQ(tw.store().getInt("TotalCash"), INT_MAX);
}

// Numbers below 1 play level 1 and those above 25 play level 25. The cases share one log, but each
// warning names its own stored number, so an earlier one cannot pass for it.
TEST_F(LevelTest, AnUnknownLevelFallsBackWithAWarning) {
  struct Case {
    int stored;
    int played;
  };
  for (Case c : {Case{0, 1}, Case{-4, 1}, Case{26, 25}, Case{999, 25}}) {
    GameManager& g = load("MissionMode", c.stored);
    tw.frames(1);
    EXPECT_EQ(g.currentlevel, c.played) << c.stored;
    EXPECT_TRUE(g.levels[static_cast<std::size_t>(c.played - 1)]->activeSelf());
    EXPECT_EQ(text(g.TotalZombie), std::to_string(g.ZombieInLevels[static_cast<std::size_t>(c.played - 1)]));
    EXPECT_TRUE(tw.log().contains("Level " + std::to_string(c.stored) + " is not in the level table; playing level " +
                                  std::to_string(c.played) + " instead"));
  }
}

// No frame runs between a press and its checks, so the button handler must apply these changes
// itself before it returns.
TEST_F(LevelTest, PauseStopsTheClockAndResumeRestoresIt) {
  GameManager& g = load("MissionMode", 1);
  tw.frames(1);
  g.buttons("pause");
  EXPECT_EQ(tw.world().time().timeScale(), 0);
  EXPECT_TRUE(shown(3));
  EXPECT_TRUE(shown(0));
  EXPECT_FALSE(player().crosshair->activeSelf());
  g.buttons("Resume");
  EXPECT_EQ(tw.world().time().timeScale(), 1);
  EXPECT_FALSE(shown(3));
  EXPECT_TRUE(player().crosshair->activeSelf());
}

// Yes without the network leaves the panel up and the clock stopped, so the player can try again;
// with it the same button revives at full health and restarts the clock.
TEST_F(LevelTest, ReviveNeedsTheNetwork) {
  GameManager& g = load("MissionMode", 1);
  tw.frames(1);
  player().applyDamage(150);
  ASSERT_TRUE(player().dead());
  tw.run(3);
  EXPECT_TRUE(shown(2));
  tw.setOnline(false);
  g.buttons("Yes");
  EXPECT_TRUE(shown(2));
  EXPECT_EQ(tw.world().time().timeScale(), 0);
  tw.setOnline(true);
  g.buttons("Yes");
  EXPECT_FALSE(shown(2));
  EXPECT_FALSE(player().dead());
  EXPECT_FLOAT_EQ(player().hitPoints, 100);
  EXPECT_EQ(text(player().hitPointTexts[0]), "100");
  EXPECT_EQ(tw.world().time().timeScale(), 1);
}

// The setting is stored before the load so that the level starts muted. SoundOff is the object
// shown while muted, and clicking it turns the sound on and stores 1.
TEST_F(LevelTest, SoundSettingMutesOnlyTheGlobalPause) {
  tw.store().setInt("audio", 0);
  load("MissionMode", 1);
  tw.frames(1);
  EXPECT_TRUE(tw.audio().listenerPaused());
  auto* sound = tw.world().findFirst<Sound>();
  EXPECT_FALSE(sound->SoundOn->activeSelf());
  EXPECT_TRUE(sound->SoundOff->activeSelf());
  tw.click("SoundOff");
  EXPECT_FALSE(tw.audio().listenerPaused());
  EXPECT_EQ(tw.store().getInt("audio"), 1);
  EXPECT_TRUE(sound->SoundOn->activeSelf());
}

}  // namespace
}  // namespace rw::test

namespace rw::test {
namespace {

TEST_F(LevelTest, TheBackKeyPausesARunningLevelAndTheMouseIsFreedWhileItStands) {
  load("MissionMode", 1);
  tw.frames(2);
  EXPECT_TRUE(tw.input().cursorLocked());  // the mouse looks around while the game runs
  // The key is down for one frame, as in a tap. Frames still run with the clock at 0, so the
  // cursor can be freed during the pause.
  tw.input().setKey("Escape", true);
  tw.frames(1);
  tw.input().setKey("Escape", false);
  tw.frames(1);
  EXPECT_EQ(tw.world().time().timeScale(), 0);
  EXPECT_TRUE(shown(3));
  EXPECT_FALSE(tw.input().cursorLocked());
  tw.click("Resume");
  tw.frames(1);
  EXPECT_TRUE(tw.input().cursorLocked());
}

}  // namespace
}  // namespace rw::test

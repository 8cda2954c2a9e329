#include "LevelFixture.h"
#include "level/Spawner.h"
#include "platform/audio/AudioSystem.h"

namespace rw::test {
namespace {

class WavesTest : public LevelTest {
 protected:
  // Level 5 (four waves) with the given thresholds; the first frame has run.
  LevelsManager& waves(int first, int step, int total, int target = 100) {
    GameManager& g = load("MissionMode", 5);
    g.ZombieInLevels[4] = target;
    auto* lm = g.levels[4]->getComponent<LevelsManager>();
    lm->ZombieInWave = first;
    lm->ZombieWavesPlus = step;
    lm->_TotalZombie = total;
    // The waves' zombies hunt; these tests watch the clock for a long time,
    // so the player must outlast them.
    g.Player->hitPoints = g.Player->maxHitPoints = 1e9f;
    tw.frames(1);
    return *lm;
  }
  int waveSounds() { return tw.audio().timesPlayed("WaveSound"); }
  // Reports kills straight to the controller, as a dying zombie does.
  void kills(int n) {
    for (int i = 0; i < n; ++i) gm().CheckZombie();
  }
};

TEST_F(WavesTest, WavesStartAtEachThresholdAndCompleteAtTheTotal) {
  LevelsManager& lm = waves(5, 5, 20);
  EXPECT_EQ(text(gm()._WaveCounter), "1");
  for (int wave = 2; wave <= 4; ++wave) {
    kills(5);
    tw.run(10.1);
    EXPECT_EQ(lm.CurrentWave, wave - 1);
    EXPECT_EQ(text(gm()._WaveCounter), std::to_string(wave));
    EXPECT_TRUE(lm.EnemyWaves.at(static_cast<std::size_t>(wave - 1))->activeSelf()) << wave;
  }
  kills(5);
  EXPECT_TRUE(tw.log().contains("WaveComplete"));
  EXPECT_FALSE(gm().WaveImg->activeSelf());
}

TEST_F(WavesTest, AWaveChangeRunsOnItsTimetable) {
  LevelsManager& lm = waves(5, 5, 20);
  tw.run(5);  // the first banner has come and gone
  const int sounds = waveSounds();
  kills(5);
  EXPECT_EQ(waveSounds(), sounds + 1);  // at once
  tw.run(1.05);
  EXPECT_TRUE(gm()._AlertSign->sceneObject().activeSelf());
  EXPECT_EQ(waveSounds(), sounds + 2);
  tw.run(4);
  EXPECT_EQ(lm.ZombieInWave, 10);
  EXPECT_TRUE(gm().WaveImg->activeSelf());
  tw.run(3);
  EXPECT_FALSE(gm().WaveImg->activeSelf());
  EXPECT_FALSE(gm()._AlertSign->sceneObject().activeSelf());
  EXPECT_FALSE(lm.EnemyWaves[1]->activeSelf());
  tw.run(2);
  EXPECT_TRUE(lm.EnemyWaves[1]->activeSelf());
}

TEST_F(WavesTest, KillsThatOvertakeAPendingWaveStillBringTheNextOne) {
  LevelsManager& lm = waves(5, 5, 20);
  kills(5);
  tw.run(1);
  kills(6);  // 11 kills before the threshold is raised to 10
  tw.run(10);
  EXPECT_EQ(lm.CurrentWave, 1);
  tw.run(10.1);
  EXPECT_EQ(lm.CurrentWave, 2);  // caught up
  kills(4);                      // 15: the next threshold, reached exactly
  tw.run(10.1);
  EXPECT_EQ(lm.CurrentWave, 3);
  kills(5);
  EXPECT_TRUE(tw.log().contains("WaveComplete"));
}

TEST_F(WavesTest, AThresholdAfterTheWinPlaysTheSoundButStartsNoWave) {
  LevelsManager& lm = waves(5, 5, 20, /*target=*/3);
  kills(3);
  EXPECT_TRUE(GameManager::isLevel());
  const int sounds = waveSounds();
  kills(2);
  EXPECT_EQ(waveSounds(), sounds + 1);
  tw.run(12);
  EXPECT_EQ(lm.CurrentWave, 0);
}

// Level 5 as its table row holds it, played to the end: each wave is
// cleared as soon as it is on the field, then the last wave is finished off
// past the kill target.
TEST_F(LevelTest, LevelFivePlayedOutStartsOnlyItsOwnWavesAndCompletesThem) {
  load("MissionMode", 5);
  tw.frames(1, 0.01);
  player().hitPoints = player().maxHitPoints = 1e9f;
  const auto at = [&](double seconds) {
    while (tw.world().time().realtimeSinceStartup() < seconds - 1e-9) tw.frames(1, 0.01);
  };
  at(0.5);
  content::killZombies(tw.world(), 999);
  at(11);
  content::killZombies(tw.world(), 999);
  at(21.5);
  content::killZombies(tw.world(), 999);
  at(32);
  kill(4);
  EXPECT_TRUE(GameManager::isLevel()) << "the kill target is reached";
  const int sounds = tw.audio().timesPlayed("WaveSound");
  at(38);
  kill(1);
  at(50);
  EXPECT_FALSE(tw.log().contains("has no content in this level"));
  EXPECT_EQ(tw.audio().timesPlayed("WaveSound"), sounds) << "no wave is announced after the win";
  EXPECT_TRUE(tw.log().contains("WaveComplete"));
  EXPECT_FALSE(gm().WaveImg->activeSelf());
  EXPECT_FALSE(gm()._AlertSign->sceneObject().activeSelf());
}

TEST(Spawner, CreatesOnItsIntervalAndMovesPerFrame) {
  for (bool onStart : {false, true}) {
    TestWorld tw;
    int made = 0;
    auto& s = tw.world().createObject("spawner").addComponent<Spawner>();
    s.spawnOnStart = onStart;
    s.templateToSpawn = SpawnTemplate("thing", [&made](World& w) -> SceneObject& {
      ++made;
      return w.createObject("thing");
    });
    tw.frames(1, 0.25);
    EXPECT_EQ(made, onStart ? 1 : 0);
    tw.run(5.5, 0.25);
    EXPECT_EQ(made, onStart ? 1 : 0);
    tw.run(0.25, 0.25);
    EXPECT_EQ(made, onStart ? 2 : 1);
    // Moved 5 units per frame along its turning forward: 24 frames, 120 units of path.
    EXPECT_GT(glm::length(s.transform().position()), 10.0f);
  }
}

}  // namespace
}  // namespace rw::test

// Two level scenes played side by side in one process, each in its own World
// with its own store: nothing the game keeps for a level passes from one to
// the other, and a fresh World starts from nothing.
#include <gtest/gtest.h>

#include <memory>

#include "combat/HeadShot.h"
#include "combat/IndicatorDamage.h"
#include "content/levels/ZombieKills.h"
#include "level/GameManager.h"
#include "level/LevelRun.h"
#include "level/ScoreScript.h"
#include "platform/shooter/FeedbackHooks.h"
#include "platform/shooter/PlayerBody.h"
#include "platform/ui/RectTransform.h"
#include "player/PlayerControl.h"
#include "support/LevelScene.h"
#include "support/TestWorld.h"

namespace rw::test {
namespace {

// Mission level 1 in `tw`, with its first frame run.
GameManager& playLevelOne(TestWorld& tw) { return playLevelScene(tw, "MissionMode", 1); }

// Members are built in the order declared: both Worlds first, then a level in each. That order
// makes `second` the newest World, the one the static accessors read in the tests below.
class TwoWorlds : public ::testing::Test {
 protected:
  TestWorld first{1};
  TestWorld second{2};
  GameManager& firstLevel = playLevelOne(first);
  GameManager& secondLevel = playLevelOne(second);
};

TEST_F(TwoWorlds, EachCountsAndBanksOnlyItsOwnCoins) {
  // Two kills at 10 coins each give the 20 expected below.
  ASSERT_EQ(content::killZombies(first.world(), 2), 2);
  first.frames(1);
  second.frames(1);
  EXPECT_EQ(LevelRun::of(first.world()).coins(), 20);
  EXPECT_EQ(LevelRun::of(second.world()).coins(), 0);
  EXPECT_EQ(ScoreScript::coins(), 0) << "the static name reads the current (newest) World";
  EXPECT_EQ(first.store().getInt("Coins"), 20);
  EXPECT_EQ(second.store().getInt("Coins"), 0);

  // Starting the level again in the second World restarts only its count.
  ASSERT_EQ(content::killZombies(second.world(), 1), 1);
  // The kill just made is worth 10 coins in the second World; reloading its scene has to drop them
  // and leave the first World's 20 alone.
  second.world().scenes().loadNow("GameScene");
  second.frames(1);
  EXPECT_EQ(LevelRun::of(second.world()).coins(), 0);
  EXPECT_EQ(LevelRun::of(first.world()).coins(), 20);

  firstLevel.buttons("pause");
  EXPECT_EQ(first.store().getInt("TotalCash"), 20);
  EXPECT_EQ(second.store().getInt("TotalCash", -1), 0);
  // Looked up afresh because the reload replaced the level that secondLevel refers to; firstLevel
  // is still good, as its scene was not reloaded.
  second.world().findFirst<GameManager>()->buttons("pause");
  EXPECT_EQ(second.store().getInt("TotalCash", -1), 0) << "the first World's coins are not banked twice";
}

TEST_F(TwoWorlds, AWinInOneLeavesTheOtherPlaying) {
  // Reports kills straight to the controller; ten reach level 1's target.
  for (int i = 0; i < 10; ++i) firstLevel.CheckZombie();
  EXPECT_TRUE(LevelRun::of(first.world()).won);
  EXPECT_FALSE(LevelRun::of(second.world()).won);
  // The static name reads the newest World, so it says no even though the first World's level is
  // won.
  EXPECT_FALSE(GameManager::isLevel());
}

TEST_F(TwoWorlds, AHitShowsTheFeedbackOfItsOwnWorld) {
  // Searches the given World instead of using HeadShot::instance(), which would answer for the
  // newest World whichever one was passed.
  auto arrowShown = [](TestWorld& tw) {
    return tw.world().findFirst<IndicatorDamage>()->indicator->sceneObject().activeSelf();
  };
  auto bannerShown = [](TestWorld& tw) {
    return tw.world().findFirst<HeadShot>()->headshot->activeSelf();
  };
  firstLevel.Player->applyDamage(5);
  FeedbackHooks::of(first.world()).headShotBanner();
  first.frames(1);
  // The untouched World is stepped as well, so feedback that leaked into it would have a frame to
  // appear.
  second.frames(1);
  EXPECT_TRUE(arrowShown(first));
  EXPECT_TRUE(bannerShown(first));
  EXPECT_FALSE(arrowShown(second));
  EXPECT_FALSE(bannerShown(second));
}

TEST_F(TwoWorlds, StaticAccessorsFollowTheCurrentWorld) {
  // Held by pointer so that it can be destroyed in the middle of the test.
  auto third = std::make_unique<TestWorld>(3);
  GameManager& thirdLevel = playLevelOne(*third);
  EXPECT_EQ(GameManager::instance(), &thirdLevel);
  EXPECT_EQ(HeadShot::instance(), third->world().findFirst<HeadShot>());
  EXPECT_EQ(PlayerControl::playerController(), third->world().findFirst<PlayerControl>());
  // With the newest World gone, the accessors must fall back to the one made before it and not
  // keep pointing at destroyed objects.
  third.reset();
  EXPECT_EQ(GameManager::instance(), &secondLevel);
  EXPECT_EQ(HeadShot::instance(), second.world().findFirst<HeadShot>());
  EXPECT_EQ(PlayerControl::playerController(), second.world().findFirst<PlayerControl>());
}

}  // namespace
}  // namespace rw::test

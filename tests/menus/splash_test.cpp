// The start-up splash: the start count and the 500 steps of its bar.
#include <climits>

#include "MenuFixture.h"
#include "content/menus/MenuScenes.h"
#include "menus/SplashScene.h"

namespace rw::test {
namespace {

// Loads the real splash scene beside an empty main menu and follows the splash from its start
// count to the scene change. start() loads it and runs one frame, which already makes the first
// step of the bar, so later frame counts are one lower than the step they reach.
class SplashTest : public MenuTest {
 protected:
  void SetUp() override {
    world().scenes().add(0, "MainMenu", [](World&) {});
    world().scenes().add(4, "Splash", content::buildSplash);
  }
  void start() {
    world().scenes().loadNow("Splash");
    tw.frames(1);
  }
  SplashScene& splash() { return *world().findFirst<SplashScene>(); }
};

TEST_F(SplashTest, EveryStartIsCounted) {
  start();
  EXPECT_EQ(store().getInt("appStartedNumber"), 1);
  EXPECT_EQ(splash().appStartedNumber, 1);
  start();
  EXPECT_EQ(store().getInt("appStartedNumber"), 2);
  // One more start would overflow an int, so the count must hold here.
  store().setInt("appStartedNumber", INT_MAX);
  start();
  EXPECT_EQ(store().getInt("appStartedNumber"), INT_MAX) << "the count stays at its limit";
}

TEST_F(SplashTest, BarFillsInFiveHundredStepsThenTheMenuOpens) {
  start();  // the first step runs with the start
  SplashScene& s = splash();
  EXPECT_EQ(s.sceneToLoad, "MainMenu");
  ASSERT_TRUE(s.progressBar);
  EXPECT_FLOAT_EQ(s.progressBar->fillAmount(), 0.002f);
  // Step 1 plus 249 frames makes 250 steps of 1/500, which is one half.
  tw.frames(249);
  EXPECT_FLOAT_EQ(s.progress, 0.5f);
  tw.frames(250);
  EXPECT_EQ(s.progress, 1.0f) << "full on the 500th step";
  EXPECT_EQ(s.progressBar->fillAmount(), 1.0f);
  EXPECT_FALSE(world().scenes().loadPending());
  tw.frames(1);
  EXPECT_TRUE(world().scenes().loadPending()) << "the next step asks for the menu";
  tw.frames(1);
  EXPECT_EQ(world().scenes().activeSceneName(), "MainMenu");
}

TEST_F(SplashTest, EachStepWaitsAtLeastAFrameWhateverTheFrameRate) {
  start();
  SplashScene& s = splash();
  // 99 frames after the first step make 100 steps, or 0.2; the half second per frame is not caught
  // up with extra steps.
  tw.frames(99, 0.5);  // slow frames: still one step each
  EXPECT_FLOAT_EQ(s.progress, 0.2f);
}

TEST_F(SplashTest, EditorSceneNameIsReplacedByTheMainMenu) {
  world().scenes().loadNow("Splash");
  // Set before the first frame, because the start of the splash overwrites it.
  splash().sceneToLoad = "Elsewhere";
  tw.frames(1);
  EXPECT_EQ(splash().sceneToLoad, "MainMenu");
  splash().LoadFirstScene();
  tw.frames(1);
  EXPECT_EQ(world().scenes().activeSceneName(), "MainMenu");
}

}  // namespace
}  // namespace rw::test

// The level's frame-rate label: off unless the settings ask for it, then
// the meter's reports in the label's words and colours.
#include <gtest/gtest.h>

#include "platform/sdk/GameSettings.h"
#include "platform/ui/Graphic.h"
#include "support/LevelScene.h"
#include "support/TestWorld.h"

namespace rw::test {
namespace {

Text* frameRateLabel(TestWorld& tw) {
  for (Text* t : tw.world().findAll<Text>(true))
    if (t->sceneObject().name() == "FrameRate") return t;
  return nullptr;
}

TEST(LevelHud, TheFrameRateLabelShowsOnlyWhenTheSettingsAskForIt) {
  for (bool asked : {false, true}) {
    TestWorld tw;
    if (asked) GameSettings::of(tw.world()).set("video.show_fps", "yes");
    playLevelScene(tw, "MissionMode", 1);
    Text* label = frameRateLabel(tw);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->sceneObject().activeInHierarchy(), asked);
  }
}

TEST(LevelHud, TheFrameRateLabelReportsTheRateInItsColourEveryHalfSecond) {
  TestWorld tw;
  GameSettings::of(tw.world()).set("video.show_fps", "yes");
  playLevelScene(tw, "MissionMode", 1);
  Text& label = *frameRateLabel(tw);
  struct Case {
    double frameSeconds;
    const char* shown;
    Color color;
  };
  for (const Case& c : {Case{1.0 / 60, "60.00 FPS", Color::green()}, Case{1.0 / 25, "25.00 FPS", Color::yellow()},
                        Case{1.0 / 8, "8.00 FPS", Color::red()}}) {
    tw.run(1.1, c.frameSeconds);  // a whole report of the steady rate
    EXPECT_EQ(label.text, c.shown);
    EXPECT_EQ(label.color, c.color) << c.shown;
  }
  // Paused, no report comes.
  tw.world().time().setTimeScale(0);
  tw.run(2, 1.0 / 60);
  EXPECT_EQ(label.text, "8.00 FPS");
}

}  // namespace
}  // namespace rw::test

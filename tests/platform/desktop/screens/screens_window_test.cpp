// The screens as a player sees them, read back from the window: a modal
// pop-up dims what lies behind it, a button that cannot be used looks so,
// the frame-rate overlay leaves the HUD's words free, and the on-screen
// controls dim with the rest of the HUD when the game pauses.
#include "ScreensWindow.h"
#include "platform/desktop/DebugOverlay.h"
#include "platform/desktop/ImGuiUi.h"
#include "platform/desktop/UiLayout.h"
#include "platform/input/TouchInput.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/ui/Graphic.h"

namespace rw::test {
namespace {

using ScreensTest = ScreensWindow;

// A fresh store has a prize waiting: the calendar opens over the menu.
TEST_F(ScreensTest, TheDailyPrizeDimsTheExitButtonBehindIt) {
  load("MainMenu");
  constexpr Vec2 kExit{0, -290}, kExitSize{180, 40};
  const float covered = brightness(shot("daily-open"), kExit, kExitSize);
  click("DailyRewardClose");
  const float free = brightness(shot("daily-closed"), kExit, kExitSize);
  EXPECT_LT(covered, free * 0.5f) << "Exit stays bright over the pop-up";
}

// The trainer's challenge step locks the mission button beside an open one.
TEST_F(ScreensTest, AButtonThatCannotBeUsedLooksSo) {
  store().setString("PlayChallengeMode", "");
  load("TrainerMenu");
  const RgbaImage image = shot("disabled");
  // Their labels: the same word size, one button locked.
  const float locked = brightness(image, {-180, 40}, {160, 30});
  const float open = brightness(image, {180, 40}, {160, 30});
  EXPECT_LT(locked, open * 0.6f);
}

TEST_F(ScreensTest, TheFrameRateOverlayLeavesTheHudsWordsFree) {
  store().setString("Mode", "MissionMode");
  store().setInt("level", 1);
  load("GameScene");
  session().ui().debugOverlay().setVisible(true);
  frames(2);  // a new overlay is measured before it is first drawn
  shot("overlay");
  const Rect overlay = session().ui().debugOverlay().lastRect();
  ASSERT_GT(overlay.width, 0);
  EXPECT_GT(overlay.y, 360) << "in the lower half";
  const auto overlaps = [](const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  };
  for (const WidgetBox& b : UiLayout::build(world(), 1280, 720)) {
    const Text* words = b.object->getComponent<Text>();
    if (words && !words->text.empty()) {
      EXPECT_FALSE(overlaps(overlay, b.rect)) << "the overlay covers " << b.object->name();
    }
  }
}

TEST_F(ScreensTest, TheOnScreenControlsDimWithTheHudWhenPaused) {
  store().setString("Mode", "MissionMode");
  store().setInt("level", 1);
  store().setString("NextLevel2", "Click");  // no tutorial over the controls
  load("GameScene");
  TouchInput::of(world()).noteDevice(InputDevice::Touch);
  frames(30);
  constexpr Vec2 kStickRing{-500, -250 + 75}, kFire{540, -290};
  const RgbaImage playing = shot("playing");
  click("pause");
  const RgbaImage paused = shot("paused");
  const float stick = brightness(paused, kStickRing, {20, 6}) / brightness(playing, kStickRing, {20, 6});
  const float fire = brightness(paused, kFire, {30, 30}) / brightness(playing, kFire, {30, 30});
  EXPECT_LT(stick, 0.6f);
  EXPECT_NEAR(stick, fire, 0.15f) << "the stick dims as the fire button does";
}

// An advert made in the menu comes up again in the level: it covers the
// whole screen there too, the HUD's coin counter included.
TEST_F(ScreensTest, AnAdvertCoversTheSceneItOutlived) {
  load("MainMenu");
  AdNetwork& ads = AdNetwork::of(world());
  const auto showAdvert = [&] {
    ads.loadInterstitial();
    for (int i = 0; i < 200 && !ads.isInterstitialReady(); ++i) frames(1);
    ASSERT_TRUE(ads.isInterstitialReady());
    ads.showInterstitial();
    frames(2);
  };
  showAdvert();
  frames(220);           // its close control works after three seconds
  click("AdvertClose");  // made, shown and gone in the menu
  store().setString("Mode", "MissionMode");
  store().setInt("level", 1);
  load("GameScene");
  constexpr Vec2 kCoins{520, 240}, kCoinsSize{40, 24};
  const float counter = brightness(shot("advert-before"), kCoins, kCoinsSize);
  showAdvert();
  const float covered = brightness(shot("advert-over-hud"), kCoins, kCoinsSize);
  EXPECT_GT(counter, covered + 0.05f) << "the counter's figure shows until the advert comes";
  EXPECT_LT(covered, 0.08f) << "then nothing of it shows";
}

}  // namespace
}  // namespace rw::test

// The screens as a player sees them, read back from the window: a modal
// pop-up dims what lies behind it, a button that cannot be used looks so,
// the frame-rate overlay leaves the HUD's words free, and the on-screen
// controls dim with the rest of the HUD when the game pauses, and the
// showroom's stage shows its guns' models.
#include "ScreensWindow.h"
#include "effects/ToggleLocationMarker.h"
#include "menus/GunTurntable.h"
#include "platform/render/Camera.h"
#include "platform/sdk/ScreenMarkerLocation.h"
#include "platform/desktop/DebugOverlay.h"
#include "platform/desktop/ImGuiUi.h"
#include "platform/desktop/UiLayout.h"
#include "platform/input/TouchInput.h"
#include "platform/sdk/AdNetwork.h"
#include "platform/ui/Graphic.h"

namespace rw::test {
namespace {

using ScreensTest = ScreensWindow;

// A fresh store has a prize waiting: the calendar opens over the menu (for
// a player who has taken his survivor, whose card would cover it).
TEST_F(ScreensTest, TheDailyPrizeDimsTheExitButtonBehindIt) {
  store().setString("SelectPlayer", "Select");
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

// A marker of the overlay pass (the level's objective) that stands behind a
// tutorial card is covered by it like the rest of the view, so it never
// hides the card's words.
TEST_F(ScreensTest, ATutorialCardCoversAMarkerBehindIt) {
  store().setString("Mode", "MissionMode");
  store().setInt("level", 1);
  load("GameScene");
  SceneObject* objective = world().find("ObjectiveMarker");
  ASSERT_TRUE(objective);
  objective->getComponent<ToggleLocationMarker>()->setEnabled(false);  // no blinking
  auto& marker = *objective->getComponent<ScreenMarkerLocation>();
  marker.setEnabled(true);
  // At the first card's lower left, clear of its words and its button.
  constexpr Vec2 kSpot{-590, -40};
  const Vec2 pixel{640 + kSpot.x, 360 - kSpot.y};
  const Camera& camera = *Camera::main(world());
  const float focal = 360 / std::tan(glm::radians(camera.fieldOfView) / 2);
  constexpr float kAhead = 6;
  objective->transform().setPosition(camera.transform().transformPoint(
      {(pixel.x - 640) / focal * kAhead, (360 - pixel.y) / focal * kAhead, kAhead}));
  const auto placed = marker.place(1280, 720);
  ASSERT_TRUE(placed && placed->onScreen);
  ASSERT_NEAR(placed->position.x, pixel.x, 3);
  ASSERT_NEAR(placed->position.y, pixel.y, 3);
  const float covered = brightness(shot("marker-under-card"), kSpot, {20, 20});
  click("next1");  // the card goes
  const float free = brightness(shot("marker-free"), kSpot, {20, 20});
  EXPECT_LT(covered, free * 0.6f) << "the marker shows through the card";
}

// The showroom's stage as the player sees it: each gun the catalogue models
// stands as a model of its own, big enough to make out and clear of the
// stage's arrows.
TEST_F(ScreensTest, TheShowroomStageShowsEachModelledGunBetweenItsArrows) {
  load("TrainerMenu");
  click("TrainerGuns");
  for (const char* gun : {"Pistol", "Uzi", "Shotgun", "AK47", "M4"}) {
    SCOPED_TRACE(gun);
    // Held at the three-quarter view it comes on stage with.
    world().find(std::string("ShowroomGun") + gun, true)->getComponent<GunTurntable>()->DegreesPerSecond = 0;
    click(std::string("Gun") + gun);
    const RgbaImage image = shot(std::string("showroom-") + gun);
    // The gun is what differs from the stage's dark behind it, which is the
    // same along a row: the row's left end tells it.
    int covered = 0, left = image.width, right = 0;
    for (int y = 215; y < 415; ++y) {
      const std::uint8_t* behind = &image.pixels[std::size_t(y) * std::size_t(image.width) * 4 + 40];
      for (int x = 0; x < image.width; ++x) {
        const bool arrows = (x >= 270 && x < 350) || (x >= 930 && x < 1010);
        if (arrows) continue;
        const std::uint8_t* p = &image.pixels[(std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 4];
        int d = 0;
        for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(int(p[c]) - int(behind[c])));
        if (d < 24) continue;
        ++covered;
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    EXPECT_GT(covered, 4000) << "too little of the gun to make out";
    EXPECT_GT(left, 350) << "the gun reaches under the left arrow";
    EXPECT_LT(right, 930) << "the gun reaches under the right arrow";
  }
}

}  // namespace
}  // namespace rw::test

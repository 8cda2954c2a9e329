/*
 * Runs the small effect components in a test world and reads what they leave on labels, lights and
 * transforms. The timing tests step just short of an expected moment, check that nothing has
 * changed, then step past it. Changing the time scale shows which clock an effect follows.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "effects/Lightflicker.h"
#include "effects/MarkerFPS.h"
#include "effects/ToggleLocationMarker.h"
#include "effects/Twist.h"
#include "platform/render/Renderers.h"
#include "platform/sdk/ScreenMarkerLocation.h"
#include "platform/ui/Graphic.h"
#include "support/TestWorld.h"

namespace rw {
namespace {

// The frame-rate label: a marker location and the label's own text.
class MarkerFPSTest : public ::testing::Test {
 protected:
  MarkerFPSTest() {
    SceneObject& o = t.world().createObject("FPS");
    location = &o.addComponent<ScreenMarkerLocation>();
    text = &o.addComponent<Text>();
    fps = &o.addComponent<MarkerFPS>();
    fps->LocationScript = Ref<ScreenMarkerLocation>(location);
  }
  test::TestWorld t;
  ScreenMarkerLocation* location = nullptr;
  Text* text = nullptr;
  MarkerFPS* fps = nullptr;
};

// Each speed gets its own world, so no frames of one case count in the next. The cases put the
// change to yellow between 30 and 25 and the change to red between 10 and 8. The figure goes to
// the location, the colour to the Text beside it.
TEST(MarkerFPS, RateAndColourBySpeed) {
  struct Case {
    double framesPerSecond;
    const char* label;
    Color colour;
  };
  for (const Case& c : {Case{60, "60.00 FPS", Color::green()}, Case{30, "30.00 FPS", Color::green()},
                        Case{25, "25.00 FPS", Color::yellow()}, Case{10, "10.00 FPS", Color::yellow()},
                        Case{8, "8.00 FPS", Color::red()}}) {
    SCOPED_TRACE(c.label);
    test::TestWorld w;
    SceneObject& o = w.world().createObject("FPS");
    auto& loc = o.addComponent<ScreenMarkerLocation>();
    auto& label = o.addComponent<Text>();
    o.addComponent<MarkerFPS>().LocationScript = Ref<ScreenMarkerLocation>(loc);
    w.run(1.0, 1.0 / c.framesPerSecond);
    EXPECT_EQ(loc.firstText(), c.label);
    EXPECT_EQ(label.color, c.colour);
  }
}

TEST_F(MarkerFPSTest, ReportsEveryHalfSecondOfGameTimeAndNeverWhilePaused) {
  // Half a second is 30 frames; the last one may land either side of it.
  location->setFirstText("none");
  // A frame is 1/60 s: 29 end at 0.483 s and 31 at 0.517 s, so rounding cannot decide either
  // check.
  t.frames(29);
  EXPECT_EQ(location->firstText(), "none");
  t.frames(2);
  EXPECT_EQ(location->firstText(), "60.00 FPS");

  t.world().time().setTimeScale(0);
  location->setFirstText("none");
  t.run(3);
  EXPECT_EQ(location->firstText(), "none");
  t.world().time().setTimeScale(1);
  t.run(0.55);
  EXPECT_EQ(location->firstText(), "60.00 FPS") << "a pause does not spoil the next report";
}

// At half speed 60 frames make only 0.5 s of game time. Dividing frames by game time alone would
// show 120, so the expected 60 holds only if the time scale is taken out.
TEST_F(MarkerFPSTest, AtHalfSpeedTheRateIsTheRealOneReportedEveryRealSecond) {
  t.world().time().setTimeScale(0.5f);
  location->setFirstText("none");
  t.frames(59);
  EXPECT_EQ(location->firstText(), "none");
  t.frames(2);
  EXPECT_EQ(location->firstText(), "60.00 FPS");
}

TEST(Lightflicker, TwoLightsFlickerDifferentlyWithinTheirRange) {
  test::TestWorld t;
  SceneObject& a = t.world().createObject("LampA");
  SceneObject& b = t.world().createObject("LampB");
  Light& la = a.addComponent<Light>();
  Light& lb = b.addComponent<Light>();
  auto& fa = a.addComponent<Lightflicker>();
  auto& fb = b.addComponent<Lightflicker>();
  t.frames(1);
  EXPECT_NE(fa.randomintensity, fb.randomintensity);
  EXPECT_GE(fa.randomintensity, 0);
  EXPECT_LE(fa.randomintensity, 6);
  int differ = 0;
  float lowest = 10, highest = 0;
  for (int i = 0; i < 600; ++i) {
    t.frames(1);
    for (float v : {la.intensity, lb.intensity}) {
      lowest = std::min(lowest, v);
      highest = std::max(highest, v);
    }
    if (std::abs(la.intensity - lb.intensity) > 1e-3f) ++differ;
  }
  EXPECT_GE(lowest, 0.5f);
  EXPECT_LE(highest, 2.5f);
  EXPECT_GT(highest - lowest, 0.2f) << "it flickers";
  // Not all 600 frames, since two separate flickers may cross and match for a moment.
  EXPECT_GT(differ, 500);
}

TEST(Twist, TurnsTenDegreesPerSecondOfGameTimeAboutItsForwardAxis) {
  test::TestWorld t;
  SceneObject& prop = t.world().createObject("Fan");
  prop.addComponent<Twist>();
  t.run(1.0);
  const Vec3 up = prop.transform().up();
  // Negative about +Z: the up axis leans towards +X.
  EXPECT_NEAR(std::atan2(up.x, up.y) * 180 / 3.14159265f, 10, 0.2);
  // The forward axis stays put only if the turn is about that axis and no other.
  EXPECT_NEAR(prop.transform().forward().z, 1, 1e-4);
  t.world().time().setTimeScale(0);
  const Quat before = prop.transform().rotation();
  t.run(1.0);
  EXPECT_EQ(prop.transform().rotation(), before);
}

// The flip falls between 2.45 s and 2.55 s, the flip back between 5.0 s and 5.1 s. Only the
// location component is switched off, not its object, so the blinker beside it can switch it on
// again.
TEST(ToggleLocationMarker, BlinksAtItsInterval) {
  test::TestWorld t;
  SceneObject& o = t.world().createObject("Marker");
  auto& location = o.addComponent<ScreenMarkerLocation>();
  o.addComponent<ToggleLocationMarker>().LocationScript = Ref<ScreenMarkerLocation>(location);
  t.run(2.45);
  EXPECT_TRUE(location.enabled());
  t.run(0.1);
  EXPECT_FALSE(location.enabled());
  t.run(2.45);
  EXPECT_FALSE(location.enabled());
  t.run(0.1);
  EXPECT_TRUE(location.enabled());
}

}  // namespace
}  // namespace rw

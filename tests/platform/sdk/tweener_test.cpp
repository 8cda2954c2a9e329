/*
 * Checks the easing curves as plain functions first, then tweens driven by a world stepped at 60
 * frames a second. Each fixture test makes its tweens, steps the world and reads the transforms or
 * components they wrote. A tween takes the default ease in force when it is made, so the default
 * has to be set before the tween.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/sdk/Tweener.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace rw {
namespace {

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
  // Relies on the Ease values running without gaps from 0 up to OutElastic; a curve added after
  // OutElastic is not covered until this bound moves.
  for (int e = 0; e <= static_cast<int>(Ease::OutElastic); ++e) {
    SCOPED_TRACE(e);
    EXPECT_NEAR(evaluateEase(static_cast<Ease>(e), 0), 0, 1e-6);
    EXPECT_NEAR(evaluateEase(static_cast<Ease>(e), 1), 1, 1e-6);
    EXPECT_NEAR(evaluateEase(static_cast<Ease>(e), 2), 1, 1e-6) << "t is clamped";
  }
}

TEST(Easing, InOutExponentialIsSlowAtBothEndsAndHalfWayInTheMiddle) {
  EXPECT_FLOAT_EQ(evaluateEase(Ease::InOutExpo, 0.5f), 0.5f);
  // The first half follows 0.5 * 2^(20t - 10): at t = 0.1 the exponent is -8, about 0.002. The
  // second half mirrors it, so the values at t and 1 - t add up to 1.
  EXPECT_NEAR(evaluateEase(Ease::InOutExpo, 0.1f), 0.5f * std::pow(2.0f, -8.0f), 1e-6);
  EXPECT_NEAR(evaluateEase(Ease::InOutExpo, 0.9f), 1 - 0.5f * std::pow(2.0f, -8.0f), 1e-6);
  EXPECT_NEAR(evaluateEase(Ease::InOutExpo, 0.25f) + evaluateEase(Ease::InOutExpo, 0.75f), 1, 1e-6);
  EXPECT_FLOAT_EQ(evaluateEase(Ease::Linear, 0.3f), 0.3f);
  EXPECT_GT(evaluateEase(Ease::OutBack, 0.8f), 1) << "back overshoots";
}

class TweenerTest : public ::testing::Test {
 protected:
  void run(double seconds) {
    // Adding 0.5 rounds to the nearest whole frame, so 0.25 s is 15 steps.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) world.step(1.0 / 60);
  }
  // Must stay declared above `tweener`, which is initialised from it.
  World world;
  Tweener& tweener = Tweener::of(world);
};

TEST_F(TweenerTest, TheDefaultEaseAppliesToTweensMadeAfterIt) {
  SceneObject& a = world.createObject("A");
  SceneObject& b = world.createObject("B");
  const TweenId before = tweener.move(a.transform(), {10, 0, 0}, 1).setEase(Ease::Linear).id();
  tweener.setDefaultEase(Ease::InOutExpo);
  EXPECT_EQ(tweener.defaultEase(), Ease::InOutExpo);
  tweener.move(b.transform(), {10, 0, 0}, 1);
  run(0.25);
  EXPECT_NEAR(a.transform().localPosition().x, 2.5f, 1e-3);
  EXPECT_NEAR(b.transform().localPosition().x, 10 * evaluateEase(Ease::InOutExpo, 0.25f), 1e-3);
  // Brings the total to 63 frames, just past the one-second tweens, so both must rest exactly on
  // their targets.
  run(0.8);
  EXPECT_EQ(a.transform().localPosition(), Vec3(10, 0, 0));
  EXPECT_EQ(b.transform().localPosition(), Vec3(10, 0, 0));
  EXPECT_FALSE(tweener.isTweening(before));
}

TEST_F(TweenerTest, ScaleAlphaAndAnchoredPositionWithDelayAndCompletion) {
  SceneObject& panel = world.createObject("Panel");
  auto& rect = panel.addComponent<RectTransform>();
  auto& image = panel.addComponent<Image>();
  rect.anchoredPosition = {0, -500};
  int done = 0;
  tweener.setDefaultEase(Ease::Linear);
  tweener.moveAnchored(rect, {0, 0}, 0.5f).setDelay(0.5f).setOnComplete([&] { ++done; });
  tweener.scale(panel.transform(), {2, 2, 2}, 0.5f);
  tweener.alpha(image, 0, 0.5f);
  run(0.5);
  EXPECT_NEAR(rect.anchoredPosition.y, -500, 1e-3) << "still waiting its delay";
  EXPECT_EQ(panel.transform().localScale(), Vec3(2, 2, 2));
  EXPECT_FLOAT_EQ(image.color.a, 0);
  run(0.25);
  // Half of the 0.5 s move after its 0.5 s delay. One frame covers about 17 units, so a tolerance
  // of 1 also catches a delay that is off by a frame.
  EXPECT_NEAR(rect.anchoredPosition.y, -250, 1);
  run(0.3);
  EXPECT_EQ(rect.anchoredPosition, Vec2(0, 0));
  EXPECT_EQ(done, 1);
  EXPECT_EQ(tweener.activeCount(), 0u);
}

TEST_F(TweenerTest, PausedGameTimeHoldsTweensUnlessTheyIgnoreIt) {
  SceneObject& a = world.createObject("A");
  SceneObject& b = world.createObject("B");
  tweener.setDefaultEase(Ease::Linear);
  tweener.move(a.transform(), {1, 0, 0}, 1);
  tweener.move(b.transform(), {1, 0, 0}, 1).setIgnoreTimeScale();
  // Both tweens already exist here, so the scale has to be read as they run and not when they are
  // made.
  world.time().setTimeScale(0);
  run(0.5);
  EXPECT_FLOAT_EQ(a.transform().localPosition().x, 0);
  EXPECT_NEAR(b.transform().localPosition().x, 0.5f, 1e-3);
}

TEST_F(TweenerTest, ATweenOfADestroyedObjectEndsQuietly) {
  SceneObject& a = world.createObject("A");
  const TweenId id = tweener.move(a.transform(), {1, 0, 0}, 1).id();
  run(0.1);
  world.destroy(a);
  run(0.1);
  EXPECT_FALSE(tweener.isTweening(id));
  const TweenId cancelled = tweener.scale(world.createObject("B").transform(), {3, 3, 3}, 1).id();
  // Cancelled before any step, so the id must go dead at once and not at the next frame.
  tweener.cancel(cancelled);
  EXPECT_FALSE(tweener.isTweening(cancelled));
}

}  // namespace
}  // namespace rw

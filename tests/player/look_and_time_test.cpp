/*
 * Checks three components that turn input into motion or time. MouseRotator turns input into a
 * wanted angle, clamps it around the rest rotation and lets a smoothed angle follow; SlowMotion
 * sets the world's time scale from a key; Movement_2D_Demo writes a body's velocity from the axes.
 * The tests set input, step frames, then read the components' public state or the world's clock.
 */
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/EventSystem.h"
#include "player/MouseRotator.h"
#include "player/Movement_2D_Demo.h"
#include "player/SlowMotion.h"
#include "support/TestWorld.h"

namespace rw::test {
namespace {

class MouseRotatorTest : public ::testing::Test {
 protected:
  TestWorld tw;
  MouseRotator& rotator(const Vec3& restEuler = {0, 0, 0}) {
    SceneObject& o = tw.world().createObject("Look");
    o.transform().setLocalEulerAngles(restEuler);
    // The rest directions are taken before the rotator is added, so they cannot include any turn
    // it makes.
    rest = o.transform().forward();
    restUp = o.transform().up();
    return o.addComponent<MouseRotator>();
  }
  float fromRest(const MouseRotator& r) const { return math::angle(rest, r.transform().forward()); }
  Vec3 rest{0, 0, 1};
  Vec3 restUp{0, 1, 0};
};

TEST_F(MouseRotatorTest, RelativeLookStaysWithinHalfTheSpanOfItsRest) {
  // A rest yaw of 90 shows that the limit is measured from the rest rotation and not from the
  // world's axes.
  MouseRotator& r = rotator({0, 90, 0});
  struct Case {
    float mouseX, mouseY;
  };
  for (const Case c : {Case{3, 0}, Case{-3, 0}, Case{0, 3}, Case{0, -3}}) {
    tw.input().setAxis("Mouse X", c.mouseX);
    tw.input().setAxis("Mouse Y", c.mouseY);
    float widest = 0;
    for (int i = 0; i < 120; ++i) {
      tw.frames(1);
      // Checked on each frame because smoothing could overshoot the limit and come back, which the
      // final angle alone would not show.
      widest = std::max(widest, fromRest(r));
    }
    EXPECT_LE(widest, 35.01f) << c.mouseX << "," << c.mouseY;
    EXPECT_NEAR(fromRest(r), 35, 0.1f) << c.mouseX << "," << c.mouseY;
    if (c.mouseY > 0) {
      EXPECT_GT(glm::dot(r.transform().forward(), restUp), 0.5f);  // looks up
    }
    tw.input().setAxis("Mouse X", 0);
    tw.input().setAxis("Mouse Y", 0);
    // The smoothing velocity has to be cleared with the angles, or the last case's motion would
    // carry into the next.
    r.targetAngles = r.followAngles = r.followVelocity = Vec3(0, 0, 0);
  }
}

TEST_F(MouseRotatorTest, SmoothingTrailsTheWantedAngle) {
  MouseRotator& r = rotator();
  tw.frames(1);
  tw.input().setAxis("Mouse X", 2);
  tw.frames(1);
  tw.input().setAxis("Mouse X", 0);
  // An axis of 2 for one frame gives 20 degrees, so 10 per unit, and the target jumps there at
  // once while followAngles lags behind.
  EXPECT_FLOAT_EQ(r.targetAngles.y, 20);
  EXPECT_GT(r.followAngles.y, 0);
  EXPECT_LT(r.followAngles.y, 10);
  tw.run(1.5);
  EXPECT_NEAR(r.followAngles.y, 20, 0.05f);
}

TEST_F(MouseRotatorTest, AbsoluteLookAimsWhereThePointerIs) {
  MouseRotator& r = rotator();
  r.relative = false;
  const Screen& screen = Screen::of(tw.world());
  struct Case {
    float px, py;
    float yaw, pitch;
  };
  // The pointer's place on the screen maps to (fraction - 0.5) * 70 degrees: the centre gives 0,
  // the right edge 35. A pointer at twice the width would give 105 and is clamped to 35.
  for (const Case c : {Case{0.5f, 0.5f, 0, 0}, Case{1, 0.5f, 35, 0}, Case{0, 0.5f, -35, 0}, Case{2, 0.5f, 35, 0},
                       Case{0.5f, 1, 0, 35}}) {
    struct Pointer final : InputSource {
      Vec2 at;
      void sample(InputState& s, double) override {
        s.pointer = at;
        s.pointerKnown = true;
      }
    } pointer;
    pointer.at = Vec2(c.px * screen.width, c.py * screen.height);
    tw.input().addSource(&pointer);
    tw.run(2);
    // The source is a local of this loop pass and was added by address, so it must be taken out
    // before it is destroyed.
    tw.input().removeSource(&pointer);
    EXPECT_NEAR(r.targetAngles.y, c.yaw, 1e-4f) << c.px;
    EXPECT_NEAR(r.targetAngles.x, c.pitch, 1e-4f) << c.py;
    // Each case moves at most one axis, so the larger of the two angles is the whole turn.
    EXPECT_NEAR(fromRest(r), std::max(std::abs(c.yaw), std::abs(c.pitch)), 0.1f) << c.px << "," << c.py;
  }
}

class SlowMotionTest : public ::testing::Test {
 protected:
  TestWorld tw;
  Time& time() { return tw.world().time(); }
};

TEST_F(SlowMotionTest, QHeldIsAQuarterSpeedAndAPauseDoesNotLast) {
  auto& slow = tw.world().createObject("SlowMotion").addComponent<SlowMotion>();
  tw.frames(1);
  EXPECT_FLOAT_EQ(time().timeScale(), 1);
  tw.input().setKey("Q", true);
  tw.frames(1);
  EXPECT_FLOAT_EQ(time().timeScale(), 0.25f);
  // The fixed step shrinks with the scale, 0.02 * 0.25 = 0.005, so physics steps stay as frequent
  // per real second.
  EXPECT_FLOAT_EQ(time().fixedDeltaTime(), 0.005f);
  const double before = time().time();
  tw.frames(60);
  // Sixty frames of 1/60 s are one real second, which at quarter speed is 0.25 s of game time.
  EXPECT_NEAR(time().time() - before, 0.25, 0.01);
  tw.input().setKey("Q", false);
  tw.frames(1);
  EXPECT_FLOAT_EQ(time().timeScale(), 1);
  EXPECT_FLOAT_EQ(time().fixedDeltaTime(), 0.02f);

  // A pause sets the time scale to 0; the next frame sets it back.
  time().setTimeScale(0);
  tw.frames(1);
  EXPECT_FLOAT_EQ(time().timeScale(), 1);
  // Switched off, it leaves the time scale alone.
  slow.enableSloMo = false;
  time().setTimeScale(0);
  tw.input().setKey("Q", true);
  // Q is held, but the disabled component must neither slow the time nor undo the pause.
  tw.frames(3);
  EXPECT_FLOAT_EQ(time().timeScale(), 0);
}

TEST(Movement2DDemoTest, TheAxesSetTheBodysVelocityAndEscapeQuits) {
  TestWorld tw;
  SceneObject& o = tw.world().createObject("Mover");
  auto& body = o.addComponent<Rigidbody2D>();
  // Without this, gravity would add to the vertical velocity the test compares.
  body.gravityScale = 0;
  o.addComponent<BoxCollider2D>();
  o.addComponent<Movement_2D_Demo>();
  const float step = 400.0f / 60;
  struct Case {
    float h, v;
    Vec2 velocity;
  };
  // The velocity is 400 times the frame's length, about 6.67. An axis of -0.2 gives the full step,
  // so only its sign counts, and the diagonal is not shortened to unit length.
  for (const Case c : {Case{1, 1, {step, step}}, Case{-1, 0, {-step, 0}}, Case{0, -0.2f, {0, -step}},
                       Case{0, 0, {0, 0}}}) {
    tw.input().setAxis("Horizontal", c.h);
    tw.input().setAxis("Vertical", c.v);
    tw.frames(1);
    EXPECT_NEAR(body.velocity().x, c.velocity.x, 1e-3f) << c.h << "," << c.v;
    EXPECT_NEAR(body.velocity().y, c.velocity.y, 1e-3f) << c.h << "," << c.v;
  }
  EXPECT_FALSE(tw.world().quitRequested());
  tw.input().setKey("Escape", true);
  tw.frames(1);
  EXPECT_TRUE(tw.world().quitRequested());
}

}  // namespace
}  // namespace rw::test

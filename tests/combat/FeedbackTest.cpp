// Combat feedback: the damage arrow's bearing and timing, the head-shot
// banner and the dissolve value.
#include <gtest/gtest.h>

#include "combat/DissolveMaterial.h"
#include "combat/HeadShot.h"
#include "combat/IndicatorDamage.h"
#include "platform/render/Renderers.h"
#include "platform/shooter/PlayerBody.h"
#include "platform/ui/RectTransform.h"
#include "support/TestWorld.h"

namespace rw {
namespace {

// Tests three pieces of combat feedback by triggering each with a method call and then stepping
// time, since the visible change comes in later frames. ArrowScene serves the damage arrow: it
// joins a player, a hidden arrow and the indicator that turns and shows it. The head-shot banner
// and the dissolve value need only a bare test world. Run times are chosen to fall just before and
// just after each expected change.
struct ArrowScene {
  test::TestWorld tw;
  SceneObject& player = tw.world().createObject("Player");
  SceneObject& arrowObject = tw.world().createObject("Arrow");
  IndicatorDamage* arrow = nullptr;
  PlayerBody* body = nullptr;

  ArrowScene() {
    RectTransform& rect = arrowObject.addComponent<RectTransform>();
    arrowObject.setActive(false);
    // The indicator sits on its own active object, so it keeps running while the arrow object is
    // switched off.
    SceneObject& hud = tw.world().createObject("Indicator");
    arrow = &hud.addComponent<IndicatorDamage>();
    arrow->indicator = Ref<RectTransform>(rect);
    arrow->player = Ref<Transform>(player.transform());
    body = &player.addComponent<PlayerBody>();
    tw.frames(1);
  }
  Transform& attackerAt(const Vec3& position) {
    SceneObject& a = tw.world().createObject("Attacker");
    a.transform().setPosition(position);
    return a.transform();
  }
  // Folds the angle into the range above -180 up to 180, so 270 reads as -90 while 180 stays 180.
  float arrowRotationZ() {
    float z = arrowObject.transform().eulerAngles().z;
    return z > 180 ? z - 360 : z;
  }
};

// The bearing is measured on the ground from the player's forward, positive to the right. An
// attacker at (3, 2, 3) gives 45, its height making no difference.
TEST(IndicatorDamage, BearingOfAnAttackerAroundThePlayer) {
  struct Case {
    Vec3 attacker;
    float angle;
  };
  const Case cases[] = {{{0, 0, 5}, 0}, {{5, 0, 0}, 90}, {{-5, 0, 0}, -90}, {{0, 0, -5}, 180}, {{3, 2, 3}, 45}};
  for (const Case& c : cases) {
    ArrowScene s;
    s.arrow->indicatorArrow(&s.attackerAt(c.attacker));
    s.tw.frames(1);
    EXPECT_NEAR(s.arrow->angle, c.angle, 1e-3f) << c.attacker.x << "," << c.attacker.z;
    // The arrow turns by the negated bearing. Straight behind would be -180, which arrowRotationZ
    // reports as 180, hence the special case.
    EXPECT_NEAR(s.arrowRotationZ(), c.angle == 180 ? 180 : -c.angle, 1e-3f);
  }
}

TEST(IndicatorDamage, UseDirectionPointsAgainstTheAttackersFacing) {
  ArrowScene s;
  s.arrow->useDirection = true;
  // By position this attacker would give 45. Its facing of -x, reversed, points along +x and gives
  // 90, so the two modes cannot be confused.
  Transform& attacker = s.attackerAt({40, 0, 40});  // far off, but facing matters
  attacker.setForward({-1, 0, 0});                  // it faces west: the hit comes from the east
  s.arrow->indicatorArrow(&attacker);
  s.tw.frames(1);
  EXPECT_NEAR(s.arrow->angle, 90, 1e-3f);
}

// The first hit comes at 0 s and the second at about 1 s. The arrow is still up at 1.9 s and gone
// at 2.1 s, when the second hit is only 1.1 s old, because a later hit does not cancel the earlier
// routine.
TEST(IndicatorDamage, EachHitShowsTheArrowForTwoSecondsOfItsOwn) {
  ArrowScene s;
  Transform& first = s.attackerAt({5, 0, 0});
  Transform& second = s.attackerAt({-5, 0, 0});
  s.arrow->indicatorArrow(&first);
  s.tw.frames(1);
  EXPECT_TRUE(s.arrowObject.activeSelf());
  s.tw.run(1.0);
  s.arrow->indicatorArrow(&second);
  s.tw.frames(1);
  EXPECT_NEAR(s.arrow->angle, -90, 1e-3f) << "turns to the second attacker at once";
  s.tw.run(0.9);
  EXPECT_TRUE(s.arrowObject.activeSelf());
  s.tw.run(0.2);
  EXPECT_FALSE(s.arrowObject.activeSelf()) << "the first hit's routine hides it 2 s after the first hit";
}

TEST(IndicatorDamage, ADestroyedAttackerLeavesTheArrowWhereItWas) {
  ArrowScene s;
  Transform& attacker = s.attackerAt({5, 0, 0});
  s.arrow->indicatorArrow(&attacker);
  s.tw.frames(2);
  s.tw.world().destroy(attacker.sceneObject());
  // After this turn the attacker's old place lies straight ahead, so a fresh bearing would be 0.
  // Staying at 90 shows that the angle is no longer updated.
  s.player.transform().setEulerAngles({0, 90, 0});
  s.tw.frames(2);
  EXPECT_NEAR(s.arrow->angle, 90, 1e-3f);
}

TEST(IndicatorDamage, PlayerHitsRaiseTheArrowOnlyFromTenHitPointsUp) {
  ArrowScene s;
  Transform& attacker = s.attackerAt({5, 0, 0});
  s.body->hitPoints = 10;
  // The limit applies to the hit points before the damage: a hit taken at 10 raises the arrow
  // although only 5 remain.
  s.body->applyDamage(5, &attacker);
  s.tw.frames(1);
  EXPECT_TRUE(s.arrowObject.activeSelf());
  // Outlasts the two seconds of the first arrow, so the last check can only concern the second
  // hit.
  s.tw.run(2.5);
  ASSERT_FALSE(s.arrowObject.activeSelf());
  s.body->applyDamage(1, &attacker);  // 5 hit points left: no arrow
  s.tw.frames(2);
  EXPECT_FALSE(s.arrowObject.activeSelf());
}

TEST(HeadShot, BannerShowsForOneSecond) {
  test::TestWorld tw;
  SceneObject& banner = tw.world().createObject("Headshot");
  banner.setActive(false);
  HeadShot& hs = tw.world().createObject("HeadShot").addComponent<HeadShot>();
  hs.headshot = Ref<SceneObject>(banner);
  // The instance is available as soon as the component is added, before any frame.
  ASSERT_EQ(HeadShot::instance(), &hs);
  hs.HeadShotPanel();
  EXPECT_FALSE(banner.activeSelf()) << "shown one frame later";
  tw.frames(1);
  EXPECT_TRUE(banner.activeSelf());
  tw.run(0.9);
  EXPECT_TRUE(banner.activeSelf());
  // Brings the time since the banner appeared to about 1.05 s, just past its one second.
  tw.run(0.15);
  EXPECT_FALSE(banner.activeSelf());
}

TEST(DissolveMaterial, ProgressFallsByFiveEveryHalfSecond) {
  test::TestWorld tw;
  SceneObject& zombie = tw.world().createObject("Zombie");
  SkinnedMeshRenderer& mesh = zombie.addComponent<SkinnedMeshRenderer>();
  Material shared = makeMaterial("ZombieSkin");
  mesh.setMaterial(shared);
  DissolveMaterial& d = zombie.addComponent<DissolveMaterial>();
  d.maxDissolve = 100;
  // With both limits at 100 the starting value is 100, and _Progress holds it divided by 100, so
  // 1.0. Each step of 5 then takes off 0.05.
  d.minDissolve = 100;
  tw.frames(1);
  EXPECT_FLOAT_EQ(mesh.material()->getFloat("_Progress"), 1.0f);
  EXPECT_FALSE(shared->hasProperty("_Progress")) << "the mesh's own copy changes, not the shared skin";
  d._dissolveMaterial();
  tw.run(0.51);
  EXPECT_FLOAT_EQ(mesh.material()->getFloat("_Progress"), 0.95f);
  tw.run(0.5);
  EXPECT_FLOAT_EQ(mesh.material()->getFloat("_Progress"), 0.9f);
  d._dissolveMaterial();  // a second chain: twice as fast
  // Each chain takes about 20 steps in ten seconds, so the two together remove about 2.0 from 0.9.
  // The value runs on below zero and is not held there.
  tw.run(10.0);
  EXPECT_LT(mesh.material()->getFloat("_Progress"), 0.0f);
}

}  // namespace
}  // namespace rw

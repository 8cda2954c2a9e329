// How a zombie notices the player: by sight (view cone, range, a clear ray
// against its search mask) and by hearing gunfire within the shot's radius.
#include <cmath>
#include <limits>

#include "HuntScene.h"
#include "platform/shooter/NoiseEvents.h"

namespace rw::test {
namespace {

// Places zombies around a player at the origin and checks what makes them start hunting. The sight
// cases run a scene for half a second and then read the zombie's brain. The hearing tests go
// through the world's NoiseEvents, either by running frames after a reported shot or by calling
// hear directly. A listener keeps the serial of the last noise it dealt with, and hear updates
// that serial, so reports and reads depend on their order.
struct SightCase {
  const char* name;
  Vec3 zombieAt;
  float yaw;
  bool wallBetween;
  bool zombieBetween;
  bool notices;
};
// A failing case is named by its name, not dumped as bytes.
void PrintTo(const SightCase& c, std::ostream* os) { *os << c.name; }

class SightTest : public ::testing::TestWithParam<SightCase> {};

TEST_P(SightTest, NoticesThePlayerOnlyInItsConeWithinRangeAndInClearView) {
  const SightCase& c = GetParam();
  HuntScene scene;
  if (c.wallBetween) scene.wall({0, 1.5f, 5}, {6, 3, 0.3f});
  // The second zombie stands at z 4, between the watcher at z 10 and the player at z 0. Its own
  // hunting is switched off so that it serves only as an obstacle.
  if (c.zombieBetween) {
    // Tall enough to stand in the line of sight.
    TestZombie between = scene.zombie({0, 0, 4}, 0);
    between.hunt->setEnabled(false);
    SceneObject& head = scene.world.createObject("Head", &between.object->transform());
    head.setLayer(kZombieLayer);
    // A box of 0.5 centred at height 1.6 covers 1.35 to 1.85, so a ray at eye height has to pass
    // through it. The zombie layer is what should let the ray ignore it.
    head.transform().setLocalPosition({0, 1.6f, 0});
    head.addComponent<BoxCollider>().setSize({0.5f, 0.5f, 0.5f});
  }
  TestZombie z = scene.zombie(c.zombieAt, c.yaw);
  z.agent->setEnabled(false);  // looking only
  scene.run(0.5);
  EXPECT_EQ(z.brain->huntPlayer, c.notices);
  EXPECT_EQ(z.brain->target.get() == &scene.playerObject->transform(), c.notices);
  if (c.notices) {
    EXPECT_TRUE(z.hunt->seesTarget());
    // The player's z is 0 while the watcher stands at z 10, so this shows that the player's place
    // was stored and not the zombie's own.
    EXPECT_FLOAT_EQ(z.brain->lastSeenTargetPosition.z, 0.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SightTest,
    ::testing::Values(SightCase{"FacingWithinRange", {0, 0, 10}, 180, false, false, true},
                      SightCase{"AtTheConeEdge", {-6, 0, 10}, 180, false, false, true},  // 31 degrees off
                      SightCase{"OutsideTheCone", {-10, 0, 4}, 180, false, false, false},
                      SightCase{"FacingAway", {0, 0, 10}, 0, false, false, false},
                      SightCase{"BeyondItsRange", {0, 0, 31}, 180, false, false, false},
                      SightCase{"BehindAWall", {0, 0, 10}, 180, true, false, false},
                      SightCase{"ThroughAFellowZombie", {0, 0, 10}, 180, false, true, true},
                      SightCase{"ThroughAFellowZombieAndAWall", {0, 0, 10}, 180, true, true, false}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(SightTest, OwnBodyNeverBlocksItsView) {
  // The eyes sit inside the zombie's own head and capsule: the ray starts in them.
  HuntScene scene;
  TestZombie z = scene.zombie({0, 0, 3});
  SceneObject& head = scene.world.createObject("Head", &z.object->transform());
  head.setLayer(kZombieLayer);
  head.transform().setLocalPosition({0, 1.6f, 0});
  head.addComponent<BoxCollider>().setSize({0.4f, 0.4f, 0.4f});
  // No frame has run yet, so the new colliders are handed to physics by hand before the ray is
  // cast.
  Physics::syncTransforms(scene.world);
  EXPECT_TRUE(z.senses->lineOfSight(scene.playerObject->transform(), {0, 1.6f, 0}));
}

TEST(HearingTest, GunfireWithinItsRadiusTurnsEvenAZombieFacingAwayOnThePlayer) {
  HuntScene scene;
  TestZombie near = scene.zombie({0, 0, 20}, 0);
  TestZombie far = scene.zombie({0, 0, 40}, 0);
  near.agent->setEnabled(false);
  far.agent->setEnabled(false);
  scene.run(0.5);
  ASSERT_FALSE(near.brain->huntPlayer);

  // The shot is about 20.1 from the near zombie and 40.0 from the far one, so a radius of 30
  // reaches only the first.
  reportNoise(scene.world, {1, 1.5f, 0}, 30);
  scene.frames(1);
  EXPECT_TRUE(near.brain->huntPlayer);
  EXPECT_EQ(near.brain->target.get(), &scene.playerObject->transform());
  EXPECT_EQ(near.brain->lastSeenTargetPosition, Vec3(1, 1.5f, 0));  // where the shot came from
  EXPECT_FALSE(far.brain->huntPlayer);
}

TEST(HearingTest, ShotsBeforeAZombieWokeAreNotHeardAndEachShotIsHeardOnce) {
  HuntScene scene;
  // The radius of 100 easily covers the distance of 20, so only the timing can keep this shot from
  // being heard.
  reportNoise(scene.world, {0, 1.5f, 0}, 100);
  TestZombie z = scene.zombie({0, 0, 20}, 0);
  z.agent->setEnabled(false);
  scene.run(0.5);
  EXPECT_FALSE(z.brain->huntPlayer);

  // Serials start at 1, so 0 means nothing heard yet. The first hear moves this past the shot, and
  // the second finds nothing newer.
  std::uint64_t last = 0;
  NoiseEvents& noises = NoiseEvents::of(scene.world);
  const double now = scene.world.time().time();
  EXPECT_TRUE(noises.hear({0, 0, 0}, last, now));
  EXPECT_FALSE(noises.hear({0, 0, 0}, last, now));
}

TEST(HearingTest, SilentOrStaleNoisesReachNoOne) {
  World world;
  NoiseEvents& noises = NoiseEvents::of(world);
  noises.report({0, 0, 0}, 0, nullptr, 0);
  noises.report({0, 0, 0}, -5, nullptr, 0);
  // NaN fails every ordered comparison, so a plain check for a radius of zero or less would let it
  // in.
  noises.report({0, 0, 0}, std::numeric_limits<float>::quiet_NaN(), nullptr, 0);
  EXPECT_EQ(noises.latestSerial(), 0u);

  noises.report({0, 0, 0}, 10, nullptr, 0);
  std::uint64_t last = 0;
  EXPECT_FALSE(noises.hear({0, 0, 10.5f}, last, 0.1));  // outside the radius
  // Each check starts again from 0, so a serial moved by an earlier call can't be the reason for
  // the result.
  last = 0;
  EXPECT_FALSE(noises.hear({0, 0, 1}, last, NoiseEvents::kMemorySeconds + 0.01));  // long gone
  last = 0;
  EXPECT_TRUE(noises.hear({0, 0, 1}, last, 0.5));
}

TEST(HearingTest, ABurstOfFireKeepsOnlyTheNewestNoises) {
  World world;
  NoiseEvents& noises = NoiseEvents::of(world);
  // The noises lie 1 apart with a radius of 0.5, so a listener standing on one of them hears that
  // one alone.
  for (int i = 0; i < 200; ++i) noises.report({float(i), 0, 0}, 0.5f, nullptr, 0);
  EXPECT_EQ(noises.recent().size(), NoiseEvents::kCapacity);
  std::uint64_t last = 0;
  const std::optional<Noise> heard = noises.hear({199, 0, 0}, last, 0);
  ASSERT_TRUE(heard);
  // Numbering counts every accepted report, including those already dropped, so the 200th keeps
  // serial 200.
  EXPECT_EQ(heard->serial, 200u);
  last = 0;
  EXPECT_FALSE(noises.hear({0, 0, 0}, last, 0));  // the first shot was dropped
}

}  // namespace
}  // namespace rw::test

// The sandbox scene: it loads by name and build index, and each of its
// components works in it: the game's own player walking, climbing the
// tower and falling down the shaft, the slow motion, the searchlight's
// limits, the puck on the 2D board, the crate rain and the frame rate.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "content/BuildTable.h"
#include "content/sandbox/SandboxScene.h"
#include "level/Spawner.h"
#include "platform/physics/CharacterController.h"
#include "platform/ui/Graphic.h"
#include "platform/audio/AudioSource.h"
#include "player/MouseRotator.h"
#include "player/Movement_2D_Demo.h"
#include "player/SlowMotion.h"
#include "player/WeaponCarrier.h"
#include "player/playercontroller.h"
#include "support/TestWorld.h"

namespace rw::test {
namespace {

class Sandbox : public ::testing::Test {
 protected:
  TestWorld tw;
  void SetUp() override {
    content::registerBuildTable(tw.world().scenes());
    ASSERT_TRUE(tw.world().scenes().loadNow(content::kSandboxName));
    tw.frames(2);
  }
  playercontroller& walker() { return *tw.world().findFirst<playercontroller>(); }
  Transform& body() { return walker().transform(); }
  SceneObject* named(const char* name) {
    for (Transform* t : tw.world().findAll<Transform>())
      if (t->sceneObject().name() == name) return &t->sceneObject();
    return nullptr;
  }
};

TEST(SandboxScene, LoadsByItsBuildIndexToo) {
  TestWorld tw;
  content::registerBuildTable(tw.world().scenes());
  ASSERT_TRUE(tw.world().scenes().loadNow(content::kSandboxIndex));
  tw.frames(1);
  EXPECT_EQ(tw.world().scenes().activeSceneName(), content::kSandboxName);
  EXPECT_NE(tw.world().findFirst<SlowMotion>(), nullptr);
  EXPECT_NE(tw.world().findFirst<MouseRotator>(), nullptr);
  EXPECT_NE(tw.world().findFirst<Movement_2D_Demo>(), nullptr);
}

TEST_F(Sandbox, HoldingQSlowsTheClockToAQuarterAndUndoesAPause) {
  Time& time = tw.world().time();
  tw.input().setKey("Q", true);
  tw.frames(2);
  EXPECT_FLOAT_EQ(time.timeScale(), 0.25f);
  EXPECT_FLOAT_EQ(time.fixedDeltaTime(), 0.005f);
  tw.input().setKey("Q", false);
  tw.frames(2);
  EXPECT_FLOAT_EQ(time.timeScale(), 1);
  EXPECT_FLOAT_EQ(time.fixedDeltaTime(), 0.02f);
  time.setTimeScale(0);
  tw.frames(1);
  EXPECT_FLOAT_EQ(time.timeScale(), 1) << "the sandbox's clock is the slow motion's";
}

TEST_F(Sandbox, TheSearchlightFollowsTheLookButNoFurtherThanItsLimits) {
  Transform& light = tw.world().findFirst<MouseRotator>()->transform();
  const Vec3 rest = light.forward();
  tw.input().setAxis("Mouse X", 5);
  tw.input().setAxis("Mouse Y", 5);
  tw.run(2);
  tw.input().setAxis("Mouse X", 0);
  tw.input().setAxis("Mouse Y", 0);
  tw.run(1.5);
  const MouseRotator& rotator = *tw.world().findFirst<MouseRotator>();
  EXPECT_NEAR(rotator.followAngles.y, 35, 0.1f);
  EXPECT_NEAR(rotator.followAngles.x, 35, 0.1f);
  const float turned = glm::degrees(std::acos(std::clamp(glm::dot(rest, light.forward()), -1.0f, 1.0f)));
  EXPECT_GT(turned, 40) << "both ways at their limits";
  EXPECT_LT(turned, 50);
}

TEST_F(Sandbox, ThePuckRunsWithTheMovementKeysAndStopsWithoutThem) {
  Transform& puck = tw.world().findFirst<Movement_2D_Demo>()->transform();
  const Vec3 from = puck.position();
  tw.input().setAxis("Horizontal", 1);
  tw.run(0.3);
  EXPECT_NEAR(puck.position().x - from.x, 400.0f / 60 * 0.3f, 0.3f);  // movementSpeed x frame time, per second
  EXPECT_NEAR(puck.position().y, from.y, 0.05f);
  tw.input().setAxis("Horizontal", 0);
  tw.frames(3);
  const Vec3 stopped = puck.position();
  tw.run(0.3);
  EXPECT_NEAR(glm::distance(puck.position(), stopped), 0, 1e-3f);
  tw.input().setAxis("Horizontal", 1);
  tw.run(3);
  EXPECT_LT(puck.position().x, 3.5f) << "the board's frame holds it";
  EXPECT_FALSE(tw.world().quitRequested());
  tw.input().setKey("Escape", true);
  tw.frames(1);
  EXPECT_TRUE(tw.world().quitRequested()) << "the demo's Escape quits";
}

TEST_F(Sandbox, ThePlayerClimbsTheTowerAndTakesUpTheLauncher) {
  WeaponCarrier& carrier = *tw.world().findFirst<WeaponCarrier>();
  body().setPosition({-12, 0, 2.5f});  // at the ladder's foot
  body().setEulerAngles({0, 0, 0});    // facing the tower
  tw.run(2);  // a jump is allowed a second and a half after the first landing
  EXPECT_TRUE(walker().climbladder) << "inside the ladder's volume";
  tw.input().setAxis("Vertical", 1);
  tw.input().setButton("Jump", true);
  tw.run(0.1);
  tw.input().setButton("Jump", false);
  // Up, off the ladder's head and a step in: then he stops.
  for (int i = 0; i < 600 && (walker().climbladder || body().position().z < 6); ++i) tw.frames(1);
  tw.input().setAxis("Vertical", 0);
  tw.run(0.5);
  EXPECT_NEAR(body().position().y, 6, 0.15f) << "on the tower";
  ASSERT_TRUE(carrier.weapons);
  EXPECT_EQ(carrier.weapons->name(), "Launcher");
}

// The lean-to's roof is 1.6 m up: a standing man is stopped at its edge, a
// crouching one walks under, and under it he can neither stand up nor
// (once out) fail to; a jump under it leaves him crouched.
TEST_F(Sandbox, UnderTheLowShelterThereIsNoHeadRoomToStandUp) {
  const auto press = [&](const char* button) {
    tw.input().setButton(button, true);
    tw.frames(1);
    tw.input().setButton(button, false);
    tw.run(0.3);
  };
  const auto walkIn = [&](float seconds) {
    body().setPosition({-5, 0, -11});
    body().setEulerAngles({0, 0, 0});  // facing the lean-to, north
    tw.run(0.3);
    tw.input().setAxis("Vertical", 1);
    tw.run(seconds);
    tw.input().setAxis("Vertical", 0);
    tw.run(0.3);
    return body().position().z;
  };
  EXPECT_LT(walkIn(2), -8.3f) << "standing, the roof's edge stops him";
  press("Crouch");
  ASSERT_TRUE(walker().crouching);
  EXPECT_GT(walkIn(4.5f), -7.5f) << "crouched, he goes under";
  press("Crouch");
  EXPECT_TRUE(walker().crouching) << "no head room to stand";
  tw.run(1.5);  // a jump is allowed again
  tw.input().setButton("Jump", true);
  tw.frames(2);
  tw.input().setButton("Jump", false);
  tw.run(1);
  EXPECT_TRUE(walker().crouching) << "a jump under the roof stands him up no more than the key";
  EXPECT_FLOAT_EQ(walker().controller->height(), 1);
  body().setPosition({-5, 0, -11});
  tw.run(0.3);
  press("Crouch");
  EXPECT_FALSE(walker().crouching) << "out in the open he stands";
}

// A jump sounds from both of the player's speakers, the landing once; the
// footsteps loop while he walks and stop when he stops.
TEST_F(Sandbox, AJumpSoundsTwiceTheLandingOnceAndTheStepsLoopWhileWalking) {
  tw.run(1.5);
  const int landed = tw.audio().timesPlayed("Land");  // the first frame on the ground counts as a landing
  tw.input().setButton("Jump", true);
  tw.frames(2);
  tw.input().setButton("Jump", false);
  tw.frames(3);
  EXPECT_EQ(tw.audio().timesPlayed("Jump"), 2);
  EXPECT_EQ(tw.audio().timesPlayed("Land"), landed);
  tw.run(1);
  EXPECT_TRUE(walker().controller->isGrounded());
  EXPECT_EQ(tw.audio().timesPlayed("Land"), landed + 1);
  tw.input().setAxis("Vertical", 1);
  tw.run(0.5);
  const AudioSource& steps = *walker().myAudioSource;
  EXPECT_TRUE(steps.isPlaying());
  EXPECT_EQ(steps.clip, walker().walkloop);
  tw.input().setButton("Fire2", true);
  tw.run(0.5);
  EXPECT_EQ(steps.clip, walker().runloop);
  tw.input().setButton("Fire2", false);
  tw.input().setAxis("Vertical", 0);
  tw.run(0.5);
  EXPECT_FALSE(steps.isPlaying());
}

TEST_F(Sandbox, AFiftyMetreFallCostsTwiceItsAirTimeTimesFive) {
  walker().regen = 0;
  body().setPosition({15.5f, 0, -4.5f});  // over the shaft
  tw.run(3.5);
  EXPECT_TRUE(walker().controller->isGrounded());
  EXPECT_LT(body().position().y, -49);
  // sqrt(2 x 50 / 20) = 2.24 s in the air: 2 x 2.24 x 5 = 22.4 points.
  EXPECT_NEAR(walker().hitpoints, 1000 - 22.4f, 1.0f);
  EXPECT_EQ(walker().healthtext->text, "98");
}

TEST_F(Sandbox, CratesRainFromTheTurningSpawnerAndTheFrameRateShows) {
  auto count = [&] {
    int n = 0;
    for (SceneObject* o : tw.world().rootObjects()) n += o->name() == "Crate";
    return n;
  };
  const Vec3 at = tw.world().findFirst<Spawner>()->transform().position();
  tw.run(3.1);
  EXPECT_EQ(count(), 2);
  EXPECT_EQ(tw.world().findFirst<Spawner>()->transform().position(), at) << "it turns where it stands";
  Text* rate = nullptr;
  for (Text* t : tw.world().findAll<Text>())
    if (t->sceneObject().name() == "FrameRate") rate = t;
  ASSERT_NE(rate, nullptr);
  EXPECT_EQ(rate->text, "60.00 FPS");
  EXPECT_EQ(rate->color, Color::green());
}

}  // namespace
}  // namespace rw::test

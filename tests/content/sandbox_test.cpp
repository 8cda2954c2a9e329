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

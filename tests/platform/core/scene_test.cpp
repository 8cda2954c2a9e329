/*
 * Runs the scene manager over two small registered scenes whose builders count how often they run.
 * Immediate loads set the starting point; requested, reloaded and asynchronous ones need the World
 * to be stepped before they take effect. A marker component notes the value it saw on waking,
 * which shows whether building had finished by then.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SpawnTemplate.h"

namespace rw {
namespace {

struct Marker : Component {
  int value = 0;
  // Copied from value in awake; -1 means it has not woken, and 0 would mean it woke before its
  // value was set.
  int awakeSaw = -1;
  void awake() override { awakeSaw = value; }
};

class SceneTest : public ::testing::Test {
 protected:
  World world;
  int builds = 0;
  void SetUp() override {
    Log::setEcho(false);
    world.scenes().add(0, "Menu", [this](World& w) {
      ++builds;
      w.createObject("menuThing");
    });
    world.scenes().add(1, "Level", [this](World& w) {
      ++builds;
      w.createObject("levelThing").addComponent<Marker>().value = 7;  // set before Awake runs
    });
  }
  void TearDown() override { Log::setEcho(true); }
};

TEST_F(SceneTest, ALoadRequestedDuringAFrameTakesEffectAtTheNextOne) {
  world.scenes().loadNow("Menu");
  EXPECT_EQ(world.scenes().activeSceneName(), "Menu");
  EXPECT_TRUE(world.scenes().loadScene(1));
  // The rest of this frame still runs in the old scene.
  EXPECT_NE(world.find("menuThing"), nullptr);
  EXPECT_EQ(world.find("levelThing"), nullptr);
  world.step(0.016);
  EXPECT_EQ(world.find("menuThing"), nullptr);
  auto* m = world.find("levelThing")->getComponent<Marker>();
  EXPECT_EQ(m->awakeSaw, 7);
  EXPECT_EQ(world.scenes().activeSceneIndex(), 1);
}

TEST_F(SceneTest, ReloadAndPersistentObjectsAndUnknownScenes) {
  world.scenes().loadNow(1);
  SceneObject& keeper = world.createObject("keeper");
  keeper.setPersistent(true);
  // The first build came from loadNow; the second happens by the end of the step, and the
  // persistent object outlives the switch.
  world.scenes().reloadCurrent();
  world.step(0.016);
  EXPECT_EQ(builds, 2);
  EXPECT_NE(world.find("keeper"), nullptr);
  LogCapture capture;
  EXPECT_FALSE(world.scenes().loadScene("Nowhere"));
  EXPECT_FALSE(world.scenes().loadScene(9));
  // One line for each refused load, the unknown name and the unregistered index.
  EXPECT_EQ(capture.lines().size(), 2u);
}

TEST_F(SceneTest, AsyncLoadReportsProgressThenSwitches) {
  world.scenes().loadNow(0);
  auto op = world.scenes().loadSceneAsync("Level");
  op->allowSceneActivation = false;
  for (int i = 0; i < 5; ++i) world.step(0.016);
  // Progress stops at 0.9 however many frames pass while activation is held back, and the old
  // scene stays active.
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(world.scenes().activeSceneName(), "Menu");
  op->allowSceneActivation = true;
  world.step(0.016);
  world.step(0.016);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(world.scenes().activeSceneName(), "Level");
}

TEST_F(SceneTest, TemplatesAreComplete_and_placed_before_they_wake) {
  SpawnTemplate t("marker", [](World& w) -> SceneObject& {
    SceneObject& o = w.createObject("spawned");
    o.addComponent<Marker>().value = 3;
    return o;
  });
  SceneObject& o = t.instantiate(world, {1, 2, 3}, math::identity());
  EXPECT_EQ(o.getComponent<Marker>()->awakeSaw, 3);
  EXPECT_EQ(o.transform().position(), Vec3(1, 2, 3));
}

TEST_F(SceneTest, QuitIsARequest) {
  EXPECT_FALSE(world.quitRequested());
  world.requestQuit();
  EXPECT_TRUE(world.quitRequested());
}

}  // namespace
}  // namespace rw

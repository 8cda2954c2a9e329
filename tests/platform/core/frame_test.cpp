#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/World.h"

namespace rw {
namespace {

// Records every hook it receives into a shared journal.
struct Journal : Component {
  std::vector<std::string>* out = nullptr;
  std::string tag;
  void note(const char* what) {
    if (out) out->push_back(tag + ":" + what);
  }
  void awake() override { note("awake"); }
  void onEnable() override { note("enable"); }
  void onDisable() override { note("disable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void lateUpdate() override { note("late"); }
  void fixedUpdate() override { note("fixed"); }
  void onDestroy() override { note("destroy"); }
};

TEST(Frame, HooksRunInFrameOrder) {
  std::vector<std::string> log;  // outlives the world, which reports into it
  World world;
  auto& c = world.createObject("a").addComponent<Journal>();
  c.out = &log;  // awake and enable already ran (outside a build scope)
  c.tag = "a";
  world.step(0.02);
  world.step(0.02);
  const std::vector<std::string> want = {"a:start", "a:fixed", "a:update", "a:late",
                                         "a:fixed", "a:update", "a:late"};
  EXPECT_EQ(log, want);
}

TEST(Frame, BuildScopeDefersAwakeUntilValuesAreSet) {
  std::vector<std::string> log;  // outlives the world, which reports into it
  World world;
  {
    World::BuildScope scope(world);
    auto& c = world.createObject("a").addComponent<Journal>();
    c.out = &log;
    c.tag = "a";
    EXPECT_TRUE(log.empty());
  }
  EXPECT_EQ(log, (std::vector<std::string>{"a:awake", "a:enable"}));
}

TEST(Frame, InactiveObjectWakesOnActivationAndDisablesWithParent) {
  std::vector<std::string> log;  // outlives the world, which reports into it
  World world;
  SceneObject* parent;
  {
    World::BuildScope scope(world);
    parent = &world.createObject("parent");
    auto& child = world.createObject("child", &parent->transform());
    auto& c = child.addComponent<Journal>();
    c.out = &log;
    c.tag = "c";
    parent->setActive(false);
  }
  world.step(0.016);
  EXPECT_TRUE(log.empty());
  parent->setActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"c:awake", "c:enable"}));
  log.clear();
  parent->setActive(false);
  EXPECT_EQ(log, (std::vector<std::string>{"c:disable"}));
}

struct Spawner : Component {
  int updates = 0;
  void update() override {
    if (updates++ == 0) world().createObject("late").addComponent<Spawner>();
  }
};

struct Killer : Component {
  Ref<SceneObject> victim;
  void update() override { world().destroy(victim.get()); }
};

struct Counter : Component {
  int updates = 0;
  void update() override { ++updates; }
};

TEST(Frame, CreatedDuringUpdateStartsNextFrameAndDestroyedIsSkipped) {
  World world;
  auto& s = world.createObject("s").addComponent<Spawner>();
  auto& killerObj = world.createObject("k");
  auto& victimObj = world.createObject("v");
  auto& victim = victimObj.addComponent<Counter>();
  killerObj.addComponent<Killer>().victim = victimObj;
  Ref<Counter> victimRef(victim);
  world.step(0.016);
  EXPECT_EQ(s.updates, 1);
  EXPECT_FALSE(victimRef);  // empty as soon as it was destroyed
  EXPECT_EQ(world.objectCount(), 3u);  // s, k and the one spawned; v flushed
  auto* late = world.find("late")->getComponent<Spawner>();
  EXPECT_EQ(late->updates, 0);
  world.step(0.016);
  EXPECT_EQ(late->updates, 1);
}

TEST(Frame, RefExpiresAndSlotReuseDoesNotRevive) {
  World world;
  auto& a = world.createObject("a");
  Ref<SceneObject> ra(a);
  world.destroy(a);
  world.destroy(a);  // twice is harmless
  world.step(0.016);
  EXPECT_FALSE(ra);
  auto& b = world.createObject("b");  // may take the freed slot
  EXPECT_FALSE(ra);
  EXPECT_TRUE(Ref<SceneObject>(b));
}

TEST(Frame, DestroyingParentDestroysChildrenAndRunsOnDestroyOnce) {
  std::vector<std::string> log;  // outlives the world, which reports into it
  World world;
  auto& parent = world.createObject("p");
  auto& child = world.createObject("c", &parent.transform());
  auto& j = child.addComponent<Journal>();
  j.out = &log;
  j.tag = "c";
  world.step(0.016);
  log.clear();
  world.destroy(parent);
  EXPECT_EQ(log, (std::vector<std::string>{"c:disable"}));
  world.step(0.016);
  EXPECT_EQ(log, (std::vector<std::string>{"c:disable", "c:destroy"}));
  EXPECT_EQ(world.objectCount(), 0u);
}

TEST(Frame, FixedStepsFollowGameClockAndStopAtTimeScaleZero) {
  std::vector<std::string> log;
  World world;
  auto& c = world.createObject("a").addComponent<Journal>();
  c.out = &log;
  world.step(0.05);  // 2 steps of 0.02 owed, 0.01 carried
  world.step(0.01);  // 0.06 total: the third
  EXPECT_EQ(std::count(log.begin(), log.end(), ":fixed"), 3);
  world.time().setTimeScale(0);
  log.clear();
  for (int i = 0; i < 10; ++i) world.step(0.1);
  EXPECT_EQ(std::count(log.begin(), log.end(), ":fixed"), 0);
  EXPECT_EQ(world.time().deltaTime(), 0.0f);
  EXPECT_NEAR(world.time().unscaledDeltaTime(), 0.1f, 1e-6);
}

TEST(Frame, TransformHierarchyKeepsWorldPose) {
  World world;
  auto& parent = world.createObject("p");
  parent.transform().setPosition({10, 0, 0});
  parent.transform().setEulerAngles({0, 90, 0});
  auto& child = world.createObject("c");
  child.transform().setPosition({10, 0, 1});
  child.transform().setParent(&parent.transform());
  EXPECT_NEAR(child.transform().localPosition().x, -1, 1e-5);  // +Z of the world is -X of a parent turned right
  EXPECT_NEAR(child.transform().position().z, 1, 1e-5);
  parent.transform().setEulerAngles({0, 180, 0});
  EXPECT_NEAR(child.transform().position().x, 11, 1e-5);  // the child swings around
  EXPECT_NEAR(glm::dot(parent.transform().forward(), Vec3(0, 0, -1)), 1, 1e-5);
  EXPECT_EQ(parent.transform().find("c"), &child.transform());
}

TEST(Frame, EulerAnglesRoundTrip) {
  for (Vec3 e : {Vec3(10, 20, 30), Vec3(350, 5, 0), Vec3(0, 270, 0), Vec3(45, 0, 90)}) {
    const Vec3 back = math::eulerAngles(math::euler(e));
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(back[i], e[i], 1e-3) << e.x << "," << e.y << "," << e.z;
  }
  // Positive yaw turns forward towards right; positive pitch looks down.
  EXPECT_NEAR((math::euler(0, 90, 0) * math::kForward).x, 1, 1e-6);
  EXPECT_NEAR((math::euler(90, 0, 0) * math::kForward).y, -1, 1e-6);
}

}  // namespace
}  // namespace rw

namespace rw {
namespace {

struct SeesChild : Component {
  bool childWasActive = false;
  void awake() override { childWasActive = transform().child(0).sceneObject().activeInHierarchy(); }
};

// Switching a parent on gives the whole subtree its state before any of its
// components wake, so a parent's Awake already sees its children active.
TEST(Frame, AParentWakesWithItsChildrenAlreadyActive) {
  World world;
  SceneObject* root;
  {
    World::BuildScope scope(world);
    root = &world.createObject("root");
    world.createObject("child", &root->transform());
    root->addComponent<SeesChild>();
    root->setActive(false);
  }
  root->setActive(true);
  EXPECT_TRUE(root->getComponent<SeesChild>()->childWasActive);
}

}  // namespace
}  // namespace rw

namespace rw {
namespace {

// Starts in registration order, whatever the order they were switched on
// in; a component switched off before its Start waits until it is back on.
TEST(Frame, StartsKeepTheOrderOfMakingWhenSwitchedOnLater) {
  std::vector<std::string> log;  // outlives the world, which reports into it
  World world;
  auto journal = [&](const char* name) -> Journal& {
    auto& j = world.createObject(name).addComponent<Journal>();
    j.out = &log;
    j.tag = name;
    return j;
  };
  Journal& a = journal("a");
  Journal& b = journal("b");
  Journal& c = journal("c");
  b.sceneObject().setActive(false);
  c.setEnabled(false);
  world.step(0.016);
  c.setEnabled(true);
  b.sceneObject().setActive(true);
  a.setEnabled(false);
  log.clear();
  world.step(0.016);
  // b before c, as they were made; a has started already and is off.
  EXPECT_EQ(log, (std::vector<std::string>{"b:start", "c:start", "b:fixed", "c:fixed", "b:update", "c:update",
                                         "b:late", "c:late"}));
}

struct Base : Component {};
struct Derived : Base {};
struct Other : Component {};

// A lookup by type finds the first object in creation order that is active
// (or any, when asked), through subclasses, and nothing once it is gone.
TEST(Frame, FindFirstFollowsCreationOrderActivityAndDestruction) {
  World world;
  EXPECT_EQ(world.findFirst<Base>(), nullptr);  // no such class seen yet
  SceneObject& hidden = world.createObject("hidden");
  Derived& first = hidden.addComponent<Derived>();
  hidden.setActive(false);
  SceneObject& shown = world.createObject("shown");
  shown.addComponent<Other>();
  Base& second = shown.addComponent<Base>();
  EXPECT_EQ(world.findFirst<Base>(), &second);
  EXPECT_EQ(world.findFirst<Base>(true), &first);
  EXPECT_EQ(world.findFirst<Derived>(), nullptr);
  hidden.setActive(true);
  EXPECT_EQ(world.findFirst<Base>(), &first);
  EXPECT_EQ(world.findFirst<Derived>(), &first);
  world.destroy(hidden);
  EXPECT_EQ(world.findFirst<Base>(), &second);
  EXPECT_EQ(world.findFirst<Derived>(), nullptr);
  world.step(0.016);
  // A class that had no live component when first looked for is checked
  // again once one lives.
  EXPECT_EQ(world.findFirst<Derived>(), nullptr);
  Derived& third = world.createObject("late").addComponent<Derived>();
  EXPECT_EQ(world.findFirst<Derived>(), &third);
  world.destroy(shown.getComponent<Base>()->sceneObject());
  EXPECT_EQ(world.findFirst<Base>(), &third);
}

}  // namespace
}  // namespace rw

namespace rw {
namespace {

struct Sleeper : Component {
  std::vector<std::string>* out = nullptr;
  void update() override {
    out->push_back("sleeper");
    rest(kHookUpdate);
  }
  void lateUpdate() override { out->push_back("sleeper:late"); }
};

struct Waker : Component {
  std::vector<std::string>* out = nullptr;
  std::string tag;
  Sleeper* sleeper = nullptr;
  bool wakeNow = false;
  void update() override {
    out->push_back(tag);
    if (std::exchange(wakeNow, false)) sleeper->wake(kHookUpdate);
  }
};

TEST(Frame, ARestingComponentIsCalledAgainAtItsPlaceOnceWoken) {
  std::vector<std::string> log;
  World world;
  auto& first = world.createObject("first").addComponent<Waker>();
  auto& sleeper = world.createObject("sleeper").addComponent<Sleeper>();
  auto& last = world.createObject("last").addComponent<Waker>();
  for (Waker* w : {&first, &last}) {
    w->out = &log;
    w->sleeper = &sleeper;
  }
  first.tag = "first";
  last.tag = "last";
  sleeper.out = &log;
  auto frame = [&] {
    log.clear();
    world.step(1.0 / 60);
    return log;
  };
  using Calls = std::vector<std::string>;
  EXPECT_EQ(frame(), (Calls{"first", "sleeper", "last", "sleeper:late"}));
  EXPECT_TRUE(sleeper.resting(kHookUpdate));
  EXPECT_FALSE(sleeper.resting(kHookLateUpdate)) << "only the pass it left";
  EXPECT_EQ(frame(), (Calls{"first", "last", "sleeper:late"}));

  first.wakeNow = true;  // before its place in this pass: called in it
  EXPECT_EQ(frame(), (Calls{"first", "sleeper", "last", "sleeper:late"}));
  last.wakeNow = true;  // the pass has gone by it: the next frame
  EXPECT_EQ(frame(), (Calls{"first", "last", "sleeper:late"}));
  EXPECT_EQ(frame(), (Calls{"first", "sleeper", "last", "sleeper:late"}));

  sleeper.wake(kHookUpdate);  // between frames: at its place in the next
  EXPECT_EQ(frame(), (Calls{"first", "sleeper", "last", "sleeper:late"}));
  sleeper.setEnabled(false);
  sleeper.wake(kHookUpdate);
  EXPECT_EQ(frame(), (Calls{"first", "last"})) << "woken, but switched off";
  sleeper.setEnabled(true);
  world.destroy(sleeper);
  sleeper.wake(kHookUpdate);  // its memory lasts to the frame's end
  EXPECT_EQ(frame(), (Calls{"first", "last"})) << "woken after its end";
}

}  // namespace
}  // namespace rw

/*
 * Drives coroutines, delayed calls by name, messages and the seeded random source through a World
 * stepped by hand, so each wait is measured in exact frames rather than clock time. One component
 * carries the routines and message handlers, and leaves marks and counts that the checks read
 * back. Starting a routine runs it up to its first wait; after that only stepping the World moves
 * it on, so the checks alternate between stepping and reading the marks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace rw {
namespace {

struct Steps : Component {
  std::vector<std::string> marks;
  // Passes through two kinds of wait, a timed one and a single frame, and leaves a mark after
  // each, so the last mark tells which wait it is still held at.
  Routine gameTime() {
    marks.push_back("begin");
    co_await waitSeconds(1);
    marks.push_back("1s");
    co_await nextFrame();
    marks.push_back("frame");
  }
  Routine realTime() {
    co_await waitRealSeconds(0.5);
    marks.push_back("real");
  }
  Routine zeroWait() {
    co_await waitSeconds(0);
    marks.push_back("zero");
  }
  // Stopping all routines from inside one does not cut it off mid-statement: it runs on to its
  // next co_await and ends there, so the last mark must not appear.
  Routine selfStop() {
    marks.push_back("a");
    stopAllRoutines();
    co_await nextFrame();
    marks.push_back("never");
  }
  int calls = 0;
  float lastAmount = 0;
  void Ping() { ++calls; }
  void Hurt(float amount) { lastAmount += amount; }
  // The table is a function static, built once and shared by every instance; the handlers are
  // bound as member pointers, so a call still lands on the receiving object.
  const MessageTable* messages() const override {
    static const MessageTable table{{"Ping", bindMessage(&Steps::Ping)}, {"Hurt", bindMessage(&Steps::Hurt)}};
    return &table;
  }
};

// Seconds here are unscaled, whatever the time scale. The small slack absorbs rounding: ten
// additions of 0.1 give just under 1, and a plain comparison with 1 would take an eleventh step.
void run(World& w, double seconds, double dt = 0.1) {
  for (double t = 0; t < seconds - 1e-9; t += dt) w.step(dt);
}

TEST(Routine, RunsToFirstWaitAtOnceThenFollowsGameTime) {
  World w;
  auto& s = w.createObject("s").addComponent<Steps>();
  s.startRoutine(s.gameTime());
  EXPECT_EQ(s.marks, (std::vector<std::string>{"begin"}));
  // Nine steps of 0.1 leave the one-second wait short; the tenth makes it due.
  run(w, 0.9);
  EXPECT_EQ(s.marks.size(), 1u);
  run(w, 0.1);
  EXPECT_EQ(s.marks.back(), "1s");
  w.step(0.1);
  EXPECT_EQ(s.marks.back(), "frame");
}

TEST(Routine, GameTimeWaitsHaltAtTimeScaleZeroButRealTimeDoesNot) {
  World w;
  auto& s = w.createObject("s").addComponent<Steps>();
  w.time().setTimeScale(0);
  s.startRoutine(s.gameTime());
  s.startRoutine(s.realTime());
  run(w, 5);
  EXPECT_EQ(s.marks, (std::vector<std::string>{"begin", "real"}));
  w.time().setTimeScale(1);
  run(w, 1);
  EXPECT_EQ(s.marks.back(), "1s");
}

TEST(Routine, HalfSpeedDoublesTheWait) {
  World w;
  auto& s = w.createObject("s").addComponent<Steps>();
  w.time().setTimeScale(0.5f);
  s.startRoutine(s.gameTime());
  // At half speed 1.9 seconds of steps are 0.95 of game time, still short of the wait; the last
  // 0.1 brings it to 1.
  run(w, 1.9);
  EXPECT_EQ(s.marks.size(), 1u);
  run(w, 0.1);
  EXPECT_EQ(s.marks.back(), "1s");
}

TEST(Routine, ZeroWaitResumesNextFrame) {
  World w;
  auto& s = w.createObject("s").addComponent<Steps>();
  s.startRoutine(s.zeroWait());
  EXPECT_TRUE(s.marks.empty());
  w.step(0.016);
  EXPECT_EQ(s.marks, (std::vector<std::string>{"zero"}));
}

TEST(Routine, EndsWithItsObjectAndOnStopAll) {
  World w;
  auto& obj = w.createObject("s");
  auto& s = obj.addComponent<Steps>();
  s.startRoutine(s.gameTime());
  s.startRoutine(s.selfStop());
  EXPECT_EQ(w.routines().liveRoutines(), 0u);  // selfStop stopped both, itself at its wait
  auto& s2 = w.createObject("t").addComponent<Steps>();
  s2.startRoutine(s2.gameTime());
  EXPECT_EQ(w.routines().liveRoutines(), 1u);
  // The routine ends on the call to destroy itself, with no step needed in between.
  w.destroy(s2.sceneObject());
  EXPECT_EQ(w.routines().liveRoutines(), 0u);
  run(w, 2);
  EXPECT_EQ(s.marks, (std::vector<std::string>{"begin", "a"}));
}

TEST(Routine, DelayedCallsByNameRepeatAndCancel) {
  World w;
  auto& s = w.createObject("s").addComponent<Steps>();
  s.invoke("Ping", 2);
  EXPECT_TRUE(s.isInvoking("Ping"));
  run(w, 1.9);
  EXPECT_EQ(s.calls, 0);
  run(w, 0.1);
  EXPECT_EQ(s.calls, 1);
  EXPECT_FALSE(s.isInvoking("Ping"));
  s.invokeRepeating("Ping", 0.5f, 0.5f);
  // Calls fall at 0.5, 1, 1.5 and 2 seconds, four on top of the earlier one.
  run(w, 2);
  EXPECT_EQ(s.calls, 5);
  s.cancelInvoke("Ping");
  run(w, 2);
  EXPECT_EQ(s.calls, 5);
}

TEST(Routine, DueTiesRunFirstInFirstOut) {
  World w;
  auto& o = w.createObject("o");
  std::vector<int> order;
  // All five share one due time, so only the order in which they were queued can separate them.
  for (int i = 0; i < 5; ++i) w.routines().after(Ref<Object>(&o), 1.0, [&order, i] { order.push_back(i); });
  run(w, 1);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(Message, ToObjectParentsAndChildrenWithConversions) {
  World w;
  auto& root = w.createObject("root");
  auto& mid = w.createObject("mid", &root.transform());
  auto& leaf = w.createObject("leaf", &mid.transform());
  auto& r = root.addComponent<Steps>();
  auto& m = mid.addComponent<Steps>();
  auto& l = leaf.addComponent<Steps>();

  EXPECT_TRUE(sendMessage(mid, "Hurt", 2.5f));
  EXPECT_EQ(m.lastAmount, 2.5f);
  // The starting object hears it too: leaf and root go from 0 to 1, and mid from 2.5 to 3.5.
  EXPECT_TRUE(sendMessageUpwards(leaf, "Hurt", 1));  // an int reaches a float parameter
  EXPECT_EQ(r.lastAmount, 1.0f);
  EXPECT_EQ(m.lastAmount, 3.5f);
  EXPECT_EQ(l.lastAmount, 1.0f);
  EXPECT_TRUE(broadcastMessage(root, "Ping"));
  EXPECT_EQ(r.calls + m.calls + l.calls, 3);

  LogCapture capture;
  Log::setEcho(false);
  EXPECT_FALSE(sendMessage(leaf, "Nobody"));
  EXPECT_TRUE(capture.lines().empty());  // silent unless a receiver is required
  EXPECT_FALSE(sendMessage(leaf, "Nobody", {}, SendOptions::RequireReceiver));
  EXPECT_EQ(capture.lines().size(), 1u);
  // The leaf itself is not switched off; its inactive parent is enough to make it deaf.
  mid.setActive(false);
  EXPECT_FALSE(sendMessage(leaf, "Ping"));  // inactive objects hear nothing
  Log::setEcho(true);
}

TEST(Random, SeededSourceRepeatsAndKeepsItsRanges) {
  Random a(42), b(42);
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 20000; ++i) {
    ASSERT_EQ(a.next(), b.next());
    const int k = a.range(0, 3);
    ASSERT_GE(k, 0);
    ASSERT_LT(k, 3);
    const float f = a.range(2.0f, 4.0f);
    ASSERT_GE(f, 2.0f);
    ASSERT_LE(f, 4.0f);
    // The second source repeats the same draws to stay level with the first, otherwise the
    // comparison at the top of the loop would fail on the next pass.
    b.range(0, 3);
    b.range(2.0f, 4.0f);
    sawLow |= k == 0;
    sawHigh |= k == 2;
  }
  EXPECT_TRUE(sawLow && sawHigh);
  // An integer range excludes its upper end, so equal ends leave nothing to pick and the lower one
  // comes back.
  EXPECT_EQ(a.range(5, 5), 5);
}

}  // namespace
}  // namespace rw

namespace rw {
namespace {

struct StartsWaiting : Component {
  // Stays -1 until the wait has resumed, so a resume within the first frame would show.
  int resumedInFrame = -1;
  Routine wait() {
    co_await waitSeconds(0);
    resumedInFrame = static_cast<int>(world().time().frameCount());
  }
  void start() override { startRoutine(wait()); }
};

// A zero wait made during a frame (here in Start) resumes on the next frame,
// never later in the same one.
TEST(Routine, AZeroWaitMadeDuringAFrameResumesOnTheNextOne) {
  World w;
  auto& s = w.createObject("s").addComponent<StartsWaiting>();
  w.step(0.016);
  EXPECT_EQ(s.resumedInFrame, -1);
  w.step(0.016);
  EXPECT_EQ(s.resumedInFrame, 2);
}

}  // namespace
}  // namespace rw

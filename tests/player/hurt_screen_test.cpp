// The screen's edges when the player is hurt: a hit flushes them red (a
// bigger hit more), the red fades, and low on hit points they pulse.
#include <gtest/gtest.h>

#include "platform/shooter/PlayerBody.h"
#include "platform/ui/Graphic.h"
#include "player/HurtScreen.h"
#include "support/TestWorld.h"

namespace rw {
namespace {

struct HurtScene {
  test::TestWorld tw;
  PlayerBody* body = nullptr;
  HurtScreen* hurt = nullptr;
  HurtScene() {
    body = &tw.world().createObject("Player").addComponent<PlayerBody>();
    hurt = &tw.world().createObject("Hurt").addComponent<HurtScreen>();
    hurt->body = Ref<PlayerBody>(body);
    hurt->edge = Ref<Image>(tw.world().createObject("Edge").addComponent<Image>());
    tw.frames(2);
  }
  float redness() const { return hurt->redness(); }
};

TEST(HurtScreen, AHitFlushesTheEdgesRedAndTheRedFades) {
  HurtScene s;
  EXPECT_FLOAT_EQ(s.redness(), 0);
  EXPECT_FALSE(s.hurt->edge->sceneObject().activeSelf());
  s.body->applyDamage(8);
  s.tw.frames(1);
  const float small = s.redness();
  EXPECT_GT(small, 0.3f);
  EXPECT_TRUE(s.hurt->edge->sceneObject().activeSelf());
  EXPECT_FLOAT_EQ(s.hurt->edge->color.a, small);
  s.tw.run(1.0);
  EXPECT_FLOAT_EQ(s.redness(), 0) << "faded";

  s.body->applyDamage(25);
  s.tw.frames(1);
  EXPECT_GT(s.redness(), small) << "a bigger hit, a deeper red";
}

TEST(HurtScreen, LowOnHitPointsTheEdgesPulse) {
  HurtScene s;
  s.body->applyDamage(85);  // 15 of 100 left
  s.tw.run(1.0);           // the hit's own flush gone
  float lowest = 1, highest = 0;
  for (int i = 0; i < 90; ++i) {
    s.tw.frames(1);
    lowest = std::min(lowest, s.redness());
    highest = std::max(highest, s.redness());
  }
  EXPECT_GT(highest, 0.3f);
  EXPECT_LT(lowest, 0.05f) << "a beat, not a steady red";
  s.body->heal(80);
  s.tw.run(1.0);
  EXPECT_FLOAT_EQ(s.redness(), 0) << "healed, the pulse stops";
}

}  // namespace
}  // namespace rw

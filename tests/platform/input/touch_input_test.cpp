/*
 * Steps a world frame by frame to check how held buttons, axes and keys turn into press and
 * release edges.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/input/TouchInput.h"

namespace rw {
namespace {

// Reports what is held now; the edges come from comparing frames.
struct Held : InputSource {
  bool fire = false;
  float x = 0;
  void sample(InputState& s, double) override {
    if (fire) s.buttons.insert("Fire1");
    if (x != 0) s.axes["Horizontal"] = x;
  }
};

TEST(TouchInput, EdgesLastOneFrameAndSourcesCombine) {
  World world;
  TouchInput& in = TouchInput::of(world);
  Held src;
  in.addSource(&src);
  src.fire = true;
  world.step(0.016);
  EXPECT_TRUE(in.getButtonDown("Fire1"));
  EXPECT_TRUE(in.getButton("Fire1"));
  world.step(0.016);
  EXPECT_FALSE(in.getButtonDown("Fire1"));
  EXPECT_TRUE(in.getButton("Fire1"));
  src.fire = false;
  world.step(0.016);
  EXPECT_TRUE(in.getButtonUp("Fire1"));
  EXPECT_FALSE(in.getButton("Fire1"));

  src.x = 0.3f;
  // The larger magnitude wins and keeps its sign: -0.8 beats 0.3.
  in.setAxis("Horizontal", -0.8f);  // the stronger source wins
  world.step(0.016);
  EXPECT_FLOAT_EQ(in.getAxis("Horizontal"), -0.8f);
  // The key stays down, yet backPressed holds for one step.
  in.setKey("Escape", true);
  world.step(0.016);
  EXPECT_TRUE(in.backPressed());
  world.step(0.016);
  EXPECT_FALSE(in.backPressed());
  // src is destroyed before world, so its pointer is withdrawn first.
  in.removeSource(&src);
}

}  // namespace
}  // namespace rw

// The player's bindings: rebinding by pressing, the clash it resolves, the
// settings file's form of them and the words the tutorial's cues show.
#include <gtest/gtest.h>

#include "platform/input/ControlSettings.h"

namespace rw {
namespace {

using D = InputDevice;

// An exchange keeps both actions usable: Reload gives up R as it takes G, and Grenade, which loses
// G, ends with R alone. The result names the action that lost its key and what that action is left
// with, and both directions of lookup, action to inputs and input to action, must agree
// afterwards.
TEST(ControlSettings, RebindingTakesTheKeyFromItsOwnerWhoGetsTheOldOneInExchange) {
  ControlSettings c;
  // G belongs to the grenade; the reload takes it, the grenade gets R.
  const auto r = c.bind("Reload", D::KeyboardMouse, "G");
  EXPECT_TRUE(r.changed);
  // Stops the test on null, as the next lines read through the pointer.
  ASSERT_NE(r.clash, nullptr);
  EXPECT_STREQ(r.clash->action, "Grenade");
  EXPECT_EQ(r.clashNow, "R");
  EXPECT_EQ(c.inputs("Reload", D::KeyboardMouse), std::vector<std::string>{"G"});
  EXPECT_EQ(c.inputs("Grenade", D::KeyboardMouse), std::vector<std::string>{"R"});
  EXPECT_STREQ(c.actionOf(D::KeyboardMouse, "G")->action, "Reload");

  // Shooting keeps the left mouse when the jump takes its second key.
  const auto j = c.bind("Jump", D::KeyboardMouse, "LeftControl");
  // Fire1 starts with MouseLeft and LeftControl, so it can lose one and still work. It gets
  // nothing in exchange, and clashNow lists just what remains.
  EXPECT_STREQ(j.clash->action, "Fire1");
  EXPECT_EQ(j.clashNow, "MouseLeft");
  EXPECT_EQ(c.inputs("Fire1", D::KeyboardMouse), std::vector<std::string>{"MouseLeft"});

  // A controller's buttons are their own table.
  EXPECT_EQ(c.inputs("Reload", D::Controller), std::vector<std::string>{"X"});
  EXPECT_FALSE(c.bind("Reload", D::Controller, "X").changed) << "already its only button";
  EXPECT_EQ(c.bind("Reload", D::Controller, "Y").changed, false) << "Y switches guns";
}

TEST(ControlSettings, OnlyInputsOfTheDeviceThatCanBeBoundAreTaken) {
  struct Case {
    D device;
    const char* input;
    bool bindable;
  };
  // The answer depends on the device as well as the name: A is fine on the keyboard but not on
  // touch, and LeftTrigger belongs to the controller alone. A name with a space could not survive
  // the text form, which separates inputs by spaces.
  const Case cases[] = {
      {D::KeyboardMouse, "F", true},          {D::KeyboardMouse, "MouseMiddle", true},
      {D::KeyboardMouse, "Escape", false},    {D::KeyboardMouse, "Alpha3", false},
      {D::KeyboardMouse, "F3", false},        {D::KeyboardMouse, "A", true},
      {D::KeyboardMouse, "LeftTrigger", false}, {D::KeyboardMouse, "bad name", false},
      {D::Controller, "LeftTrigger", true},   {D::Controller, "Start", false},
      {D::Controller, "R", false},            {D::Touch, "A", false},
  };
  for (const Case& k : cases) EXPECT_EQ(ControlSettings::bindable(k.device, k.input), k.bindable) << k.input;
}

TEST(ControlSettings, TheFilesFormAndTheCues) {
  ControlSettings c;
  EXPECT_EQ(ControlSettings::toText(c.inputs("Fire1", D::KeyboardMouse)), "MouseLeft LeftControl");
  EXPECT_TRUE(c.setFromText("MoveForward", D::KeyboardMouse, "Z UpArrow"));
  // One unusable name refuses the whole text, even though Z is valid, and a refused text leaves
  // the earlier binding as it was.
  EXPECT_FALSE(c.setFromText("MoveForward", D::KeyboardMouse, "Z Escape")) << "a fixed key";
  EXPECT_FALSE(c.setFromText("MoveForward", D::KeyboardMouse, "")) << "nothing to walk with";
  EXPECT_EQ(ControlSettings::toText(c.inputs("MoveForward", D::KeyboardMouse)), "Z UpArrow");
  struct Case {
    const char* action;
    D device;
    const char* cue;
  };
  // Move has no keys of its own here: its cue joins the first key of each direction, so "Z
  // UpArrow" for MoveForward shows as Z.
  const Case cases[] = {
      {"Move", D::KeyboardMouse, "Z A S D"}, {"Move", D::Controller, "Left stick"},
      {"Look", D::KeyboardMouse, "Mouse"},   {"Fire1", D::KeyboardMouse, "Left mouse"},
      {"Fire1", D::Controller, "RT"},        {"Grenade", D::Controller, "LB"},
      {"Reload", D::KeyboardMouse, "R"},     {"Fire1", D::Touch, ""},
  };
  for (const Case& k : cases) EXPECT_EQ(c.cue(k.action, k.device), k.cue) << k.action;
  c.resetToDefaults();
  EXPECT_EQ(c.cue("Move", D::KeyboardMouse), "W A S D");
}

}  // namespace
}  // namespace rw

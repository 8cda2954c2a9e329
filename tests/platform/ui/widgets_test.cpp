/*
 * Checks widgets by driving them directly in a fresh World per case, with no scene loaded. Taps go
 * through EventSystem::click, which finds its target by object name and returns whether a button
 * took the tap. Values are set through the widgets' setters and read back, and fades advance only
 * as the test steps the world.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace rw {
namespace {

TEST(Widgets, AClickSelectsTheButtonThenRunsItsListeners) {
  World world;
  auto& b = world.createObject("Play").addComponent<Button>();
  std::string selectedDuringClick;
  // The name is captured inside the listener because a check after the click could not tell
  // whether selection came first.
  b.onClick.addListener([&] { selectedDuringClick = EventSystem::of(world).selected()->name(); });
  world.step(0.016);
  EXPECT_TRUE(EventSystem::click(world, "Play"));
  EXPECT_EQ(selectedDuringClick, "Play");
  b.interactable = false;
  EXPECT_FALSE(EventSystem::click(world, "Play"));
  // Restored so that the next refusal can only come from the inactive object.
  b.interactable = true;
  b.sceneObject().setActive(false);
  EXPECT_FALSE(EventSystem::click(world, "Play"));
  EXPECT_FALSE(EventSystem::click(world, "Nobody"));
}

TEST(Widgets, AmongButtonsOfOneNameTheUsableOneIsTapped) {
  World world;
  // The hidden button is created first, so a lookup that stopped at the first match would miss the
  // usable one.
  auto& hidden = world.createObject("Main").addComponent<Button>();
  auto& shown = world.createObject("Main").addComponent<Button>();
  int hiddenClicks = 0, shownClicks = 0;
  hidden.onClick.addListener([&] { ++hiddenClicks; });
  shown.onClick.addListener([&] { ++shownClicks; });
  hidden.sceneObject().setActive(false);
  EXPECT_TRUE(EventSystem::click(world, "Main"));
  EXPECT_EQ(hiddenClicks, 0);
  EXPECT_EQ(shownClicks, 1);
}

TEST(Widgets, FillSliderAndScrollbarStayInRange) {
  World world;
  auto& img = world.createObject("bar").addComponent<Image>();
  img.setFillAmount(1.5f);
  EXPECT_EQ(img.fillAmount(), 1.0f);
  img.setFillAmount(-1);
  EXPECT_EQ(img.fillAmount(), 0.0f);
  auto& s = world.createObject("s").addComponent<Slider>();
  s.minValue = 0;
  s.maxValue = 10;
  s.wholeNumbers = true;
  float last = -1;
  s.onValueChanged.addListener([&](float v) { last = v; });
  // With whole numbers on, 3.6 becomes 4, and listeners receive the rounded value.
  s.setValue(3.6f);
  EXPECT_EQ(s.value(), 4.0f);
  EXPECT_EQ(last, 4.0f);
  s.setValue(99);
  EXPECT_EQ(s.value(), 10.0f);
  auto& sb = world.createObject("sb").addComponent<Scrollbar>();
  sb.setValue(2);
  EXPECT_EQ(sb.value(), 1.0f);
}

TEST(Widgets, AlphaFadesInGameOrRealTime) {
  for (bool unscaled : {false, true}) {
    World world;
    auto& img = world.createObject("fade").addComponent<RawImage>();
    world.step(0.1);
    world.time().setTimeScale(0);
    img.crossFadeAlpha(0, 1.0f, unscaled);
    for (int i = 0; i < 5; ++i) world.step(0.1);
    if (unscaled)
      EXPECT_NEAR(img.fadeAlpha(), 0.5f, 1e-4);
    else
      EXPECT_EQ(img.fadeAlpha(), 1.0f);  // game time stands still
    // Eleven steps of 0.1 make 1.1 s, past the 1 s fade, so rounding in the sum cannot leave it
    // unfinished.
    for (int i = 0; i < 6; ++i) world.step(0.1);
    EXPECT_EQ(img.fadeAlpha(), unscaled ? 0.0f : 1.0f);
  }
}

}  // namespace
}  // namespace rw

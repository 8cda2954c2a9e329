// What the level's HUD shows and where, as the desktop lays it out: the
// counters as each mode has them, the on-screen controls by the device in
// use, and the tutorial clear of the view's middle with its cues at the
// controls they explain.
#include "LevelFixture.h"
#include "platform/desktop/UiLayout.h"
#include "platform/desktop/UiPointer.h"
#include "platform/input/ControlSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/TouchInput.h"
#include "platform/shooter/HordeRoster.h"
#include "platform/shooter/ZombieBrain.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/HudSettings.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace rw::test {
namespace {

constexpr float kW = 1280, kH = 720;

class HudTest : public LevelTest {
 protected:
  SceneObject* object(const std::string& name) { return tw.world().find(name); }
  bool drawn(const std::string& name) {
    SceneObject* o = object(name);
    return o && o->activeInHierarchy();
  }
  std::string words(const std::string& name) {
    SceneObject* o = object(name);
    return o && o->activeInHierarchy() ? o->getComponent<Text>()->text : "(hidden)";
  }
  float fade(const std::string& name) { return object(name)->getComponent<Graphic>()->fadeAlpha(); }
  TouchInput& input() { return TouchInput::of(tw.world()); }
  const WidgetBox* box(const std::vector<WidgetBox>& boxes, const std::string& name) {
    for (const WidgetBox& b : boxes)
      if (b.object->name() == name) return &b;
    return nullptr;
  }
};

TEST_F(HudTest, TheCountersSayWhatTheyCountInEachMode) {
  load("MissionMode", 1);
  tw.frames(1);
  EXPECT_EQ(words("TotalZombie"), "10");
  EXPECT_EQ(words("TotalZombieCaption"), "Zombies left");
  EXPECT_EQ(words("WaveCounter"), "1");
  EXPECT_FALSE(drawn("TotalKill")) << "until the first kill";

  load("SurvivalMode", 0);
  tw.frames(1);
  EXPECT_FALSE(drawn("TotalZombieCaption")) << "Survival has no target";
  EXPECT_FALSE(drawn("WaveCounter")) << "nor waves";
  EXPECT_EQ(words("TotalKill"), "0") << "its kills show from the start";
  EXPECT_EQ(words("TotalKillCaption"), "Kills");
  kill(2);
  EXPECT_EQ(words("TotalKill"), "2");
}

TEST_F(HudTest, TouchControlsShowForTouchOrWhenAlwaysAndStayPressable) {
  load("MissionMode", 1);
  tw.frames(2);
  for (const char* control : {"MoveStick", "FireButton", "ReloadButton", "Grenade"})
    EXPECT_EQ(fade(control), 0) << control << " hidden from a keyboard and mouse player";
  const std::string before = words("GrenadeCount");
  EXPECT_TRUE(EventSystem::click(tw.world(), "Grenade")) << "a script still presses it";
  tw.run(0.5);
  EXPECT_NE(words("GrenadeCount"), before);

  input().noteDevice(InputDevice::Touch);
  tw.world().time().setTimeScale(0);  // the fade runs in real time, paused or not
  tw.run(0.5);
  EXPECT_EQ(fade("MoveStick"), 1);
  input().noteDevice(InputDevice::Controller);
  tw.run(0.5);
  EXPECT_EQ(fade("MoveStick"), 0);
  ControlSettings::of(tw.world()).touchControlsAlways = true;
  tw.run(0.5);
  EXPECT_EQ(fade("FireButton"), 1) << "the options say always";
}

TEST_F(HudTest, TutorialCuesNameTheKeyOrButtonOfTheDeviceInUse) {
  load("MissionMode", 1);
  struct Case {
    InputDevice device;
    const char *move, *shoot, *grenade, *reload;  // null: no key cap, the arrow points at the control
  };
  const Case cases[] = {
      {InputDevice::KeyboardMouse, "W A S D", "Left mouse", "G", "R"},
      {InputDevice::Controller, "Left stick", "RT", "LB", "X"},
      {InputDevice::Touch, nullptr, nullptr, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    input().noteDevice(c.device);
    tw.frames(1);
    const char* expected[] = {c.move, c.shoot, c.grenade, c.reload};
    for (int k = 0; k < 4; ++k) {
      const std::string arrow = "TutorialArrow" + std::to_string(k);
      EXPECT_TRUE(drawn(arrow + "Pointer"));
      EXPECT_EQ(words(arrow + "KeyText"), expected[k] ? expected[k] : "(hidden)") << arrow;
    }
  }
  input().noteDevice(InputDevice::KeyboardMouse);
  ControlSettings::of(tw.world()).bind("Fire1", InputDevice::KeyboardMouse, "F");
  tw.frames(1);
  EXPECT_EQ(words("TutorialArrow1KeyText"), "F") << "the cue follows the bindings";
}

// The prompts stand at the view's sides, clear of its middle and the
// crosshair; each arrow stands right by its control and points at it.
TEST_F(HudTest, TheTutorialKeepsClearOfTheViewsMiddleAndPointsAtTheControls) {
  load("MissionMode", 1);
  input().noteDevice(InputDevice::Touch);
  tw.frames(1);
  const auto boxes = UiLayout::build(tw.world(), kW, kH);
  const Rect middle{kW / 2 - 200, kH / 2 - 130, 400, 260};
  const auto overlaps = [](const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  };
  for (const char* card : {"TutorialPanel0", "TutorialPanel2"}) {
    const WidgetBox* b = box(boxes, card);
    ASSERT_TRUE(b) << card;
    EXPECT_FALSE(overlaps(b->rect, middle)) << card << " over the view's middle";
    EXPECT_GE(b->rect.x, 0);
    EXPECT_LE(b->rect.x + b->rect.width, kW);
  }
  struct Case {
    const char *arrow, *control;
  };
  for (const Case& c : {Case{"TutorialArrow0Pointer", "MoveStick"}, Case{"TutorialArrow1Pointer", "FireButton"},
                        Case{"TutorialArrow2Pointer", "Grenade"}, Case{"TutorialArrow3Pointer", "ReloadButton"}}) {
    const WidgetBox *a = box(boxes, c.arrow), *t = box(boxes, c.control);
    ASSERT_TRUE(a && t) << c.arrow;
    // The picture points down before it is turned (counter-clockwise).
    const float turn = a->rotation * 3.14159265f / 180;
    const Vec2 from{a->rect.x + a->rect.width / 2, a->rect.y + a->rect.height / 2};
    const Vec2 to{t->rect.x + t->rect.width / 2, t->rect.y + t->rect.height / 2};
    const Vec2 pointing{std::sin(turn), std::cos(turn)};  // screen y grows downwards
    const Vec2 towards = glm::normalize(to - from);
    EXPECT_GT(glm::dot(pointing, towards), 0.9f) << c.arrow << " points at " << c.control;
    const Rect near{t->rect.x - 40, t->rect.y - 40, t->rect.width + 80, t->rect.height + 80};
    EXPECT_TRUE(overlaps(a->rect, near)) << c.arrow << " stands by " << c.control;
  }
}

// Whatever the level shows, the buttons that can be tapped at once never
// cover each other: the HUD with the tutorial, the pause panel, its options.
TEST_F(HudTest, NoTwoButtonsOfTheLevelCoverEachOther) {
  load("MissionMode", 1);
  input().noteDevice(InputDevice::Touch);
  tw.frames(30);
  const auto covering = [&] {
    std::vector<std::string> pairs;
    std::vector<const WidgetBox*> usable;
    const auto boxes = UiLayout::build(tw.world(), kW, kH);
    // A button under a panel drawn over it cannot be tapped: it does not count.
    for (const WidgetBox& b : boxes) {
      Button* button = b.object->getComponent<Button>();
      const Vec2 centre{b.rect.x + b.rect.width / 2, b.rect.y + b.rect.height / 2};
      if (button && button->usable() && UiPointer::pick(boxes, centre) == button) usable.push_back(&b);
    }
    for (std::size_t i = 0; i < usable.size(); ++i)
      for (std::size_t j = i + 1; j < usable.size(); ++j) {
        const Rect &a = usable[i]->rect, &b = usable[j]->rect;
        if (a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height)
          pairs.push_back(usable[i]->object->name() + " / " + usable[j]->object->name());
      }
    return pairs;
  };
  EXPECT_EQ(covering(), std::vector<std::string>{}) << "playing, with the tutorial";
  ASSERT_TRUE(tw.click("pause"));
  EXPECT_EQ(covering(), std::vector<std::string>{}) << "paused";
  ASSERT_TRUE(tw.click("PauseOptions"));
  tw.frames(1);
  EXPECT_EQ(covering(), std::vector<std::string>{}) << "the options";
  EXPECT_FALSE(EventSystem::findButton(tw.world(), "Resume")) << "the options take the pause panel's place";
  ASSERT_TRUE(tw.click("OptionsBack"));
  EXPECT_TRUE(EventSystem::findButton(tw.world(), "Resume")) << "and give it back";
}

TEST_F(HudTest, TheCrosshairTakesThePlayersColour) {
  load("MissionMode", 1);
  tw.world().getOrProvide<HudSettings>().crosshair = {0.9f, 0.62f, 0.0f, 1};
  tw.frames(1);
  const Color c = object("Crosshair")->getComponent<Image>()->color;
  EXPECT_EQ((Vec3{c.r, c.g, c.b}), (Vec3{0.9f, 0.62f, 0.0f}));
}

// A zombie groaning behind the player: a mark at the bottom of the ring
// around the crosshair, when cues are asked for.
TEST_F(HudTest, AGroanBehindThePlayerShowsACueBelowTheCrosshair) {
  load("SurvivalMode", 0);
  tw.frames(30);
  const std::vector<ZombieBrain*> horde = tw.world().findFirst<HordeRoster>()->npcs();
  ASSERT_FALSE(horde.empty());
  Transform& eyes = tw.world().findWithTag("MainCamera")->transform();
  for (ZombieBrain* zombie : horde) {
    // One a few metres straight behind the player, the others far away.
    const bool near = zombie == horde.front();
    zombie->transform().setPosition(eyes.position() - eyes.forward() * (near ? 5.0f : 200.0f));
    if (near) zombie->voice->play();
  }
  tw.frames(1);
  EXPECT_FALSE(drawn("SoundCue0")) << "cues are off unless asked for";
  tw.world().getOrProvide<HudSettings>().soundCues = true;
  tw.frames(1);
  ASSERT_TRUE(drawn("SoundCue0"));
  EXPECT_FALSE(drawn("SoundCue1")) << "the far ones are not heard";
  const Vec2 at = object("SoundCue0")->getComponent<RectTransform>()->anchoredPosition;
  EXPECT_NEAR(at.x, 0, 10);
  EXPECT_LT(at.y, -150) << "below the crosshair: behind";
}

}  // namespace
}  // namespace rw::test

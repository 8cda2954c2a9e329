// Widget placement from RectTransform and what the mouse lands on. No window
// needed: layout and picking are plain code over the scene.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/desktop/UiLayout.h"
#include "platform/desktop/UiPointer.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace rw {
namespace {

constexpr float kW = 1280, kH = 720;

SceneObject& widget(World& world, const char* name, Transform* parent, Vec2 position, Vec2 size,
                    Vec2 pivot = {0.5f, 0.5f}) {
  SceneObject& o = world.createObject(name, parent);
  auto& rt = o.addComponent<RectTransform>();
  rt.anchoredPosition = position;
  rt.sizeDelta = size;
  rt.pivot = pivot;
  return o;
}

const WidgetBox* boxNamed(const std::vector<WidgetBox>& boxes, const std::string& name) {
  for (const WidgetBox& b : boxes)
    if (b.object->name() == name) return &b;
  return nullptr;
}

TEST(UiLayout, PlacesRectsFromTheCentreOfTheirParentWithYUp) {
  struct Case {
    const char* what;
    Vec2 position, size, pivot;
    Rect expected;
  };
  const Case cases[] = {
      {"centred", {0, 0}, {200, 60}, {0.5f, 0.5f}, {540, 330, 200, 60}},
      {"right and up", {100, 50}, {200, 60}, {0.5f, 0.5f}, {640, 280, 200, 60}},
      {"pivot top left", {100, 50}, {200, 60}, {0, 1}, {740, 310, 200, 60}},
      {"pivot bottom right", {-100, -50}, {200, 60}, {1, 0}, {340, 350, 200, 60}},
  };
  for (const Case& c : cases) {
    World world;
    widget(world, "W", nullptr, c.position, c.size, c.pivot);
    const auto boxes = UiLayout::build(world, kW, kH);
    ASSERT_EQ(boxes.size(), 1u) << c.what;
    EXPECT_EQ(boxes[0].rect, c.expected) << c.what;
  }
}

TEST(UiLayout, ChildrenSitInTheirParentsRectAndPlainObjectsPassTheScreenOn) {
  World world;
  SceneObject& canvas = world.createObject("Canvas");  // no RectTransform
  SceneObject& panel = widget(world, "Panel", &canvas.transform(), {100, 50}, {400, 300}, {0, 1});
  widget(world, "Title", &panel.transform(), {0, 100}, {200, 40});
  panel.transform().setLocalScale({2, 2, 1});
  SceneObject& scaledChild = widget(world, "Scaled", &panel.transform(), {10, 0}, {20, 10});
  (void)scaledChild;
  const auto boxes = UiLayout::build(world, kW, kH);
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].object, &panel);  // parents first, then children in order
  const WidgetBox* p = boxNamed(boxes, "Panel");
  EXPECT_EQ(p->rect, (Rect{740, 310, 800, 600}));  // scaled about its top-left pivot
  // The panel's centre is (1140, 610); a child 100 px up (x2 for the scale).
  const WidgetBox* title = boxNamed(boxes, "Title");
  EXPECT_EQ(title->rect, (Rect{1140 - 200, 410 - 40, 400, 80}));
  const WidgetBox* s = boxNamed(boxes, "Scaled");
  EXPECT_EQ(s->rect, (Rect{1160 - 20, 610 - 10, 40, 20}));
}

TEST(UiLayout, InactiveBranchesAreLeftOutAndBareGraphicsAreStacked) {
  World world;
  SceneObject& hidden = widget(world, "Hidden", nullptr, {0, 0}, {100, 100});
  widget(world, "UnderHidden", &hidden.transform(), {0, 0}, {10, 10});
  hidden.setActive(false);
  SceneObject& a = world.createObject("BareA");
  a.addComponent<Text>().text = "first";
  SceneObject& b = world.createObject("BareB");
  b.addComponent<Image>();
  world.createObject("NotAWidget");
  const auto boxes = UiLayout::build(world, kW, kH);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_TRUE(boxes[0].automatic);
  EXPECT_EQ(boxes[0].object, &a);
  EXPECT_EQ(boxes[1].object, &b);
  EXPECT_GT(boxes[0].rect.width, 0);
  EXPECT_GE(boxes[1].rect.y, boxes[0].rect.y + boxes[0].rect.height);
}

// The layout visits only the branches that hold widgets, yet keeps the
// order of the whole tree: roots by creation, children in their order.
TEST(UiLayout, WidgetsKeepTreeOrderAndFollowTheirComingAndGoing) {
  World world;
  SceneObject& level = world.createObject("Level");
  for (int i = 0; i < 50; ++i) world.createObject("Crate", &level.transform());
  SceneObject& hud = world.createObject("Hud", &level.transform());
  SceneObject& later = world.createObject("Later");  // a root made after Level
  SceneObject& first = widget(world, "First", &hud.transform(), {0, 0}, {10, 10});
  SceneObject& second = widget(world, "Second", &hud.transform(), {0, 0}, {10, 10});
  widget(world, "OnLater", &later.transform(), {0, 0}, {10, 10});
  SceneObject& bare = world.createObject("Bare", &level.transform());
  bare.addComponent<Text>();
  auto names = [&] {
    std::string out;
    for (const WidgetBox& b : UiLayout::build(world, kW, kH)) out += b.object->name() + " ";
    return out;
  };
  EXPECT_EQ(names(), "First Second Bare OnLater ");

  // A disabled graphic keeps its place; a destroyed widget leaves at once.
  bare.getComponent<Text>()->setEnabled(false);
  world.destroy(first);
  EXPECT_EQ(names(), "Second Bare OnLater ");
  world.step(0.016);
  EXPECT_EQ(names(), "Second Bare OnLater ");
  EXPECT_FALSE(UiLayout::isWidget(level));
  EXPECT_TRUE(UiLayout::isWidget(second));
  second.addComponent<Image>();
  world.destroy(*second.getComponent<RectTransform>());
  world.step(0.016);
  EXPECT_TRUE(UiLayout::isWidget(second)) << "its image still makes it one";
}

class UiPointerTest : public ::testing::Test {
 protected:
  Button& button(const char* name, Vec2 position, Transform* parent = nullptr) {
    SceneObject& o = widget(world, name, parent, position, {200, 60});
    o.addComponent<Image>().color = {0.2f, 0.2f, 0.2f, 1};
    auto& b = o.addComponent<Button>();
    b.onClick.addListener([this, name] { clicked.push_back(name); });
    return b;
  }
  // Screen point (top-left origin) of an anchored position.
  static Vec2 at(Vec2 anchored) { return {kW / 2 + anchored.x, kH / 2 - anchored.y}; }
  void click(Vec2 point) {
    const auto boxes = UiLayout::build(world, kW, kH);
    pointer.press(boxes, point);
    pointer.release(boxes, point);
  }

  World world;
  UiPointer pointer;
  std::vector<std::string> clicked;
};

TEST_F(UiPointerTest, AClickRunsTheButtonThroughItsOwnClick) {
  Button& play = button("Play", {0, 0});
  SceneObject& label = widget(world, "PlayLabel", &play.transform(), {0, 0}, {200, 60});
  label.addComponent<Text>().text = "Play";  // on top, but text passes the press on
  click(at({50, 10}));
  EXPECT_EQ(clicked, std::vector<std::string>{"Play"});
  EXPECT_EQ(EventSystem::of(world).selected(), &play.sceneObject());
  click(at({300, 0}));  // beside it
  EXPECT_EQ(clicked.size(), 1u);
}

TEST_F(UiPointerTest, VisiblePanelsBlockWhatIsBelowAndClearOnesDoNot) {
  button("Hud", {0, 0});
  SceneObject& modal = widget(world, "Modal", nullptr, {0, 0}, {600, 400});
  Image& shade = modal.addComponent<Image>();
  shade.color = {0, 0, 0, 0.6f};
  click(at({0, 0}));
  EXPECT_TRUE(clicked.empty());
  shade.color.a = 0;  // a faded-out flash image lets the HUD work
  click(at({0, 0}));
  EXPECT_EQ(clicked, std::vector<std::string>{"Hud"});
  shade.color.a = 1;
  shade.crossFadeAlpha(0, 0, true);
  click(at({0, 0}));
  EXPECT_EQ(clicked.size(), 2u);
}

TEST_F(UiPointerTest, AnIconOnAButtonHandsThePressToIt) {
  Button& shop = button("Shop", {0, 0});
  SceneObject& icon = widget(world, "Icon", &shop.transform(), {-60, 0}, {40, 40});
  icon.addComponent<Image>().sprite = "cart";
  click(at({-60, 0}));
  EXPECT_EQ(clicked, std::vector<std::string>{"Shop"});
}

TEST_F(UiPointerTest, NoClickWhenReleasedElsewhereOrWhenTheButtonCannotBeUsed) {
  button("Below", {0, 0});
  Button& top = button("Top", {0, 0});
  auto boxes = UiLayout::build(world, kW, kH);
  pointer.press(boxes, at({0, 0}));
  EXPECT_EQ(pointer.pressed(), &top);
  EXPECT_FALSE(pointer.release(boxes, at({400, 0})));  // slid off
  top.interactable = false;
  click(at({0, 0}));  // the unusable top button takes the press, and nothing happens
  EXPECT_TRUE(clicked.empty());
  top.sceneObject().setActive(false);
  click(at({0, 0}));
  EXPECT_EQ(clicked, std::vector<std::string>{"Below"});
}

TEST_F(UiPointerTest, SlidersAndScrollbarsFollowTheHeldPointer) {
  SceneObject& s = widget(world, "Volume", nullptr, {0, 100}, {200, 20});
  auto& slider = s.addComponent<Slider>();
  slider.minValue = 0;
  slider.maxValue = 10;
  slider.wholeNumbers = true;
  std::vector<float> seen;
  slider.onValueChanged.addListener([&](float v) { seen.push_back(v); });
  SceneObject& b = widget(world, "List", nullptr, {-300, 0}, {20, 400});
  auto& bar = b.addComponent<Scrollbar>();
  bar.size = 0.25f;

  auto boxes = UiLayout::build(world, kW, kH);
  pointer.press(boxes, at({-100 + 52, 100}));  // 26 % along
  pointer.move(boxes, at({-100 + 150, 100}));  // 75 %
  pointer.move(boxes, at({500, 100}));         // past the end
  pointer.release(boxes, at({500, 100}));
  pointer.move(boxes, at({-100, 100}));        // not held any more
  EXPECT_EQ(seen, (std::vector<float>{3, 8, 10}));

  // A vertical bar counts from the bottom; its handle's centre follows.
  pointer.press(boxes, at({-300, -200 + 50}));  // the handle at the very bottom
  EXPECT_FLOAT_EQ(bar.value(), 0);
  pointer.move(boxes, at({-300, 0}));
  EXPECT_NEAR(bar.value(), 0.5f, 1e-4f);
  pointer.move(boxes, at({-300, 400}));
  EXPECT_FLOAT_EQ(bar.value(), 1);
}

// A health bar on a zombie floats where the camera sees it, smaller far off,
// under the screen's widgets and out of the pointer's way.
TEST(UiLayout, WidgetsOnA3DObjectFloatOverItWhereTheCameraSeesIt) {
  World world;
  SceneObject& eye = world.createObject("Eye");
  eye.setTag("MainCamera");
  eye.addComponent<Camera>().fieldOfView = 60;
  SceneObject& button = widget(world, "Button", nullptr, {0, 0}, {1280, 720});
  button.addComponent<Button>();
  struct Case {
    const char* what;
    Vec3 zombieAt;
    bool shown;
  };
  const Case cases[] = {
      {"ahead", {0, 0, 10}, true},
      {"behind the camera", {0, 0, -10}, false},
      {"past the reach", {0, 0, UiLayout::kFloatingReach + 1}, false},
      {"off the side of the screen", {20, 0, 10}, false},
  };
  for (const Case& c : cases) {
    SceneObject& zombie = world.createObject("Zombie");
    zombie.addComponent<MeshRenderer>();
    zombie.transform().setPosition(c.zombieAt);
    SceneObject& bar = widget(world, "Bar", &zombie.transform(), {0, 0}, {60, 8});
    bar.transform().setLocalPosition({0, 2, 0});
    const auto boxes = UiLayout::build(world, kW, kH);
    const WidgetBox* box = boxNamed(boxes, "Bar");
    EXPECT_EQ(box != nullptr, c.shown) << c.what;
    if (c.shown && box) {
      EXPECT_TRUE(box->floating);
      EXPECT_EQ(box, &boxes.front()) << "drawn under the screen's widgets";
      // 2 up at 10 ahead: 0.2 / tan(30 degrees) of the half height above the centre.
      EXPECT_NEAR(box->pivotPoint.x, 640, 0.01f);
      EXPECT_NEAR(box->pivotPoint.y, 360 - 0.2f / std::tan(glm::radians(30.0f)) * 360, 0.05f);
      EXPECT_NEAR(box->rect.width, 60 * 6 / std::sqrt(104.0f), 0.01f) << "shrunk for its distance";
      EXPECT_EQ(UiPointer::pick(boxes, box->pivotPoint), button.getComponent<Button>()) << "the pointer passes through";
    }
    world.destroy(zombie);
    world.step(0.02);
  }
}

// The HUD's words stay readable: a health bar that would cross a number is
// left out while it would, with its fill.
TEST(UiLayout, FloatingWidgetsKeepOffTheScreensWords) {
  World world;
  SceneObject& eye = world.createObject("Eye");
  eye.setTag("MainCamera");
  eye.addComponent<Camera>().fieldOfView = 60;
  SceneObject& counter = widget(world, "Counter", nullptr, {0, 0}, {300, 40});
  counter.addComponent<Text>().text = "12";
  struct Case {
    const char* what;
    float x;  // the zombie's side offset at 10 ahead
    bool shown;
  };
  const Case cases[] = {{"under the number", 0, false}, {"beside it, inside the text's box", 0.9f, true},
                        {"far aside", 4, true}};
  for (const Case& c : cases) {
    SceneObject& zombie = world.createObject("Zombie");
    zombie.addComponent<MeshRenderer>();
    zombie.transform().setPosition({c.x, 0, 10});
    SceneObject& bar = widget(world, "Bar", &zombie.transform(), {0, 0}, {60, 8});
    widget(world, "Fill", &bar.transform(), {0, 0}, {60, 8}).addComponent<Image>();
    const auto boxes = UiLayout::build(world, kW, kH);
    EXPECT_EQ(boxNamed(boxes, "Bar") != nullptr, c.shown) << c.what;
    EXPECT_EQ(boxNamed(boxes, "Fill") != nullptr, c.shown) << c.what;
    world.destroy(zombie);
    world.step(0.02);
  }
}

// An advert made in one scene stays over the next scene's widgets.
TEST(UiLayout, PanelsThatOutliveTheirSceneGoOverTheScenesWidgets) {
  World world;
  SceneObject& advert = widget(world, "Advert", nullptr, {0, 0}, {1280, 720});
  advert.addComponent<Image>();
  advert.setPersistent(true);
  SceneObject& hud = widget(world, "Hud", nullptr, {0, 0}, {1280, 720});
  hud.addComponent<Image>();
  const auto boxes = UiLayout::build(world, kW, kH);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes.back().object, &advert);
}

}  // namespace
}  // namespace rw

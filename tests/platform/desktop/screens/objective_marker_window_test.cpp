// The level's objective marker as a player sees it: a diamond over the place
// while it is in view, an arrow at the view's edge pointing its way while it
// is not, and its words always whole inside the frame. The marker is dyed
// magenta here, a colour nothing in the dark levels has, so its pixels can
// be told from the scene's.
#include "ScreensWindow.h"
#include "effects/ToggleLocationMarker.h"
#include "platform/render/Camera.h"
#include "platform/sdk/ScreenMarkerLocation.h"

namespace rw::test {
namespace {

class ObjectiveMarkerTest : public ScreensWindow {
 protected:
  void SetUp() override {
    ScreensWindow::SetUp();
    if (IsSkipped()) return;
    store().setString("Mode", "MissionMode");
    store().setInt("level", 1);
    store().setString("NextLevel2", "Click");  // no tutorial card
    load("GameScene");
    SceneObject* found = world().find("ObjectiveMarker");
    ASSERT_TRUE(found);
    objective = found;
    objective->getComponent<ToggleLocationMarker>()->setEnabled(false);  // no blinking
    marker = objective->getComponent<ScreenMarkerLocation>();
    marker->setEnabled(true);
    marker->color = {1, 0, 1, 1};
  }
  // Puts the objective where the camera sees it at `p` (its own space: +x
  // right, +y up, +z ahead) and looks at the next frame.
  RgbaImage lookAt(Vec3 p, const std::string& name) {
    objective->transform().setPosition(Camera::main(world())->transform().transformPoint(p));
    return shot(name);
  }
  static bool magenta(const RgbaImage& image, int x, int y) {
    const std::uint8_t* p = &image.pixels[(std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 4];
    return p[0] > 110 && p[2] > 110 && p[1] < 70 && std::abs(int(p[0]) - int(p[2])) < 40;
  }
  static bool within(const Rect& r, int x, int y, float grow) {
    return float(x) >= r.x - grow && float(x) <= r.x + r.width + grow && float(y) >= r.y - grow &&
           float(y) <= r.y + r.height + grow;
  }
  SceneObject* objective = nullptr;
  ScreenMarkerLocation* marker = nullptr;
};

// Off the screen to the right (ahead) and behind to the left: the arrow sits
// at that edge with its head towards the place (thin at the head, broad at
// the tail), and every pixel of the marker lies inside the arrow or the
// plate, which stay clear of the frame's edge.
TEST_F(ObjectiveMarkerTest, AnObjectiveOutOfSightIsAnArrowAtTheEdgeWithItsWordsWhole) {
  const struct {
    const char* name;
    Vec3 where;
    float wayX;  // the arrow's way on the screen: +1 right, -1 left
  } cases[] = {{"marker-right", {40, 0, 2}, 1}, {"marker-behind-left", {-3, 0, -10}, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RgbaImage image = lookAt(c.where, c.name);
    const auto look = marker->look(float(image.width), float(image.height), {});
    ASSERT_TRUE(look);
    ASSERT_FALSE(look->onScreen);
    EXPECT_NEAR(std::cos(glm::radians(look->arrowDegrees)), c.wayX, 0.05f);
    const float edge = c.wayX > 0 ? float(image.width) - look->point.x : look->point.x;
    EXPECT_LT(edge, 60) << "the arrow stands at the edge it points past";

    int outside = 0, inPlate = 0, nearEdge = 0;
    // The arrow's height a little ahead of its centre and a little behind:
    // its head narrows to the tip, its barbs spread at the tail.
    int headTop = image.height, headBottom = -1, tailTop = image.height, tailBottom = -1;
    const int headColumn = int(look->point.x + c.wayX * look->icon.width * 0.3f);
    const int tailColumn = int(look->point.x - c.wayX * look->icon.width * 0.3f);
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) {
        if (!magenta(image, x, y)) continue;
        const bool inIcon = within(look->icon, x, y, 2);
        if (within(look->plate, x, y, 2)) ++inPlate;
        else if (!inIcon) ++outside;
        if (x < 3 || y < 3 || x >= image.width - 3 || y >= image.height - 3) ++nearEdge;
        if (inIcon && x == headColumn) headTop = std::min(headTop, y), headBottom = std::max(headBottom, y);
        if (inIcon && x == tailColumn) tailTop = std::min(tailTop, y), tailBottom = std::max(tailBottom, y);
      }
    EXPECT_EQ(outside, 0) << "marker pixels beside its arrow and plate";
    EXPECT_EQ(nearEdge, 0) << "the marker is cut by the frame's edge";
    EXPECT_GT(inPlate, 40) << "the words are drawn on the plate";
    ASSERT_GE(headBottom, headTop) << "no arrow ahead of its centre";
    EXPECT_GT(tailBottom - tailTop, headBottom - headTop + 6) << "the arrow's head points " << c.wayX;
    EXPECT_GE(look->plate.x, 0);
    EXPECT_GE(look->plate.y, 0);
    EXPECT_LE(look->plate.x + look->plate.width, float(image.width));
    EXPECT_LE(look->plate.y + look->plate.height, float(image.height));
  }
}

// In sight, the diamond is centred on the place's projected point.
TEST_F(ObjectiveMarkerTest, AnObjectiveInSightHasItsDiamondOverIt) {
  const Camera& camera = *Camera::main(world());
  const float focal = 360 / std::tan(glm::radians(camera.fieldOfView) / 2);
  constexpr float kAhead = 12;
  const Vec2 pixel{900, 300};
  const RgbaImage image =
      lookAt({(pixel.x - 640) / focal * kAhead, (360 - pixel.y) / focal * kAhead, kAhead}, "marker-in-sight");
  ASSERT_EQ(image.width, 1280);
  double sx = 0, sy = 0;
  int n = 0;
  for (int y = int(pixel.y) - 16; y <= int(pixel.y) + 16; ++y)
    for (int x = int(pixel.x) - 16; x <= int(pixel.x) + 16; ++x)
      if (magenta(image, x, y)) {
        sx += x;
        sy += y;
        ++n;
      }
  ASSERT_GT(n, 80) << "no diamond at the place";
  EXPECT_NEAR(sx / n, pixel.x, 4);
  EXPECT_NEAR(sy / n, pixel.y, 4);
}

}  // namespace
}  // namespace rw::test

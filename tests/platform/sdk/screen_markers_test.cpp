/*
 * Checks where a place in the world is marked on an 800 by 600 screen: projected when the camera
 * sees it, moved to an edge when it does not, and kept clear of HUD text. The fixture holds one
 * camera and one marker. Tests move the marker, then either ask place() or look() for the layout
 * or step the World and read what the recording canvas received.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/render/Renderers.h"
#include "platform/sdk/ScreenMarkerLocation.h"
#include "platform/ui/RecordingCanvas.h"

namespace rw {
namespace {

class ScreenMarkersTest : public ::testing::Test {
 protected:
  ScreenMarkersTest() {
    // The camera is never moved, and the expected positions count on it looking along +z from the
    // origin.
    SceneObject& cam = world.createObject("Camera");
    cam.setTag("MainCamera");
    cam.addComponent<Camera>().fieldOfView = 90;
    SceneObject& target = world.createObject("Exit");
    marker = &target.addComponent<ScreenMarkerLocation>();
    marker->displayTexts = {"EXIT", "12 m"};
    world.setOverlay(&canvas);
  }
  void placeTarget(const Vec3& p) { marker->transform().setPosition(p); }
  World world;
  RecordingCanvas canvas{800, 600};
  ScreenMarkerLocation* marker = nullptr;
};

TEST_F(ScreenMarkersTest, ALocationAheadIsDrawnWhereTheCameraSeesIt) {
  placeTarget({0, 0, 10});
  auto at = marker->place(800, 600);
  ASSERT_TRUE(at);
  EXPECT_TRUE(at->onScreen);
  EXPECT_NEAR(at->position.x, 400, 1e-3);
  EXPECT_NEAR(at->position.y, 300, 1e-3);
  placeTarget({5, 5, 10});  // 90 degrees: half the screen height per unit of depth
  at = marker->place(800, 600);
  // At depth 10 half the screen height, 300 pixels, spans 10 units, so 5 units make 150. The same
  // scale holds across, and screen y grows downwards, so a higher target has a smaller y.
  EXPECT_NEAR(at->position.x, 400 + 150, 1e-2);
  EXPECT_NEAR(at->position.y, 300 - 150, 1e-2);

  world.step(1.0 / 60);
  ASSERT_EQ(canvas.labels().size(), 2u);
  EXPECT_EQ(canvas.labels()[0].content, "EXIT");
  EXPECT_EQ(canvas.labels()[1].content, "12 m");
}

TEST_F(ScreenMarkersTest, OffScreenAndBehindGoToTheEdgeOrNowhere) {
  // Projected plainly, x would be 400 + 100 / 10 * 300 = 3400, far outside, so the marker stops
  // edgeMargin short of the right side.
  placeTarget({100, 0, 10});
  auto at = marker->place(800, 600);
  ASSERT_TRUE(at);
  EXPECT_FALSE(at->onScreen);
  EXPECT_NEAR(at->position.x, 800 - marker->edgeMargin, 1e-2);
  EXPECT_NEAR(at->position.y, 300, 1e-2);
  // Dividing by the negative depth would mirror the point: -3 / -10 * 300 puts it 90 pixels right
  // of the centre. The marker has to end on the left.
  placeTarget({-3, 0, -10});  // behind, to the left
  at = marker->place(800, 600);
  EXPECT_NEAR(at->position.x, marker->edgeMargin, 1e-2);
  marker->showOffScreen = false;
  EXPECT_FALSE(marker->place(800, 600));
}

TEST_F(ScreenMarkersTest, ADisabledLocationIsNotDrawn) {
  placeTarget({0, 0, 10});
  marker->setEnabled(false);
  world.step(1.0 / 60);
  EXPECT_TRUE(canvas.draws().empty());
  marker->setEnabled(true);
  world.step(1.0 / 60);
  EXPECT_FALSE(canvas.draws().empty());
  EXPECT_EQ(marker->firstText(), "EXIT");
}


bool overlaps(const Rect& a, const Rect& b) {
  // The comparisons are strict, so rectangles that merely touch do not overlap: one ending at y
  // 310 is clear of one starting at 310.
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The plate goes below the diamond, or where the HUD leaves room; an edge
// arrow slides along its edge off the HUD's words.
TEST_F(ScreenMarkersTest, ThePlateAndTheArrowKeepClearOfTheHud) {
  marker->displayTexts = {"FUEL"};
  marker->showDistance = true;
  placeTarget({0, 0, 10});
  auto look = marker->look(800, 600);
  ASSERT_TRUE(look && look->onScreen);
  // The distance joins the text on one line, in whole metres.
  EXPECT_EQ(look->lines, std::vector<std::string>{"FUEL  10 m"});
  EXPECT_GT(look->plate.y, 300) << "below the diamond";
  const Rect words{300, 310, 200, 60};  // a HUD text right under the place
  look = marker->look(800, 600, {words});
  EXPECT_FALSE(overlaps(look->plate, words));
  EXPECT_FALSE(overlaps(look->plate, look->icon));

  placeTarget({100, 0, 10});  // off to the right
  // Covers the right edge from y 250 to 350, around the 300 where the arrow would sit, so the
  // arrow has to slide along the edge.
  const Rect counter{700, 250, 100, 100};
  look = marker->look(800, 600, {counter});
  ASSERT_FALSE(look->onScreen);
  // Zero degrees points right, towards the target.
  EXPECT_NEAR(look->arrowDegrees, 0, 1);
  EXPECT_FALSE(overlaps(look->icon, counter));
  EXPECT_FALSE(overlaps(look->plate, counter));
  EXPECT_GE(look->plate.x, 0);
  EXPECT_LE(look->plate.x + look->plate.width, 800);
}

TEST_F(ScreenMarkersTest, TheMarkerFadesAsTheCameraComesClose) {
  // The values fit a straight fade from 1 at 5 m to 0 at 1.5 m: 3.25 m lies halfway, (3.25 - 1.5)
  // / 3.5 = 0.5. Outside that span alpha stays at 1 or 0.
  const struct {
    float metres, alpha;
  } cases[] = {{20, 1}, {5, 1}, {3.25f, 0.5f}, {1.5f, 0}, {0.8f, 0}};
  for (const auto& c : cases) {
    placeTarget({0, 0, c.metres});
    const auto look = marker->look(800, 600);
    ASSERT_TRUE(look);
    EXPECT_NEAR(look->alpha, c.alpha, 0.02f) << c.metres << " m";
  }
  // One metre is inside the distance where alpha has reached 0, and then the marker draws nothing
  // at all instead of drawing invisibly.
  placeTarget({0, 0, 1});
  canvas.beginFrame();
  marker->onGui(canvas);
  EXPECT_TRUE(canvas.draws().empty()) << "nothing drawn at the place itself";
}

}  // namespace
}  // namespace rw

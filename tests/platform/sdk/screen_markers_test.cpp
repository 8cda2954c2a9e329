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
  EXPECT_NEAR(at->position.x, 400 + 150, 1e-2);
  EXPECT_NEAR(at->position.y, 300 - 150, 1e-2);

  world.step(1.0 / 60);
  ASSERT_EQ(canvas.labels().size(), 2u);
  EXPECT_EQ(canvas.labels()[0].content, "EXIT");
  EXPECT_EQ(canvas.labels()[1].content, "12 m");
}

TEST_F(ScreenMarkersTest, OffScreenAndBehindGoToTheEdgeOrNowhere) {
  placeTarget({100, 0, 10});
  auto at = marker->place(800, 600);
  ASSERT_TRUE(at);
  EXPECT_FALSE(at->onScreen);
  EXPECT_NEAR(at->position.x, 800 - marker->edgeMargin, 1e-2);
  EXPECT_NEAR(at->position.y, 300, 1e-2);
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

}  // namespace
}  // namespace rw

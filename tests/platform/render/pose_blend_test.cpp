// A picture between two simulated steps shows what is drawn blended between
// where it stood before the last step and after it; a jump is shown as it
// is, and so is anything new or not drawn.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/render/PoseBlend.h"
#include "platform/render/Renderers.h"

namespace rw {
namespace {

Vec3 translation(const glm::mat4& m) { return Vec3(m[3]); }

TEST(PoseBlend, APictureBetweenStepsShowsTheBlendedPoseAndAJumpAsItIs) {
  World world;
  PoseBlend& blend = PoseBlend::of(world);
  SceneObject& crate = world.createObject("Crate");
  crate.addComponent<MeshRenderer>();
  crate.transform().setLocalScale({2, 2, 2});
  SceneObject& eyes = world.createObject("Eyes");
  eyes.addComponent<Camera>();
  world.step(1.0 / 60.0);
  SceneObject& late = world.createObject("Late");  // made after the step began: nothing to blend from
  late.addComponent<MeshRenderer>();
  late.transform().setPosition({4, 0, 0});
  blend.setBlend(0.5f);
  EXPECT_EQ(translation(blend.worldMatrix(late.transform())), Vec3(4, 0, 0));

  world.step(1.0 / 60.0);  // both remembered at the origin...
  crate.transform().setPosition({1, 0, 0});  // ...and moved during the step
  eyes.transform().setEulerAngles({0, 90, 0});
  const struct {
    float blend;
    float x;
    float yaw;
  } cases[] = {{0, 0, 0}, {0.25f, 0.25f, 22.5f}, {1, 1, 90}};
  for (const auto& c : cases) {
    blend.setBlend(c.blend);
    const glm::mat4 m = blend.worldMatrix(crate.transform());
    EXPECT_NEAR(translation(m).x, c.x, 1e-5f) << c.blend;
    EXPECT_NEAR(glm::length(Vec3(m[0])), 2, 1e-5f) << "the scale is the model's";
    EXPECT_NEAR(math::eulerAngles(blend.pose(eyes.transform()).rotation).y, c.yaw, 1e-3f) << c.blend;
  }

  world.step(1.0 / 60.0);
  crate.transform().setPosition({50, 0, 0});  // a respawn, not a move
  blend.setBlend(0.5f);
  EXPECT_EQ(translation(blend.worldMatrix(crate.transform())), Vec3(50, 0, 0));

  // Without a PoseBlend (headless) the picture is the model.
  World headless;
  SceneObject& other = headless.createObject("Other");
  other.transform().setPosition({3, 0, 0});
  EXPECT_EQ(translation(pictureMatrix(headless, other.transform())), Vec3(3, 0, 0));
  EXPECT_EQ(PoseBlend::find(headless), nullptr);
}

TEST(PoseBlend, AFreeCameraReplacesTheGamesViewAndLeavesTheWorldAlone) {
  World world;
  SceneObject& eyes = world.createObject("Eyes");
  eyes.transform().setPosition({0, 2, 0});
  const std::size_t objects = world.objectCount();
  PoseBlend::of(world).setFreeCamera(PoseBlend::Pose{{5, 5, 5}, Quat(1, 0, 0, 0)});
  EXPECT_EQ(viewPose(world, eyes.transform()).position, Vec3(5, 5, 5));
  EXPECT_EQ(world.objectCount(), objects);
  PoseBlend::of(world).setFreeCamera(std::nullopt);
  EXPECT_EQ(viewPose(world, eyes.transform()).position, Vec3(0, 2, 0));
}

}  // namespace
}  // namespace rw

// What a player sees, read back from a hidden window (under Xvfb in CI):
// each test builds a small scene, renders it and measures regions of the
// picture. Regions are fractions of the frame, from the top left.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/World.h"
#include "platform/desktop/FrameProbe.h"
#include "platform/desktop/GlRenderer.h"
#include "platform/render/RenderScene.h"
#include "platform/render/Renderers.h"
#include "platform/render/ShapeMeshes.h"

namespace rw {
namespace {

class RendererLookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    probe_ = FrameProbe::open(world_, error, 640, 360);
    if (!probe_) GTEST_SKIP() << "no display to open a window on: " << error;
  }
  void TearDown() override { probe_.reset(); }

  // A camera at eye height at the origin looking along +Z, under a sun.
  void cameraAndSun() {
    SceneObject& eyes = world_.createObject("MainCamera");
    eyes.setTag("MainCamera");
    eyes.transform().setPosition({0, 1.6f, 0});
    camera_ = &eyes.addComponent<Camera>();
    camera_->background = {0.05f, 0.06f, 0.08f, 1};
    SceneObject& sun = world_.createObject("Sun");
    sun.transform().setEulerAngles({50, -30, 0});
    auto& l = sun.addComponent<Light>();
    l.kind = Light::Kind::Directional;
  }
  MeshRenderer& box(const char* name, Vec3 at, Vec3 size, Color color) {
    SceneObject& o = world_.createObject(name);
    o.transform().setPosition(at);
    auto& r = o.addComponent<MeshRenderer>();
    r.size = size;
    r.setMaterial(makeMaterial(name, color));
    return r;
  }
  static bool reddish(const std::uint8_t* p) { return p[0] > 90 && p[0] > 2 * p[1] && p[0] > 2 * p[2]; }
  static bool greenish(const std::uint8_t* p) { return p[1] > 60 && p[1] > 2 * p[0] && p[1] > 2 * p[2]; }

  World world_;
  std::unique_ptr<FrameProbe> probe_;
  Camera* camera_ = nullptr;
};

TEST_F(RendererLookTest, ABodysPartsDrawOnTheirBonesAndAHiddenBoneLeavesAGap) {
  cameraAndSun();
  // A red torso on bone 0 and a green head on bone 1, lifted by its pose.
  auto model = std::make_shared<RigidModel>();
  model->boneCount = 2;
  model->parts = {{0, ShapeMeshes::box(), glm::scale(glm::translate(glm::mat4(1), Vec3(0, 1.1f, 0)), Vec3(0.5f, 0.7f, 0.3f)), 0},
                  {1, ShapeMeshes::sphere(), glm::scale(glm::mat4(1), Vec3(0.3f)), 1}};
  SceneObject& zombie = world_.createObject("Zombie");
  zombie.transform().setPosition({0, 0, 3});
  auto& body = zombie.addComponent<SkinnedMeshRenderer>();
  body.model = model;
  body.materials = {makeMaterial("Shirt", {0.8f, 0.1f, 0.1f, 1}), makeMaterial("Skin", {0.2f, 0.8f, 0.2f, 1})};
  body.bonePose = {glm::mat4(1), glm::translate(glm::mat4(1), Vec3(0, 1.65f, 0))};

  const RgbaImage image = probe_->capture(2);
  const Rect torso{0.47f, 0.58f, 0.06f, 0.1f}, head{0.48f, 0.46f, 0.04f, 0.04f};
  EXPECT_GT(regionShare(image, torso, reddish), 0.8f);
  EXPECT_GT(regionShare(image, head, greenish), 0.8f);
  EXPECT_LE(probe_->session().renderer().stats().drawCalls, 2);

  body.hiddenBones = 1u << 1;
  const RgbaImage headless = probe_->capture();
  EXPECT_LT(regionShare(headless, head, greenish), 0.05f);
  EXPECT_GT(regionShare(headless, torso, reddish), 0.8f);
}

TEST_F(RendererLookTest, AFirstPersonGunShowsThroughTheWallItIsPushedInto) {
  cameraAndSun();
  camera_->nearClip = 0.05f;
  box("Wall", {0, 1.6f, 0.4f}, {4, 4, 0.1f}, {0.4f, 0.4f, 0.4f, 1});
  // The gun is pushed wholly past the wall's face; drawn first-person, it shows.
  MeshRenderer& gun = box("Gun", {0, 1.55f, 0.75f}, {0.1f, 0.1f, 0.5f}, {0.9f, 0.1f, 0.1f, 1});
  gun.firstPerson = true;
  const RgbaImage image = probe_->capture(2);
  EXPECT_GT(regionShare(image, {0.47f, 0.52f, 0.06f, 0.06f}, reddish), 0.6f);
  gun.firstPerson = false;
  const RgbaImage hidden = probe_->capture();
  EXPECT_LT(regionShare(hidden, {0.47f, 0.52f, 0.06f, 0.06f}, reddish), 0.05f);
}

}  // namespace
}  // namespace rw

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
#include "platform/render/Environment.h"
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

// A low sun from the right (+X): the floor left of the box lies in its
// shadow, the floor as far to its right does not.
TEST_F(RendererLookTest, AShadowDarkensTheFloorBehindABoxOnTheSideAwayFromTheLight) {
  SceneObject& eyes = world_.createObject("MainCamera");
  eyes.setTag("MainCamera");
  eyes.transform().setPosition({0, 5, -6});
  eyes.transform().setForward(Vec3(0, 0, 4) - Vec3(0, 5, -6));
  eyes.addComponent<Camera>();
  auto& look = world_.createObject("Look").addComponent<Environment>();
  look.sunDirection = {1, 0.45f, 0};
  look.fogDensity = 0;
  box("Floor", {0, -0.5f, 4}, {30, 1, 30}, {0.5f, 0.5f, 0.5f, 1});
  box("Box", {0, 0.75f, 4}, {1.5f, 1.5f, 1.5f}, {0.5f, 0.5f, 0.5f, 1});

  const RgbaImage image = probe_->capture(2);
  // The floor just left and right of the box, seen from above and behind.
  const Rect leftOfBox{0.36f, 0.49f, 0.05f, 0.03f}, rightOfBox{0.58f, 0.49f, 0.05f, 0.03f};
  const RegionLook left = measureRegion(image, leftOfBox);
  const RegionLook right = measureRegion(image, rightOfBox);
  EXPECT_LT(left.luminance, right.luminance * 0.6f) << left.luminance << " vs " << right.luminance;
  EXPECT_GE(probe_->session().renderer().stats().shadowMaps, 1);

  // With shadows off, both sides are lit alike.
  probe_->session().renderer().setShadows(false);
  const RgbaImage flat = probe_->capture();
  EXPECT_NEAR(measureRegion(flat, leftOfBox).luminance, measureRegion(flat, rightOfBox).luminance, 0.03f);
}

// A spot light that casts shadows: a post between it and the floor leaves a
// dark stripe in its pool of light.
TEST_F(RendererLookTest, AShadowedSpotLightLeavesTheShapeOfWhatStandsInItsLight) {
  cameraAndSun();
  world_.find("Sun")->getComponent<Light>()->intensity = 0;
  camera_->transform().setPosition({0, 6, -3});
  camera_->transform().setForward(Vec3(0, 0, 3) - Vec3(0, 6, -3));
  box("Floor", {0, -0.5f, 3}, {20, 1, 20}, {0.6f, 0.6f, 0.6f, 1});
  box("Post", {0, 1.5f, 3}, {0.3f, 3, 0.3f}, {0.6f, 0.6f, 0.6f, 1});
  SceneObject& lamp = world_.createObject("Lamp");
  lamp.transform().setPosition({-3, 4, 3});
  lamp.transform().setForward(Vec3(3, -4, 0));
  auto& spot = lamp.addComponent<Light>();
  spot.kind = Light::Kind::Spot;
  spot.range = 14;
  spot.spotAngle = 90;
  spot.intensity = 3;
  spot.shadows = true;

  const RgbaImage image = probe_->capture(2);
  // Behind the post (from the lamp) the floor is darker than beside it.
  const RegionLook behind = measureRegion(image, {0.62f, 0.495f, 0.04f, 0.02f});
  const RegionLook beside = measureRegion(image, {0.62f, 0.4f, 0.04f, 0.02f});
  EXPECT_LT(behind.luminance, beside.luminance * 0.6f) << behind.luminance << " vs " << beside.luminance;
}

// A dark room: a grey wall ahead, lit only by what a test adds.
class EffectsLookTest : public RendererLookTest {
 protected:
  void SetUp() override {
    RendererLookTest::SetUp();
    if (!probe_) return;
    cameraAndSun();
    world_.find("Sun")->getComponent<Light>()->intensity = 0.05f;
    box("Wall", {0, 1.6f, 6}, {12, 6, 0.5f}, {0.5f, 0.5f, 0.5f, 1});
  }
  static float brightness(const RgbaImage& image, const Rect& r) { return measureRegion(image, r).luminance; }
};

TEST_F(EffectsLookTest, AMuzzleFlashBrightensTheWallBesideItForAMoment) {
  const Rect wall{0.4f, 0.4f, 0.2f, 0.2f};
  const float before = brightness(probe_->capture(2), wall);
  flashLight(world_, {0.2f, 1.5f, 4.5f}, {1, 0.8f, 0.5f, 1}, 6, 6, 0.1f);
  const float lit = brightness(probe_->capture(), wall);
  EXPECT_GT(lit, before + 0.15f) << before << " -> " << lit;
  const float after = brightness(probe_->capture(12), wall);
  EXPECT_NEAR(after, before, 0.02f) << "the flash is over";
}

TEST_F(EffectsLookTest, AnAdditiveBeamCrossesTheScreenAndATracerRunsTowardsTheCrosshair) {
  SceneObject& o = world_.createObject("Beam");
  auto& beam = o.addComponent<LineRenderer>();
  beam.setPositionCount(2);
  beam.setPosition(0, {-6, 1.0f, 4});
  beam.setPosition(1, {6, 1.0f, 4});
  beam.startWidth = beam.endWidth = 0.12f;
  beam.glow = 3;
  beam.setMaterial(makeMaterial("Beam", {0.3f, 0.7f, 1, 1}));
  beam.material()->blend = MaterialData::Blend::Additive;
  const RgbaImage image = probe_->capture(2);
  // The beam's row is bright from one edge of the screen to the other.
  int lit = 0;
  for (int i = 0; i < 20; ++i) lit += brightness(image, {0.025f + 0.05f * float(i), 0.64f, 0.02f, 0.03f}) > 0.35f;
  EXPECT_EQ(lit, 20);

  o.setActive(false);
  fireTracer(world_, {0.3f, 1.4f, 0.5f}, {0, 1.6f, 5.7f}, {1, 0.85f, 0.5f, 1}, 0.05f, 0.2f);
  const RgbaImage streak = probe_->capture(5);
  EXPECT_GT(brightness(streak, {0.48f, 0.46f, 0.06f, 0.1f}), brightness(streak, {0.3f, 0.46f, 0.06f, 0.1f}) + 0.1f);
}

TEST_F(EffectsLookTest, FireParticlesAddLightAndADecalMarksTheWall) {
  SceneObject& fireObject = world_.createObject("Fire");
  fireObject.transform().setPosition({-1.5f, 1, 4});
  auto& fire = fireObject.addComponent<ParticleEffect>();
  fire.loop = true;
  fire.rate = 60;
  fire.startColor = {1, 0.45f, 0.1f, 0.25f};
  fire.additive = true;
  fire.startSize = 0.5f;
  SceneObject& mark = world_.createObject("Stain");
  mark.transform().setPosition({1.5f, 1.6f, 5.74f});
  mark.transform().setRotation(math::angleAxis(-90, math::kRight));  // up is -Z: facing the camera
  auto& decal = mark.addComponent<Decal>();
  decal.size = {1, 1};
  decal.setMaterial(makeMaterial("Blood", {0.5f, 0.02f, 0.02f, 0.9f}));
  world_.find("Sun")->getComponent<Light>()->intensity = 1;
  const RgbaImage image = probe_->capture(30);
  const RegionLook fireLook = measureRegion(image, {0.3f, 0.5f, 0.08f, 0.1f});
  const RegionLook stain = measureRegion(image, {0.64f, 0.46f, 0.04f, 0.06f});
  const RegionLook bare = measureRegion(image, {0.75f, 0.46f, 0.04f, 0.06f});
  // The fire adds warm light to the wall behind it: far more red than blue.
  const Vec3 added = fireLook.mean - bare.mean;
  EXPECT_GT(added.r, 0.12f);
  EXPECT_GT(added.r, added.b * 2);
  EXPECT_GT(stain.mean.r, stain.mean.g * 2) << "red on the wall";
  EXPECT_LT(stain.luminance, bare.luminance);
}

TEST_F(RendererLookTest, FogHidesAFarBoxThatANearOneDoesNot) {
  cameraAndSun();
  auto& look = world_.createObject("Look").addComponent<Environment>();
  look.fogDensity = 0.03f;
  look.clouds = 0;
  box("Near", {-1.5f, 1.6f, 8}, {1.5f, 1.5f, 1.5f}, {0.1f, 0.1f, 0.1f, 1});
  box("Far", {1.5f, 1.6f, 150}, {25, 25, 25}, {0.1f, 0.1f, 0.1f, 1});
  const RgbaImage image = probe_->capture(2);
  const RegionLook near = measureRegion(image, {0.37f, 0.45f, 0.05f, 0.06f});
  const RegionLook far = measureRegion(image, {0.6f, 0.47f, 0.04f, 0.06f});
  const RegionLook sky = measureRegion(image, {0.6f, 0.25f, 0.04f, 0.04f});
  EXPECT_LT(near.luminance, sky.luminance - 0.2f) << "the near box stands out";
  EXPECT_NEAR(far.luminance, sky.luminance, 0.08f) << "the far one is lost in the fog";
}

TEST_F(RendererLookTest, ADissolvingBodyLosesPixelsAndGlowsAtItsEdge) {
  cameraAndSun();
  MeshRenderer& body = box("Body", {0, 1.6f, 3}, {1, 1, 1}, {0.2f, 0.5f, 0.2f, 1});
  const Rect r{0.4f, 0.3f, 0.2f, 0.4f};
  auto greenShare = [&](const RgbaImage& image) { return regionShare(image, r, greenish); };
  const float whole = greenShare(probe_->capture(2));
  body.instanceMaterial()->setFloat("_Progress", 1);
  EXPECT_NEAR(greenShare(probe_->capture()), whole, 0.01f);
  body.material()->setFloat("_Progress", 0.5f);
  const RgbaImage half = probe_->capture();
  EXPECT_LT(greenShare(half), whole * 0.8f);
  EXPECT_GT(regionShare(half, r, [](const std::uint8_t* p) { return p[0] > 200 && p[1] > 80; }), 0.005f) << "a hot edge";
  body.material()->setFloat("_Progress", 0);
  EXPECT_LT(greenShare(probe_->capture()), whole * 0.05f);
}

}  // namespace
}  // namespace rw

// How a frame is lit, worked out headless: which light is the sun, which
// local lights light the frame and which of them get shadow maps, and where
// the sun's shadow map looks.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/World.h"
#include "platform/render/Environment.h"
#include "platform/render/FrameLook.h"
#include "platform/render/RenderScene.h"
#include "platform/render/Renderers.h"
#include "platform/render/ShadowViews.h"

namespace rw {
namespace {

Light& light(World& world, const char* name, Light::Kind kind, Vec3 at, float intensity = 1) {
  SceneObject& o = world.createObject(name);
  o.transform().setPosition(at);
  auto& l = o.addComponent<Light>();
  l.kind = kind;
  l.intensity = intensity;
  return l;
}

TEST(FrameLook, WithoutALookTheStrongestDirectionalLightIsTheSunAndFogRunsToTheBackground) {
  World world;
  Camera& camera = world.createObject("Eyes").addComponent<Camera>();
  camera.background = {0.2f, 0.3f, 0.4f, 1};
  light(world, "Dim", Light::Kind::Directional, {}, 0.3f);
  Light& bright = light(world, "Bright", Light::Kind::Directional, {}, 0.9f);
  bright.transform().setEulerAngles({90, 0, 0});  // shining straight down
  const FrameLook look = FrameLook::of(RenderScene::of(world), camera, Vec3(0), 0);
  EXPECT_TRUE(look.hasSun);
  EXPECT_NEAR(look.sunDirection.y, 1, 1e-4f) << "towards the sun: up";
  EXPECT_FALSE(look.sky);
  EXPECT_NEAR(look.background.z, srgbToLinear(0.4f), 1e-5f);
  // The background goes in as the light the film curve turns back into it.
  const Vec3 before = FrameLook::beforeToneMap(look.background, 1.3f);
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(FrameLook::toneMap(before[c] * 1.3f), look.background[c], 1e-4f);
}

TEST(FrameLook, ALooksSunReplacesTheDirectionalLightsAndItsColoursAreLinear) {
  World world;
  Camera& camera = world.createObject("Eyes").addComponent<Camera>();
  light(world, "OldSun", Light::Kind::Directional, {}, 5);
  auto& env = world.createObject("Look").addComponent<Environment>();
  env.sunDirection = {0, 2, 0};
  env.sunColor = {0.5f, 0.5f, 0.5f, 1};
  env.sunIntensity = 2;
  const FrameLook look = FrameLook::of(RenderScene::of(world), camera, Vec3(0), 0);
  EXPECT_TRUE(look.sky);
  EXPECT_NEAR(glm::length(look.sunDirection), 1, 1e-5f);
  EXPECT_NEAR(look.sunColor.x, srgbToLinear(0.5f) * 2, 1e-5f);
  // The one enabled last is the look; disabling it brings back the earlier.
  auto& night = world.createObject("Night").addComponent<Environment>();
  night.applyTimeOfDay(1);
  EXPECT_TRUE(FrameLook::of(RenderScene::of(world), camera, Vec3(0), 0).moon);
  night.setEnabled(false);
  EXPECT_FALSE(FrameLook::of(RenderScene::of(world), camera, Vec3(0), 0).moon);
}

TEST(FrameLook, TheNearestLightsLightTheFrameAndTheNearestShadowedSpotsGetTheMaps) {
  World world;
  Camera& camera = world.createObject("Eyes").addComponent<Camera>();
  for (int i = 0; i < 12; ++i) {
    Light& l = light(world, "Spot", Light::Kind::Spot, {float(i) * 10, 0, 0});
    l.range = 5;
    l.shadows = i % 2 == 1;  // the spots at 10, 30, 50, ...
  }
  light(world, "Off", Light::Kind::Point, {0, 0, 1}, 0);
  const FrameLook look = FrameLook::of(RenderScene::of(world), camera, Vec3(0), 0);
  ASSERT_EQ(look.local.size(), std::size_t(FrameLook::kMaxLocal));
  EXPECT_NEAR(look.local[0].position.x, 0, 1e-5f);
  EXPECT_NEAR(look.local.back().position.x, 70, 1e-5f);
  std::vector<float> shadowed;
  for (const LocalLight& l : look.local)
    if (l.shadowMap >= 0) shadowed.push_back(l.position.x);
  EXPECT_EQ(shadowed, (std::vector<float>{10, 30}));
}

TEST(ShadowViews, TheSunsMapCoversTheNearViewAndMovesInWholeTexels) {
  const RenderView camera = RenderView::perspective({3, 1.7f, -2}, math::euler(10, 35, 0), 60, 16.0f / 9, 0.1f, 300);
  const Vec3 towardsSun = glm::normalize(Vec3(-0.4f, 0.7f, 0.3f));
  const int size = 2048;
  const ShadowView map = ShadowViews::sun(camera, 60, 16.0f / 9, 0.1f, 40, towardsSun, size);
  // Points of the view out to 40 units land inside the map, in front of its far plane.
  for (float d : {0.5f, 10.0f, 39.0f})
    for (Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(0, 0)}) {
      const float t = std::tan(glm::radians(30.0f));
      const Vec3 local(corner.x * t * 16 / 9 * d, corner.y * t * d, d);
      const Vec3 world = camera.eye + camera.rotation * local;
      const Vec4 p = map.toMap * Vec4(world, 1);
      EXPECT_GT(p.x, 0) << d;
      EXPECT_LT(p.x, 1) << d;
      EXPECT_GT(p.y, 0) << d;
      EXPECT_LT(p.y, 1) << d;
      EXPECT_GT(p.z, 0) << d;
      EXPECT_LT(p.z, 1) << d;
    }
  // A step of the player moves a fixed point on the map by whole texels.
  RenderView moved = camera;
  moved.eye += Vec3(0.013f, 0, 0.021f);
  const ShadowView after = ShadowViews::sun(moved, 60, 16.0f / 9, 0.1f, 40, towardsSun, size);
  const Vec4 a = map.toMap * Vec4(1, 0, 5, 1), b = after.toMap * Vec4(1, 0, 5, 1);
  for (float shift : {(a.x - b.x) * size, (a.y - b.y) * size}) EXPECT_NEAR(shift, std::round(shift), 1e-2f);
}

}  // namespace
}  // namespace rw

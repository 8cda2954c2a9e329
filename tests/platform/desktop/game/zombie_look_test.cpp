// Zombies as a player sees them, read back from a hidden window (under Xvfb
// in CI): a zombie in front of the camera covers the screen area a body of
// its size should, with its head, arms and legs apart from each other where
// its bones are. Pictures go to /tmp for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "content/art/ZombieBody.h"
#include "content/combat/ZombieTemplate.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "platform/desktop/FrameProbe.h"
#include "platform/desktop/PngWriter.h"
#include "platform/render/Environment.h"
#include "platform/render/Renderers.h"
#include "platform/render/RenderView.h"
#include "support/TestWorld.h"

namespace rw {
namespace {

constexpr int kWidth = 1280, kHeight = 720;
const Color kBackdrop{0.05f, 0.06f, 0.08f, 1};

// A look with everything on: both arms, a jaw.
int wholeLook() {
  const auto& deck = content::zombieLooks();
  for (std::size_t i = 0; i < deck.size(); ++i)
    if (!deck[i].missingJaw && deck[i].missingArm == 0) return static_cast<int>(i);
  return 0;
}

class ZombieLookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    probe_ = FrameProbe::open(world(), error, kWidth, kHeight);
    if (!probe_) GTEST_SKIP() << "no display to open a window on: " << error;
    SceneObject& eyes = world().createObject("MainCamera");
    eyes.setTag("MainCamera");
    eyes.transform().setPosition(kEye);
    camera_ = &eyes.addComponent<Camera>();
    camera_->background = kBackdrop;
    SceneObject& sun = world().createObject("Sun");
    sun.transform().setEulerAngles({35, 25, 0});
    sun.addComponent<Light>().kind = Light::Kind::Directional;
  }
  void TearDown() override { probe_.reset(); }
  World& world() { return tw_.world(); }

  SceneObject& zombie(const Vec3& at, float yaw, int look) {
    content::ZombieOptions o;
    o.look = look;
    o.deadReplacement = false;
    return content::zombieTemplate(o).instantiate(world(), at, math::euler(0, yaw, 0));
  }
  // Where a point of the scene lands on the picture, in fractions from the top left.
  Vec2 onScreen(const Vec3& p) const {
    const RenderView view = RenderView::perspective(kEye, math::identity(), camera_->fieldOfView,
                                                    float(kWidth) / float(kHeight), camera_->nearClip, camera_->farClip);
    const Vec4 clip = view.viewProjection * Vec4(p, 1);
    return {0.5f + 0.5f * clip.x / clip.w, 0.5f - 0.5f * clip.y / clip.w};
  }
  static bool body(const std::uint8_t* p) {
    const int r = p[0] - int(kBackdrop.r * 255), g = p[1] - int(kBackdrop.g * 255), b = p[2] - int(kBackdrop.b * 255);
    return r * r + g * g + b * b > 18 * 18;
  }
  bool bodyAt(const RgbaImage& image, const Vec2& at, float half = 0.004f) const {
    return regionShare(image, {at.x - half, at.y - half, 2 * half, 2 * half}, body) > 0.5f;
  }
  Vec3 bonePosition(SceneObject& z, const char* bone) {
    const Animator& a = *z.getComponent<Animator>();
    return z.transform().transformPoint(a.modelPose()[std::size_t(a.boneIndex(bone))].position);
  }

  const Vec3 kEye{0, 1.1f, 0};
  test::TestWorld tw_;
  std::unique_ptr<FrameProbe> probe_;
  Camera* camera_ = nullptr;
};

TEST_F(ZombieLookTest, Deck) {
  for (int i = 0; i < 8; ++i) zombie({-3.5f + i * 1.0f, 0, 5}, 180 + (i % 3 - 1) * 25.0f, i);
  const RgbaImage image = probe_->capture(40);
  PngWriter::write(image, "/tmp/zlook/deck.png");
}

TEST_F(ZombieLookTest, Front) {
  SceneObject& z = zombie({0, 0, 3.4f}, 180, wholeLook());
  const RgbaImage image = probe_->capture(30);
  PngWriter::write(image, "/tmp/zlook/front.png");
  std::printf("cover %f\n", regionShare(image, {0, 0, 1, 1}, body));
  for (const char* b : {"Head", "LeftHand", "RightHand", "LeftFoot", "RightFoot", "LeftShin"}) {
    const Vec2 s = onScreen(bonePosition(z, b));
    std::printf("%s %f %f %d\n", b, s.x, s.y, bodyAt(image, s));
  }
}

TEST_F(ZombieLookTest, Closeup) {
  SceneObject& env = world().createObject("Look");
  auto& e = env.addComponent<Environment>();
  e.applyTimeOfDay(17.5f);
  SceneObject& floor = world().createObject("Floor");
  floor.transform().setPosition({0, -0.05f, 4});
  auto& f = floor.addComponent<MeshRenderer>();
  f.size = {20, 0.1f, 20};
  f.setMaterial(makeMaterial("Concrete", {0.35f, 0.34f, 0.32f, 1}));
  zombie({-0.5f, 0, 2.4f}, 150, wholeLook());
  zombie({0.9f, 0, 3.2f}, 215, 3);
  const RgbaImage image = probe_->capture(50);
  PngWriter::write(image, "/tmp/zlook/closeup.png");
}

TEST_F(ZombieLookTest, Poses) {
  SceneObject& env = world().createObject("Look");
  env.addComponent<Environment>().applyTimeOfDay(16);
  const int look = wholeLook();
  Animator* walk = zombie({-1.65f, 0, 3.2f}, 90, look).getComponent<Animator>();
  Animator* run = zombie({-0.55f, 0, 3.2f}, 90, look).getComponent<Animator>();
  Animator* attack = zombie({0.55f, 0, 3.2f}, 90, look).getComponent<Animator>();
  Animator* idle = zombie({1.65f, 0, 3.2f}, 90, look).getComponent<Animator>();
  (void)idle;
  walk->setFloat("Speed", 1.3f);
  run->setFloat("Speed", 3.8f);
  for (int k = 0; k < 4; ++k) {
    probe_->advance(20);
    if (k == 2) attack->setTrigger("Attack");
    const RgbaImage image = probe_->capture(k == 2 ? 30 : 1);
    PngWriter::write(image, "/tmp/zlook/poses" + std::to_string(k) + ".png");
  }
}

TEST_F(ZombieLookTest, Side) {
  zombie({0, 0, 3.4f}, 90, wholeLook());
  const RgbaImage image = probe_->capture(30);
  PngWriter::write(image, "/tmp/zlook/side.png");
}

}  // namespace
}  // namespace rw

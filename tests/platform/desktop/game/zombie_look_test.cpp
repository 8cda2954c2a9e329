// Zombies as a player sees them, read back from a hidden window (under Xvfb
// in CI): a zombie in front of the camera covers the part of the screen a
// body of its height should, its head, arms and legs stand apart where its
// bones are, and a corpse lies low on the floor, its limbs within their
// joints' limits. Pictures go to /tmp for a look.
#include <gtest/gtest.h>

#include <algorithm>

#include "combat/CharacterDamage.h"
#include "content/art/ZombieBody.h"
#include "content/art/ZombieRig.h"
#include "content/combat/ZombieTemplate.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "platform/desktop/FrameProbe.h"
#include "platform/desktop/PngWriter.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/RenderView.h"
#include "platform/render/Renderers.h"
#include "support/TestWorld.h"

namespace rw {
namespace {

constexpr int kWidth = 960, kHeight = 540;
const Color kBackdrop{0.05f, 0.06f, 0.08f, 1};

// The first look of the deck with everything on: both arms and the jaw.
int wholeLook() {
  const auto& deck = content::zombieLooks();
  for (std::size_t i = 0; i < deck.size(); ++i)
    if (!deck[i].missingJaw && deck[i].missingArm == 0) return static_cast<int>(i);
  return 0;
}

bool body(const std::uint8_t* p) {
  const int r = p[0] - int(kBackdrop.r * 255), g = p[1] - int(kBackdrop.g * 255), b = p[2] - int(kBackdrop.b * 255);
  return r * r + g * g + b * b > 18 * 18;
}

// The box round every pixel that is not the backdrop, in fractions of the picture.
Rect bodyBounds(const RgbaImage& image) {
  int x0 = image.width, y0 = image.height, x1 = -1, y1 = -1;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (body(image.pixels.data() + (std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 4)) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  if (x1 < 0) return {};
  return {float(x0) / float(image.width), float(y0) / float(image.height), float(x1 - x0 + 1) / float(image.width),
          float(y1 - y0 + 1) / float(image.height)};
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
    // A floor to stand and fall on that is not drawn, so everything drawn is the zombie.
    SceneObject& floor = world().createObject("Floor");
    floor.transform().setPosition({0, -0.5f, 0});
    floor.addComponent<BoxCollider>().setSize({40, 1, 40});
  }
  void TearDown() override { probe_.reset(); }
  World& world() { return tw_.world(); }

  SceneObject& zombie(const Vec3& at, float yaw, bool dissolves = true) {
    content::ZombieOptions o;
    o.look = wholeLook();
    o.deadReplacement = !dissolves;
    SceneObject& z = content::zombieTemplate(o).instantiate(world(), at, math::euler(0, yaw, 0));
    z.transform().find("HealthBar")->sceneObject().setActive(false);
    return z;
  }
  // Where a point of the scene lands in the picture, in fractions from the top left.
  Vec2 onScreen(const Vec3& p) const {
    const RenderView view = RenderView::perspective(kEye, math::identity(), camera_->fieldOfView,
                                                    float(kWidth) / float(kHeight), camera_->nearClip, camera_->farClip);
    const Vec4 clip = view.viewProjection * Vec4(p, 1);
    return {0.5f + 0.5f * clip.x / clip.w, 0.5f - 0.5f * clip.y / clip.w};
  }
  // Is the body drawn at this point of the scene (a few pixels round it)?
  bool drawnAt(const RgbaImage& image, const Vec3& p) const {
    const Vec2 at = onScreen(p);
    const float half = 2.5f / float(kHeight);
    return regionShare(image, {at.x - half, at.y - half, 2 * half, 2 * half}, body) > 0.5f;
  }
  static Vec3 bone(SceneObject& z, const char* name) {
    const Animator& a = *z.getComponent<Animator>();
    return z.transform().transformPoint(a.modelPose()[std::size_t(a.boneIndex(name))].position);
  }

  const Vec3 kEye{0, 1.2f, 0};
  test::TestWorld tw_;
  std::unique_ptr<FrameProbe> probe_;
  Camera* camera_ = nullptr;
};

// Standing 3.4 m away, facing the camera: from the crown to the soles it
// fills the height its bones say, about a fortieth of the picture's area,
// the head apart above the shoulders and the legs apart below the hips.
TEST_F(ZombieLookTest, AZombieInFrontOfTheCameraCoversABodysShareOfTheScreen) {
  SceneObject& z = zombie({0, 0, 3.4f}, 180);
  const RgbaImage image = probe_->capture(30);
  PngWriter::write(image, "/tmp/rotwave-zombie-front.png");

  const float share = regionShare(image, {0, 0, 1, 1}, body);
  EXPECT_GT(share, 0.012f);
  EXPECT_LT(share, 0.035f);
  const Rect box = bodyBounds(image);
  const float crown = onScreen(bone(z, content::bones::kHead) + Vec3(0, 0.26f, 0)).y;
  const float soles = onScreen(z.transform().position()).y;
  EXPECT_NEAR(box.y, crown, 0.03f) << "the head's top";
  EXPECT_NEAR(box.y + box.height, soles, 0.03f) << "the feet on the floor";
  EXPECT_NEAR(box.x + box.width / 2, 0.5f, 0.03f) << "straight ahead";

  const Vec3 head = bone(z, content::bones::kHead) + Vec3(0, 0.12f, 0);
  EXPECT_TRUE(drawnAt(image, head));
  EXPECT_FALSE(drawnAt(image, head + Vec3(0.2f, 0, 0))) << "beside the head, level with it, is open";
  EXPECT_FALSE(drawnAt(image, head - Vec3(0.2f, 0, 0)));
  const Vec3 leftKnee = bone(z, content::bones::kLeftShin), rightKnee = bone(z, content::bones::kRightShin);
  EXPECT_TRUE(drawnAt(image, leftKnee - Vec3(0, 0.1f, 0)));
  EXPECT_TRUE(drawnAt(image, rightKnee - Vec3(0, 0.1f, 0)));
  EXPECT_FALSE(drawnAt(image, (leftKnee + rightKnee) * 0.5f - Vec3(0, 0.1f, 0))) << "between the shins is open";
}

// Side on, at the moment its swing lands: both arms reach out in front of
// the body, clear of the chest, and the head is drawn where its bone is.
TEST_F(ZombieLookTest, AZombieSwingingSideOnShowsItsArmsApartFromItsBody) {
  SceneObject& z = zombie({0, 0, 3.0f}, 90);
  Animator& animator = *z.getComponent<Animator>();
  probe_->advance(10);
  animator.setTrigger("Attack");
  const RgbaImage image = probe_->capture(30);  // the swing's blow lands half a second in
  PngWriter::write(image, "/tmp/rotwave-zombie-swing.png");
  ASSERT_EQ(animator.state().action(), 0);

  const Vec3 hand = bone(z, content::bones::kRightHand), chest = bone(z, content::bones::kChest);
  EXPECT_GT(hand.x - chest.x, 0.35f) << "the hand reaches ahead";
  EXPECT_TRUE(drawnAt(image, hand));
  EXPECT_TRUE(drawnAt(image, bone(z, content::bones::kRightForearm)));
  const Vec3 below(hand.x - 0.08f, hand.y - 0.2f, hand.z);
  EXPECT_FALSE(drawnAt(image, below)) << "under the reaching arm is open";
  EXPECT_TRUE(drawnAt(image, bone(z, content::bones::kHead) + Vec3(0, 0.1f, 0)));
}

// Shot dead in front of the camera, two seconds later the corpse lies low:
// nothing of it drawn above knee height, and every joint within its limits
// (read from the physics).
TEST_F(ZombieLookTest, ACorpseLiesOnTheFloorWithItsLimbsInsideTheirLimits) {
  SceneObject& z = zombie({0, 0, 3.0f}, 180, false);
  probe_->advance(20);
  z.getComponent<CharacterDamage>()->ApplyDamage(500, Vec3(0, 0, 1), Vec3(0, 1.2f, 0), nullptr, true, false);
  SceneObject* corpse = world().find("ZombieRagdoll");
  ASSERT_NE(corpse, nullptr);
  const RgbaImage image = probe_->capture(120);
  PngWriter::write(image, "/tmp/rotwave-zombie-corpse.png");
  EXPECT_GT(regionShare(image, {0, 0, 1, 1}, body), 0.003f) << "the corpse is drawn";
  const float knee = onScreen(Vec3(0, 0.5f, 3.0f)).y;
  EXPECT_GT(bodyBounds(image).y, knee) << "nothing of it stands above knee height";
  for (const Joint* joint : corpse->getComponentsInChildren<Joint>())
    EXPECT_TRUE(joint->withinLimits(8)) << joint->sceneObject().name();
}

}  // namespace
}  // namespace rw

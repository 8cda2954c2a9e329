// The character controller's moves, played against two worlds: a small fake
// one made of boxes (exact shape maths, no Bullet) and the Bullet world
// through its adapter. Both must give the same walking.
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsCharacterCollision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ShapeGeometry.h"

namespace rw {
namespace {

struct Box {
  Vec3 centre;
  Vec3 halfExtents;
  Quat rotation{1, 0, 0, 0};
};

// Boxes only, tested with the same shape maths the physics queries use.
class BoxWorld final : public CharacterCollision {
 public:
  std::vector<Box> boxes;

  std::optional<CharacterHit> sweepSphere(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                                          std::uint32_t) const override {
    return nearest(origin, radius, direction, maxDistance);
  }
  std::optional<CharacterHit> raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                      std::uint32_t) const override {
    return nearest(origin, 0, direction, maxDistance);
  }

 private:
  std::optional<CharacterHit> nearest(const Vec3& origin, float radius, const Vec3& direction,
                                      float maxDistance) const {
    std::optional<CharacterHit> best;
    for (const Box& box : boxes) {
      const Quat toLocal = glm::conjugate(box.rotation);
      const Vec3 o = toLocal * (origin - box.centre);
      const Vec3 d = toLocal * direction;
      const BoxShape shape{box.halfExtents};
      std::optional<LocalHit> hit = radius > 0 ? ShapeGeometry::sphereCast(shape, radius, o, d, maxDistance)
                                               : ShapeGeometry::ray(shape, o, d, maxDistance);
      if (!hit || (best && best->distance <= hit->distance)) continue;
      const Vec3 normal = box.rotation * hit->normal;
      best = CharacterHit{hit->distance, origin + direction * hit->distance - normal * radius, normal};
    }
    return best;
  }
};

enum class Backend { Fake, Bullet };
const char* nameOf(Backend b) { return b == Backend::Fake ? "Fake" : "Bullet"; }
void PrintTo(Backend b, std::ostream* os) { *os << nameOf(b); }

class CharacterControllerTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    SceneObject& player = world.createObject("Player");
    controller = &player.addComponent<CharacterController>();
    controller->setCenter({0, 1, 0});  // feet at the object's position
    world.step(1.0 / 60.0);            // a frame time for the velocity
    box({0, -0.5f, 0}, {50, 0.5f, 50});  // the floor, its top at y = 0
  }

  void box(const Vec3& centre, const Vec3& halfExtents, const Quat& rotation = Quat(1, 0, 0, 0)) {
    fake.boxes.push_back({centre, halfExtents, rotation});
    ColliderDesc desc;
    desc.shape = BoxShape{halfExtents};
    desc.ownerPose = Pose{centre, rotation};
    physics.addCollider(desc);
    controller->setCollision(GetParam() == Backend::Fake ? static_cast<CharacterCollision*>(&fake) : &adapter);
  }
  // A ramp rising towards +x at `degrees`, its foot on the floor at x = footX.
  void ramp(float degrees, float footX) {
    const float a = glm::radians(degrees);
    const Vec3 tangent(std::cos(a), std::sin(a), 0);
    const Vec3 normal(-std::sin(a), std::cos(a), 0);
    box(Vec3(footX, 0, 0) + tangent * 5.0f - normal * 0.5f, {5, 0.5f, 5}, math::angleAxis(degrees, {0, 0, 1}));
  }

  Vec3 position() const { return controller->transform().position(); }
  void place(const Vec3& p) { controller->transform().setPosition(p); }
  // Walks `steps` moves of `perMove` with a little gravity, as a player does.
  void walk(const Vec3& perMove, int steps) {
    for (int i = 0; i < steps; ++i) controller->move(perMove + Vec3(0, -0.05f, 0));
  }
  void settle() {
    for (int i = 0; i < 30; ++i) controller->move({0, -0.1f, 0});
  }

  World world;
  BoxWorld fake;
  PhysicsWorld physics;
  PhysicsCharacterCollision adapter{physics};
  CharacterController* controller = nullptr;
};

TEST_P(CharacterControllerTest, FallsAndStandsASkinAboveTheFloor) {
  place({0, 1, 0});
  controller->move({0, -0.5f, 0});
  EXPECT_FALSE(controller->isGrounded());
  EXPECT_NEAR(controller->velocity().y, -0.5f * 60, 0.01f);
  settle();
  EXPECT_TRUE(controller->isGrounded());
  EXPECT_TRUE(controller->collisionFlags() & kCollidedBelow);
  EXPECT_NEAR(position().y, 0, 1e-3f);
  EXPECT_NEAR(controller->velocity().y, 0, 1e-3f);
  // Standing still with no vertical motion at all stays grounded.
  controller->move({0, 0, 0});
  EXPECT_TRUE(controller->isGrounded());
}

TEST_P(CharacterControllerTest, AWallStopsTheCapsuleAndItSlidesAlongIt) {
  box({2, 1, 0}, {0.5f, 1, 10});  // a wall whose face is at x = 1.5
  settle();
  walk({0.1f, 0, 0}, 40);
  EXPECT_NEAR(position().x, 1.5f - 0.5f - 0, 2e-3f);
  EXPECT_TRUE(controller->collisionFlags() & kCollidedSides);
  EXPECT_TRUE(controller->isGrounded());
  EXPECT_NEAR(controller->velocity().x, 0, 1e-3f);
  // At 45 degrees into it, the capsule keeps the part along the wall.
  const float z = position().z;
  walk({0.1f, 0, 0.1f}, 10);
  EXPECT_NEAR(position().z - z, 1.0f, 0.02f);
  EXPECT_LT(position().x, 1.0f);
}

TEST_P(CharacterControllerTest, ClimbsAStepButNotAHigherBox) {
  box({3, 0.125f, 0}, {1.5f, 0.125f, 10});  // a 0.25 step from x = 1.5
  settle();
  walk({0.05f, 0, 0}, 60);
  EXPECT_GT(position().x, 2.0f);
  EXPECT_NEAR(position().y, 0.25f + 0, 2e-3f);
  EXPECT_TRUE(controller->isGrounded());

  place({0, 0.1f, 5 + 20});  // beside a 0.6 box
  box({3, 0.3f, 25}, {1.5f, 0.3f, 2});
  settle();
  walk({0.05f, 0, 0}, 60);
  EXPECT_NEAR(position().x, 1.0f, 1e-3f);
  EXPECT_NEAR(position().y, 0, 2e-3f);
}

TEST_P(CharacterControllerTest, WalksUpGentleSlopesAndNotUpSteepOnes) {
  ramp(30, 1.5f);
  settle();
  walk({0.05f, 0, 0}, 80);
  EXPECT_GT(position().x, 3.0f);
  EXPECT_GT(position().y, (position().x - 1.5f) * std::tan(glm::radians(30.0f)) - 0.3f);
  EXPECT_TRUE(controller->isGrounded());

  place({0, 0.1f, 30});
  const float a = glm::radians(60.0f);
  box(Vec3(1.5f + 5 * std::cos(a) + 0.5f * std::sin(a), 5 * std::sin(a) - 0.5f * std::cos(a), 30), {5, 0.5f, 3},
      math::angleAxis(60, {0, 0, 1}));
  settle();
  walk({0.05f, 0, 0}, 80);
  EXPECT_LT(position().x, 1.5f);
  EXPECT_LT(position().y, 0.2f);
}

TEST_P(CharacterControllerTest, ACeilingStopsAJumpAndALowerCapsulePassesUnderABar) {
  box({0, 3, 0}, {2, 0.5f, 2});  // ceiling underside at y = 2.5
  settle();
  for (int i = 0; i < 10; ++i) controller->move({0, 0.1f, 0});
  EXPECT_TRUE(controller->collisionFlags() & kCollidedAbove);
  EXPECT_FALSE(controller->isGrounded());
  EXPECT_NEAR(position().y + 2, 2.5f - 0, 2e-3f);

  place({0, 0.1f, 20});
  box({3, 2.5f, 20}, {0.5f, 1, 3});  // a bar whose underside is at 1.5
  settle();
  walk({0.05f, 0, 0}, 80);
  EXPECT_NEAR(position().x, 2.0f, 1e-3f);
  controller->setHeight(1);
  controller->setCenter({0, 0.5f, 0});
  walk({0.05f, 0, 0}, 80);
  EXPECT_GT(position().x, 4.0f);
}

TEST_P(CharacterControllerTest, WalkingOffALedgeLeavesTheGround) {
  box({200, -0.5f, 0}, {1, 0.5f, 1});  // a block far off the floor, its top at y = 0
  place({200, 1, 0});
  settle();
  EXPECT_TRUE(controller->isGrounded());
  walk({0.1f, 0, 0}, 20);
  EXPECT_FALSE(controller->isGrounded());
  EXPECT_LT(position().y, -0.2f);
}

INSTANTIATE_TEST_SUITE_P(Worlds, CharacterControllerTest, ::testing::Values(Backend::Fake, Backend::Bullet),
                         [](const auto& c) { return std::string(nameOf(c.param)); });

}  // namespace
}  // namespace rw

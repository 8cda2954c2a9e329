/*
 * Drives PhysicsWorld directly, with no scene objects, and checks how bodies respond to forces,
 * explosions, changes of body type and the loss of a body. Each test makes its own world, mostly
 * with gravity off so that the push under test is the sole cause of motion, and compares
 * velocities with values worked out by hand. The closing test records a busy level twice and
 * requires both recordings to match exactly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "PhysicsTestScene.h"

namespace rw {
namespace {

using namespace physics_test;

constexpr float kStep = 0.02f;

// One push of 10 along x on a body of mass 2, with the speed expected right after the call and
// after one step.
struct ForceCase {
  const char* name;
  ForceMode mode;
  float velocityBeforeStep;  // along x, mass 2, push 10
  float velocityAfterStep;
};

TEST(PhysicsBodies, ForceModes) {
  // A force gives 10 / 2 * 0.02 = 0.1 and an acceleration 10 * 0.02 = 0.2, both in the next step.
  // An impulse gives 10 / 2 = 5 and a velocity change 10, both before any step.
  const ForceCase cases[] = {
      {"force acts over the step", ForceMode::Force, 0.0f, 10.0f / 2.0f * kStep},
      {"acceleration ignores mass", ForceMode::Acceleration, 0.0f, 10.0f * kStep},
      {"impulse at once", ForceMode::Impulse, 5.0f, 5.0f},
      {"velocity change at once", ForceMode::VelocityChange, 10.0f, 10.0f},
  };
  for (const ForceCase& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsWorld world;
    world.setGravity({0, 0, 0});
    auto ball = makeBody(world, BodyType::Dynamic, 1, {0, 0, 0}, SphereShape{0.5f});
    world.setMass(ball.body, 2.0f);
    world.addForce(ball.body, {10, 0, 0}, c.mode);
    // Read before stepping, which tells the modes that act at once from those that wait for the
    // step.
    EXPECT_NEAR(world.velocity(ball.body).x, c.velocityBeforeStep, 1e-5f);
    world.step(kStep);
    EXPECT_NEAR(world.velocity(ball.body).x, c.velocityAfterStep, 1e-5f);
    world.step(kStep);  // continuous forces last one step only
    EXPECT_NEAR(world.velocity(ball.body).x, c.velocityAfterStep, 1e-5f);
  }
}

TEST(PhysicsBodies, ForcesOffCentreSpinAndOnlyDynamicBodiesMove) {
  PhysicsWorld world;
  world.setGravity({0, 0, 0});
  auto crate = makeBody(world, BodyType::Dynamic, 1, {0, 0, 0}, BoxShape{{0.5f, 0.5f, 0.5f}});
  // The push along z at x = 0.5 gives a torque of -0.5 about y, so the test looks at the size of
  // the spin and not its sign. The offset takes nothing from the linear speed, which is still the
  // impulse over a mass of 1.
  world.addForceAtPosition(crate.body, {0, 0, 1}, {0.5f, 0, 0}, ForceMode::Impulse);
  EXPECT_GT(std::abs(world.angularVelocity(crate.body).y), 0.1f);
  EXPECT_NEAR(world.velocity(crate.body).z, 1.0f, 1e-5f);

  auto zombie = makeBody(world, BodyType::Kinematic, 2, {5, 0, 0}, CapsuleShape{0.4f, 1.8f});
  world.addForce(zombie.body, {100, 0, 0}, ForceMode::Impulse);
  world.setVelocity(zombie.body, {3, 0, 0});
  world.step(kStep);
  // Neither the impulse nor the set velocity may move a kinematic body, so the position is
  // compared exactly.
  EXPECT_EQ(world.pose(zombie.body).position, glm::vec3(5, 0, 0));
}

// One explosion against one sphere, with the speed and direction it should get.
struct ExplosionCase {
  const char* name;
  float centreToBody;  // from the explosion to the sphere's centre, along x
  float upwards;
  float expectedSpeed;
  float expectedRise;  // y / x of the push direction
};

TEST(PhysicsBodies, ExplosionFallsOffLinearlyToTheRadius) {
  // Force 10, radius 5, unit mass, as an impulse; the sphere's radius is
  // 0.5, so the distance that counts is centreToBody - 0.5.
  const ExplosionCase cases[] = {
      {"touching: full force", 0.5f, 0.0f, 10.0f, 0.0f},
      {"halfway", 3.0f, 0.0f, 5.0f, 0.0f},
      {"at the radius", 5.5f, 0.0f, 0.0f, 0.0f},
      {"beyond the radius", 8.0f, 0.0f, 0.0f, 0.0f},
      {"upwards modifier lowers the apparent centre", 3.0f, 1.0f, 5.0f, 1.0f / 3.0f},
  };
  // Halfway, the distance that counts is 3 - 0.5 = 2.5, which leaves 1 - 2.5 / 5 = 0.5 of the
  // force, a speed of 5. The upwards modifier of 1 drops the centre by 1 for the direction alone:
  // the push then points along (3, 1), rising 1/3, while the falloff still uses the real centre
  // and the speed stays 5.
  for (const ExplosionCase& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsWorld world;
    world.setGravity({0, 0, 0});
    auto ball = makeBody(world, BodyType::Dynamic, 1, {c.centreToBody, 0, 0}, SphereShape{0.5f});
    world.addExplosionForce(ball.body, 10.0f, {0, 0, 0}, 5.0f, c.upwards, ForceMode::Impulse);
    const glm::vec3 v = world.velocity(ball.body);
    EXPECT_NEAR(glm::length(v), c.expectedSpeed, 1e-4f);
    // Without a push both components are zero and their ratio would be NaN, so the direction is
    // checked just for cases that move.
    if (c.expectedSpeed > 0.0f) {
      EXPECT_GT(v.x, 0.0f);
      EXPECT_NEAR(v.y / v.x, c.expectedRise, 1e-4f);
    }
  }
}

TEST(PhysicsBodies, ExplosionWithoutRadiusPushesAtFullForce) {
  PhysicsWorld world;
  world.setGravity({0, 0, 0});
  auto ball = makeBody(world, BodyType::Dynamic, 1, {0, 0, 100}, SphereShape{0.5f});
  // A radius of zero means no falloff: even 100 units away the unit mass gets the full 4.
  world.addExplosionForce(ball.body, 4.0f, {0, 0, 0}, 0.0f, 0.0f, ForceMode::Impulse);
  EXPECT_NEAR(world.velocity(ball.body).z, 4.0f, 1e-4f);
}

TEST(PhysicsBodies, RagdollTurnsFromKinematicToDynamicAndFalls) {
  PhysicsWorld world;
  auto limb = makeBody(world, BodyType::Kinematic, 1, {0, 5, 0}, CapsuleShape{0.1f, 0.5f});
  // Gravity is left on in this world, so holding exactly 5.0 shows that a kinematic body ignores
  // it.
  for (int i = 0; i < 10; ++i) world.step(kStep);
  EXPECT_EQ(world.pose(limb.body).position.y, 5.0f);
  world.setBodyType(limb.body, BodyType::Dynamic);
  EXPECT_EQ(world.bodyType(limb.body), BodyType::Dynamic);
  // Ten steps are 0.2 seconds, in which ordinary gravity pulls the body down by about 0.2, well
  // past the 4.9 mark.
  for (int i = 0; i < 10; ++i) world.step(kStep);
  EXPECT_LT(world.pose(limb.body).position.y, 4.9f);
  world.setUseGravity(limb.body, false);
  // Switching gravity off doesn't remove the speed already gained, so it is cleared too, or the
  // limb would go on sinking.
  world.setVelocity(limb.body, {0, 0, 0});
  const float y = world.pose(limb.body).position.y;
  for (int i = 0; i < 10; ++i) world.step(kStep);
  EXPECT_NEAR(world.pose(limb.body).position.y, y, 1e-5f);
}

TEST(PhysicsBodies, DestroyingABodyLeavesItsCollidersAsStaticGeometry) {
  PhysicsWorld world;
  auto crate = makeBody(world, BodyType::Kinematic, 1, {3, 0, 0}, BoxShape{{0.5f, 0.5f, 0.5f}});
  // Only the body's handle dies. The collider keeps its handle and its place at x = 3, and the ray
  // still hits it but reports no body.
  world.destroyBody(crate.body);
  EXPECT_FALSE(world.isValid(crate.body));
  ASSERT_TRUE(world.isValid(crate.collider));
  EXPECT_FALSE(world.colliderBody(crate.collider));
  const auto hit = world.raycast({0, 0, 0}, {1, 0, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, crate.collider);
  EXPECT_FALSE(hit->body);
}

// A little level: falling crates, a shove, a crowd of kinematic zombies
// walking through a trigger. Everything observable goes into the record.
std::vector<float> runLevel() {
  PhysicsWorld world;
  std::vector<float> record;
  staticBox(world, 1, {0, -0.5f, 0}, {20, 0.5f, 20});
  staticBox(world, 2, {0, 1, 0}, {3, 1, 3}, 0, true);
  std::vector<BodyId> crates;
  for (int i = 0; i < 12; ++i) {
    // Columns, heights and depths vary so that the crates land on one another. Crate 7, for
    // example, starts at (-0.1, 5.9, 0.3).
    const glm::vec3 at(static_cast<float>(i % 3) * 0.9f - 1.0f, 1.0f + static_cast<float>(i) * 0.7f,
                       static_cast<float>(i % 2) * 0.3f);
    crates.push_back(makeBody(world, BodyType::Dynamic, 100 + i, at, BoxShape{{0.4f, 0.3f, 0.35f}}).body);
  }
  std::vector<BodyId> zombies;
  for (int i = 0; i < 8; ++i) {
    zombies.push_back(
        makeBody(world, BodyType::Kinematic, 200 + i, {-6.0f, 0.9f, static_cast<float>(i) - 4.0f}, CapsuleShape{0.4f, 1.8f})
            .body);
  }
  for (int stepIndex = 0; stepIndex < 150; ++stepIndex) {
    // The time at the end of the coming step, since that is when the kinematic target should be
    // reached. Over 150 steps it grows to 3 seconds, which takes the zombies from x = -6 to x = 6,
    // right through the trigger.
    const float t = static_cast<float>(stepIndex + 1) * kStep;
    for (std::size_t i = 0; i < zombies.size(); ++i) {
      world.moveKinematic(zombies[i], {-6.0f + t * 4.0f, 0.9f, static_cast<float>(i) - 4.0f},
                          glm::angleAxis(t, glm::vec3(0, 1, 0)));
    }
    if (stepIndex == 40) world.addExplosionForce(crates[3], 30.0f, {0, 0, 0}, 6.0f, 1.0f, ForceMode::Impulse);
    world.step(kStep);
    // Events are read after each step and before the next, and their order goes into the record,
    // so a changed order fails the test as surely as a changed value.
    for (const ContactEvent& event : world.contactEvents()) {
      record.push_back(static_cast<float>(event.type));
      record.push_back(static_cast<float>(event.ownerA));
      record.push_back(static_cast<float>(event.ownerB));
      for (const ContactPoint& point : event.contacts) {
        record.insert(record.end(), {point.point.x, point.point.y, point.point.z, point.separation});
      }
    }
  }
  for (const BodyId crate : crates) {
    const Pose pose = world.pose(crate);
    record.insert(record.end(), {pose.position.x, pose.position.y, pose.position.z, pose.rotation.w});
  }
  // Triggers are asked for explicitly so that the ray's hits include the trigger volume as well as
  // solid shapes.
  for (const RaycastHit& hit : world.raycastAll({-10, 0.5f, 0.1f}, {1, 0, 0}, 30.0f, kAllLayers, QueryTriggers::Collide)) {
    record.insert(record.end(), {hit.distance, static_cast<float>(hit.owner)});
  }
  return record;
}

TEST(PhysicsBodies, SameCallsGiveTheSameRun) {
  const std::vector<float> first = runLevel();
  const std::vector<float> second = runLevel();
  // Two empty records would also be equal, so this first makes sure that something was recorded.
  EXPECT_GT(first.size(), 100u);
  EXPECT_EQ(first, second);  // bit for bit
}

}  // namespace
}  // namespace rw

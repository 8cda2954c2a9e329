#include <gtest/gtest.h>

#include <string>

#include "PhysicsTestScene.h"

namespace rw {
namespace {

using namespace physics_test;

constexpr float kStep = 0.02f;

// One letter per event of a step, for readable sequences: E(nter), S(tay),
// X (exit) for triggers, C(ollision enter), L (collision left).
std::string letters(const std::vector<ContactEvent>& events) {
  std::string out;
  for (const ContactEvent& event : events) {
    switch (event.type) {
      case ContactEventType::TriggerEnter: out += 'E'; break;
      case ContactEventType::TriggerStay: out += 'S'; break;
      case ContactEventType::TriggerExit: out += 'X'; break;
      case ContactEventType::CollisionEnter: out += 'C'; break;
      case ContactEventType::CollisionExit: out += 'L'; break;
    }
  }
  return out;
}

// Steps and collects the letters of every step, squeezing repeats of the
// same step pattern ("S" many times reads "S*").
std::string run(PhysicsWorld& world, int steps, const std::function<void(int)>& beforeStep = {}) {
  std::string out;
  std::string last = "#";
  for (int i = 0; i < steps; ++i) {
    if (beforeStep) beforeStep(i);
    world.step(kStep);
    const std::string now = letters(world.contactEvents());
    if (now.empty()) {
      last = "#";
      continue;
    }
    if (now == last) {
      if (out.empty() || out.back() != '*') out += '*';
      continue;
    }
    out += now;
    last = now;
  }
  return out;
}

TEST(PhysicsContacts, TriggerEnterStayExitAsABodyPassesThrough) {
  PhysicsWorld world;
  staticBox(world, 100, {0, 0, 0}, {1, 1, 1}, 0, true);
  auto ball = makeBody(world, BodyType::Dynamic, 5, {-3, 0, 0}, SphereShape{0.25f}, 0, false, false);
  world.setVelocity(ball.body, {5, 0, 0});  // 0.1 per step: inside from x = -1.25 to 1.25
  int enterStep = -1;
  int exitStep = -1;
  int stays = 0;
  for (int i = 0; i < 60; ++i) {
    world.step(kStep);
    for (const ContactEvent& event : world.contactEvents()) {
      EXPECT_EQ(event.ownerA, 5u);
      EXPECT_EQ(event.ownerB, 100u);
      EXPECT_EQ(event.bodyA, ball.body);
      EXPECT_FALSE(event.bodyB);
      if (event.type == ContactEventType::TriggerEnter) enterStep = i;
      if (event.type == ContactEventType::TriggerStay) ++stays;
      if (event.type == ContactEventType::TriggerExit) exitStep = i;
    }
  }
  // Contacts are found at the start of a step, on the positions the last
  // step ended with: inside from the position after step 17 (x = -1.2).
  EXPECT_EQ(enterStep, 18);
  EXPECT_EQ(exitStep, 43);
  EXPECT_EQ(stays, exitStep - enterStep - 1);
  EXPECT_NEAR(world.velocity(ball.body).x, 5.0f, 1e-4f);  // a trigger never pushes
}

struct TriggerCase {
  const char* name;
  BodyType triggerType;  // Static: a trigger without a body
  BodyType visitorType;
  const char* expected;
};

TEST(PhysicsContacts, TriggersWorkForEveryMovingPair) {
  const TriggerCase cases[] = {
      {"static trigger, kinematic visitor", BodyType::Static, BodyType::Kinematic, "ES*X"},
      {"static trigger, dynamic visitor", BodyType::Static, BodyType::Dynamic, "ES*X"},
      {"kinematic trigger, kinematic visitor", BodyType::Kinematic, BodyType::Kinematic, "ES*X"},
      {"kinematic trigger, dynamic visitor", BodyType::Kinematic, BodyType::Dynamic, "ES*X"},
      {"static trigger, static visitor", BodyType::Static, BodyType::Static, ""},
  };
  for (const TriggerCase& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsWorld world;
    world.setGravity({0, 0, 0});
    if (c.triggerType == BodyType::Static) {
      staticBox(world, 100, {0, 0, 0}, {1, 1, 1}, 0, true);
    } else {
      makeBody(world, c.triggerType, 100, {0, 0, 0}, BoxShape{{1, 1, 1}}, 0, true);
    }
    auto visitor = makeBody(world, c.visitorType, 7, {-3, 0, 0}, CapsuleShape{0.3f, 1.8f});
    // Walk the visitor through the volume, one crowd step at a time.
    const std::string seen = run(world, 70, [&](int i) {
      const glm::vec3 to(-3.0f + 0.1f * static_cast<float>(i + 1), 0, 0);
      if (c.visitorType == BodyType::Dynamic) {
        world.setPose(visitor.body, Pose{to, glm::quat(1, 0, 0, 0)});
      } else {
        world.moveKinematic(visitor.body, to, glm::quat(1, 0, 0, 0));
      }
    });
    EXPECT_EQ(seen, c.expected);
  }
}

TEST(PhysicsContacts, KinematicMovePushesIntoTriggerAndPushesBodies) {
  PhysicsWorld world;
  world.setGravity({0, 0, 0});
  staticBox(world, 200, {2.5f, 0, 0}, {0.5f, 1, 1}, 0, true);
  auto zombie = makeBody(world, BodyType::Kinematic, 3, {0, 0, 0}, CapsuleShape{0.4f, 1.8f}, 13);
  auto crate = makeBody(world, BodyType::Dynamic, 4, {1, 0, 0}, BoxShape{{0.3f, 0.3f, 0.3f}});
  int enterStep = -1;
  for (int i = 0; i < 40; ++i) {
    const float x = static_cast<float>(i + 1) * kStep * 3.0f;  // 3 m/s along x
    world.moveKinematic(zombie.body, {x, 0, 0}, glm::quat(1, 0, 0, 0));
    world.step(kStep);
    if (i == 0) {
      EXPECT_NEAR(world.velocity(zombie.body).x, 3.0f, 1e-3f);
    }
    for (const ContactEvent& event : world.contactEvents()) {
      if (event.type == ContactEventType::TriggerEnter && event.ownerA == 3 && event.ownerB == 200) enterStep = i;
    }
  }
  // A kinematic body meets things where it was moved before the step: its
  // front (x + 0.4) passes the trigger's face (2) with the 27th move.
  EXPECT_EQ(enterStep, 26);
  EXPECT_GT(world.pose(crate.body).position.x, 2.0f);  // shoved ahead of the zombie
  EXPECT_GT(world.velocity(crate.body).x, 2.0f);
}

// A zombie standing still swings an arm (a shape of its kinematic body)
// into a trigger: the step after the swing meets it there, and while body
// and arm then hold still the trigger keeps hearing of it.
TEST(PhysicsContacts, AStillKinematicBodysShapeMovedIntoATriggerEntersAndStays) {
  PhysicsWorld world;
  world.setGravity({0, 0, 0});
  staticBox(world, 200, {1.5f, 1, 0}, {0.3f, 0.3f, 0.3f}, 0, true);
  auto zombie = makeBody(world, BodyType::Kinematic, 3, {0, 0, 0}, CapsuleShape{0.4f, 1.8f}, 13);
  ColliderDesc arm;
  arm.shape = BoxShape{{0.1f, 0.1f, 0.4f}};
  arm.owner = 3;
  arm.layer = 13;
  arm.body = zombie.body;
  arm.local.position = {0, 1, 0.6f};
  const ColliderId armId = world.addCollider(arm);
  std::string seen;
  for (int i = 0; i < 8; ++i) {
    if (i == 3) world.setLocalPose(armId, {{1.3f, 1, 0}, glm::quat(1, 0, 0, 0)});
    world.step(kStep);
    char mark = '.';
    for (const ContactEvent& event : world.contactEvents()) {
      if (event.type == ContactEventType::TriggerEnter) mark = 'E';
      if (event.type == ContactEventType::TriggerStay) mark = 'S';
    }
    seen += mark;
  }
  EXPECT_EQ(seen, "...ESSSS");
}

TEST(PhysicsContacts, CollisionEnterOnceWhileRestingThenExitWhenLifted) {
  PhysicsWorld world;
  staticBox(world, 1, {0, -0.5f, 0}, {10, 0.5f, 10});
  auto crate = makeBody(world, BodyType::Dynamic, 2, {0, 2, 0}, BoxShape{{0.5f, 0.5f, 0.5f}});
  std::vector<ContactEvent> enters;
  std::string seen;
  for (int i = 0; i < 300; ++i) {
    world.step(kStep);
    for (const ContactEvent& event : world.contactEvents()) {
      seen += letters({event});
      if (event.type == ContactEventType::CollisionEnter) enters.push_back(event);
    }
  }
  EXPECT_EQ(seen, "C");
  ASSERT_EQ(enters.size(), 1u);
  const ContactEvent& hit = enters[0];
  EXPECT_EQ(hit.ownerA, 1u);  // the ground, lower owner
  EXPECT_EQ(hit.ownerB, 2u);
  EXPECT_EQ(hit.bodyB, crate.body);
  ASSERT_FALSE(hit.contacts.empty());
  for (const ContactPoint& point : hit.contacts) {
    EXPECT_NEAR(point.point.y, 0.0f, 0.05f);
    EXPECT_NEAR(point.normal.y, -1.0f, 1e-3f);  // from the crate (B) towards the ground (A)
  }
  // Fell 1.5: about 5.4 m/s downwards, seen from the ground as upwards.
  EXPECT_NEAR(hit.relativeVelocity.y, 5.4f, 0.3f);
  EXPECT_NEAR(world.pose(crate.body).position.y, 0.5f, 0.05f);

  world.setPose(crate.body, Pose{{0, 5, 0}, glm::quat(1, 0, 0, 0)});
  world.step(kStep);
  EXPECT_EQ(letters(world.contactEvents()), "L");
}

TEST(PhysicsContacts, IgnoredPairsAndLayersFallThrough) {
  struct Case {
    const char* name;
    bool ignorePair;
    bool ignoreLayers;
  };
  for (const Case c : {Case{"pair", true, false}, Case{"layers", false, true}}) {
    SCOPED_TRACE(c.name);
    PhysicsWorld world;
    const ColliderId ground = staticBox(world, 1, {0, -0.5f, 0}, {10, 0.5f, 10});
    auto crate = makeBody(world, BodyType::Dynamic, 2, {0, 1, 0}, BoxShape{{0.5f, 0.5f, 0.5f}}, 9);
    if (c.ignorePair) world.ignoreCollision(ground, crate.collider);
    if (c.ignoreLayers) world.ignoreLayerCollision(0, 9);
    EXPECT_EQ(world.isCollisionIgnored(crate.collider, ground), c.ignorePair);
    EXPECT_EQ(world.layersCollide(9, 0), !c.ignoreLayers);
    EXPECT_EQ(run(world, 60), "");
    EXPECT_LT(world.pose(crate.body).position.y, -1.0f);
  }
}

TEST(PhysicsContacts, IgnoringAContactEndsItAndUnignoringBringsItBack) {
  PhysicsWorld world;
  world.setGravity({0, 0, 0});
  const ColliderId trigger = staticBox(world, 100, {0, 0, 0}, {1, 1, 1}, 0, true);
  auto ball = makeBody(world, BodyType::Dynamic, 5, {0, 0, 0}, SphereShape{0.25f});
  EXPECT_EQ(run(world, 3), "ES*");
  world.ignoreCollision(trigger, ball.collider);
  EXPECT_EQ(run(world, 3), "X");
  world.ignoreCollision(trigger, ball.collider, false);
  EXPECT_EQ(run(world, 3), "ES*");
  // Removing one side ends the contact silently.
  world.removeCollider(trigger);
  EXPECT_EQ(run(world, 3), "");
}

TEST(PhysicsContacts, EventsAreOrderedByOwnerPairs) {
  PhysicsWorld world;
  world.setGravity({0, 0, 0});
  staticBox(world, 50, {0, 0, 0}, {5, 1, 1}, 0, true);
  staticBox(world, 40, {0, 0, 3}, {5, 1, 1}, 0, true);
  // Created in an order unlike the owners'.
  for (std::uint64_t owner : {9u, 3u, 7u}) {
    makeBody(world, BodyType::Kinematic, owner, {static_cast<float>(owner) - 5.0f, 0, 1.5f},
             SphereShape{1.0f});
  }
  world.step(kStep);
  std::vector<std::pair<std::uint64_t, std::uint64_t>> pairs;
  for (const ContactEvent& event : world.contactEvents()) pairs.emplace_back(event.ownerA, event.ownerB);
  const std::vector<std::pair<std::uint64_t, std::uint64_t>> expected{{3, 40}, {3, 50}, {7, 40},
                                                                       {7, 50}, {9, 40}, {9, 50}};
  EXPECT_EQ(pairs, expected);
}

}  // namespace
}  // namespace rw

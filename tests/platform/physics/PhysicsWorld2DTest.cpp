/*
 * Checks the trigger events of PhysicsWorld2D as bodies meet a sensor, and how handles behave
 * after removal. Events belong to the latest step, so a test reads them after each step and
 * gathers them itself if it needs the whole run.
 */
#include <gtest/gtest.h>

#include "platform/physics/PhysicsWorld2D.h"

namespace rw {
namespace {

// Two coins fall side by side from the same height through a sensor 4 wide and 1 high. They enter
// and leave in the same steps, so only the ordering rule puts owner 11 before 12, although 12 is
// created first.
TEST(PhysicsWorld2D, SensorReportsEnterThenExitInOwnerOrder) {
  PhysicsWorld2D world;
  Body2DDesc ground;
  ground.type = BodyType::Static;
  ground.owner = 90;
  const Body2DId sensorBody = world.createBody(ground);
  Collider2DDesc sensor;
  sensor.shape = BoxShape2D{{2.0f, 0.5f}};
  sensor.body = sensorBody;
  sensor.owner = 90;
  sensor.isTrigger = true;
  const Collider2DId sensorId = world.addCollider(sensor);

  std::vector<Collider2DId> coins;
  for (std::uint64_t owner : {12u, 11u}) {  // created out of owner order
    Body2DDesc coin;
    coin.owner = owner;
    coin.position = {owner == 11u ? -1.0f : 1.0f, 2.0f};
    Collider2DDesc circle;
    circle.shape = CircleShape2D{0.25f};
    circle.body = world.createBody(coin);
    circle.owner = owner;
    coins.push_back(world.addCollider(circle));
  }

  std::vector<std::pair<Trigger2DEventType, std::uint64_t>> seen;
  for (int i = 0; i < 90; ++i) {
    world.step(0.02f);
    for (const Trigger2DEvent& event : world.triggerEvents()) {
      EXPECT_EQ(event.ownerB, 90u);
      EXPECT_EQ(event.colliderB, sensorId);
      seen.emplace_back(event.type, event.ownerA);
    }
  }
  const std::vector<std::pair<Trigger2DEventType, std::uint64_t>> expected{
      {Trigger2DEventType::Enter, 11}, {Trigger2DEventType::Enter, 12},
      {Trigger2DEventType::Exit, 11}, {Trigger2DEventType::Exit, 12}};
  EXPECT_EQ(seen, expected);
  // The sensor's underside is at y = -0.5 and a coin's radius is 0.25, so below -1 the coin is
  // completely through.
  EXPECT_LT(world.position(Body2DId{1, 1}).y, -1.0f);  // sensors do not hold bodies up
}

TEST(PhysicsWorld2D, RemovedCollidersEndSilentlyAndHandlesGoStale) {
  // Without gravity the ball stays inside the sensor, so an exit event could only come from
  // removing the sensor.
  PhysicsWorld2D world(glm::vec2(0.0f));
  Body2DDesc zone;
  zone.type = BodyType::Static;
  Collider2DDesc sensor;
  sensor.body = world.createBody(zone);
  sensor.isTrigger = true;
  sensor.owner = 1;
  const Collider2DId sensorId = world.addCollider(sensor);
  Body2DDesc ball;
  ball.owner = 2;
  Collider2DDesc circle;
  circle.shape = CircleShape2D{0.2f};
  circle.body = world.createBody(ball);
  circle.owner = 2;
  world.addCollider(circle);
  world.step(0.02f);
  ASSERT_EQ(world.triggerEvents().size(), 1u);
  EXPECT_EQ(world.triggerEvents()[0].type, Trigger2DEventType::Enter);
  world.removeCollider(sensorId);
  EXPECT_FALSE(world.isValid(sensorId));
  world.step(0.02f);
  EXPECT_TRUE(world.triggerEvents().empty());
  world.destroyBody(circle.body);
  EXPECT_FALSE(world.isValid(circle.body));
  // The descriptor still holds the destroyed body's id, and adding a collider to it must be
  // refused.
  EXPECT_FALSE(world.isValid(world.addCollider(circle)));
}

}  // namespace
}  // namespace rw

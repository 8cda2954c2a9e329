/*
 * Sends a floating ball into a trigger that carries a Respawn and checks that it lands on the
 * RespawnNode with its own rotation, or stays put when no node is set. Each test builds its own
 * small world without a level scene and steps it frame by frame, since the trigger acts during
 * physics steps.
 */
#include <gtest/gtest.h>

#include "level/Respawn.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/TestWorld.h"

namespace rw::test {
namespace {

// A ball that floats (no gravity), made whole before its body is.
Rigidbody2D& ball(World& w, const Vec3& at) {
  World::BuildScope scope(w);
  SceneObject& o = w.createObject("Ball");
  o.transform().setPosition(at);
  auto& body = o.addComponent<Rigidbody2D>();
  body.gravityScale = 0;
  o.addComponent<CircleCollider2D>();
  return body;
}

TEST(RespawnTest, WhatEntersTheTriggerGoesBackToTheNodeKeepingItsTurn) {
  TestWorld tw;
  World& w = tw.world();
  SceneObject& node = w.createObject("RespawnNode");
  node.transform().setPosition({-4, 6, 0});
  node.transform().setEulerAngles({0, 0, 45});
  SceneObject& pit = w.createObject("Pit");
  pit.transform().setPosition({5, 0, 0});
  auto& trigger = pit.addComponent<BoxCollider2D>();
  trigger.setSize({2, 2});
  trigger.setTrigger(true);
  pit.addComponent<Respawn>().RespawnNode = node.transform();

  Rigidbody2D& body = ball(w, {0, 0, 0});
  const Transform& at = body.transform();
  tw.frames(1);
  body.setVelocity({6, 0});
  double returned = -1;
  for (int i = 0; i < 120 && returned < 0; ++i) {
    tw.frames(1);
    // The ball starts at 0 and moves right, so only the jump to the node at -4 can bring it below
    // -3.
    if (at.position().x < -3) returned = w.time().time();
  }
  ASSERT_GT(returned, 0);
  // The pit's left edge is at 5 - 1 = 4; a ball of radius 0.5 touches it with its centre at 3.5,
  // which takes about 0.58 s at speed 6.
  EXPECT_NEAR(returned, 3.5 / 6, 0.1);  // when its edge reaches the pit's
  EXPECT_NEAR(at.position().y, 6, 0.2f);
  // The node is turned by 45 degrees, so an upright ball shows that only the position was taken.
  EXPECT_NEAR(math::angle(at.up(), math::kUp), 0, 0.5f);
  // It keeps moving from there; the node itself is left where it was.
  EXPECT_EQ(node.transform().position(), Vec3(-4, 6, 0));
}

TEST(RespawnTest, WithoutANodeNothingMoves) {
  TestWorld tw;
  World& w = tw.world();
  SceneObject& pit = w.createObject("Pit");
  auto& trigger = pit.addComponent<BoxCollider2D>();
  trigger.setTrigger(true);
  pit.addComponent<Respawn>();
  Transform& at = ball(w, {3, 0, 0}).transform();
  tw.frames(1);
  at.setPosition({0, 0, 0});
  tw.frames(3);
  EXPECT_NEAR(at.position().x, 0, 1e-3f);
}

}  // namespace
}  // namespace rw::test

/*
 * Checks climbing and the edge trigger. A ladder's trigger callbacks hand the player controller a
 * climb flag, a point on the ladder's line, a direction and a facing; the controller starts to
 * climb only once it is off the ground inside the volume. Some tests call the callbacks by hand to
 * check those values alone, while others place the player or a ball inside a trigger and let the
 * stepped physics report the contact.
 */
#include <gtest/gtest.h>

#include "PlayerRig.h"
#include "platform/physics/SphereCollider.h"
#include "player/EdgeClimbTriggerActivate.h"
#include "player/Ladders.h"

namespace rw::test {
namespace {

// The rig is built from tw's world, so tw has to stay declared before it: members are initialised
// in order of declaration.
class LaddersTest : public ::testing::Test {
 protected:
  TestWorld tw;
  PlayerRig rig = PlayerRig::build(tw.world(), {0, 0, 0}, true);
  playercontroller& pc() { return *rig.pc; }

  // A ladder between two markers, inside a trigger box of `size` at `centre`.
  Ladders& ladder(const Vec3& foot, const Vec3& top, const Vec3& centre = {0, -50, 0}, const Vec3& size = {1, 1, 1}) {
    World& w = tw.world();
    World::BuildScope scope(w);
    SceneObject& o = w.createObject("Ladder");
    // The default centre lies 50 below the origin, so the physics step never finds the player
    // inside and the tests can call the trigger methods themselves.
    o.transform().setPosition(centre);
    auto& trigger = o.addComponent<BoxCollider>();
    trigger.setSize(size);
    trigger.setTrigger(true);
    auto& ladders = o.addComponent<Ladders>();
    ladders.ladderBottom = w.createObject("Foot").transform();
    ladders.ladderBottom->setPosition(foot);
    ladders.ladderTop = w.createObject("Top").transform();
    ladders.ladderTop->setPosition(top);
    return ladders;
  }
};

TEST_F(LaddersTest, TheLadderPointFollowsThePlayersHeightAlongTheLine) {
  struct Case {
    Vec3 foot, top;
    float playerY;
    Vec3 point;
  };
  const Case cases[] = {
      {{2, 0, 5}, {2, 4, 5}, 1.3f, {2, 1.3f, 5}},   // vertical
      {{0, 0, 0}, {0, 4, 2}, 1, {0, 1, 0.5f}},      // slanted
      {{0, 0, 0}, {0, 4, 2}, 5, {0, 5, 2.5f}},      // on beyond the top
      {{0, 0, 0}, {0, 4, 2}, -1, {0, -1, -0.5f}},   // and below the foot
      {{1, 2, 1}, {4, 2, 5}, 3, {1, 3, 1}},         // markers at one height: held at the foot
  };
  for (const Case& c : cases) {
    Ladders& l = ladder(c.foot, c.top);
    tw.frames(1);
    // The player stands well off the line at x = 9, z = 9, which shows that only his height picks
    // the point.
    rig.object->transform().setPosition({9, c.playerY, 9});
    l.onTriggerStay(*rig.capsule);
    EXPECT_TRUE(pc().climbladder);
    // The point is the foot plus the line scaled by the height climbed. For the slanted ladder at
    // y = 1 that is 1/4 of {0, 4, 2}, giving z = 0.5. With both markers at one height that
    // fraction would divide by zero, so x and z stay at the foot and y follows the player.
    EXPECT_NEAR(glm::distance(pc().ladderposition, c.point), 0, 1e-4f) << c.playerY;
    EXPECT_NEAR(glm::distance(pc().climbdirection, glm::normalize(c.top - c.foot)), 0, 1e-5f);
    // The ladder object is not rotated, so the facing is -z whatever the slope of its markers.
    EXPECT_NEAR(glm::distance(pc().ladderforward, Vec3(0, 0, -1)), 0, 1e-5f);
    l.onTriggerExit(*rig.capsule);
    EXPECT_FALSE(pc().climbladder);
    // Removes the ladder so that the next case has only its own in the world.
    tw.world().destroy(l.sceneObject());
  }
}

TEST_F(LaddersTest, OnlyThePlayersColliderCounts) {
  Ladders& l = ladder({2, 0, 5}, {2, 4, 5});
  SceneObject& crate = tw.world().createObject("Crate");
  auto& crateBox = crate.addComponent<BoxCollider>();
  tw.frames(1);
  l.onTriggerStay(crateBox);
  EXPECT_FALSE(pc().climbladder);
  // Set by hand so that a wrongly accepted exit would show as the flag being cleared.
  pc().climbladder = true;
  l.onTriggerExit(crateBox);
  EXPECT_TRUE(pc().climbladder);
  // Tagged as the player but without a controller: ignored, not a crash.
  crate.setTag("Player");
  l.onTriggerStay(crateBox);
  l.onTriggerExit(crateBox);
  EXPECT_TRUE(pc().climbladder);
}

TEST_F(LaddersTest, APlayerWhoLeavesTheGroundInsideClimbsUntilHeLeavesTheVolume) {
  // The volume spans y 0 to 4 and 0.75 to each side of the ladder in x and z.
  ladder({0, 0, 3}, {0, 4, 3}, {0, 2, 3}, {1.5f, 4, 1.5f});
  rig.object->transform().setPosition({0, 0, 3});
  SceneObject& guns = tw.world().createObject("Guns", rig.camera);
  rig.carrier->weapons = guns;
  // Long enough to outlast the controller's wait of about 1.5 s before a first jump. The volume
  // has already set climbladder by now, but on the ground that alone does not start a climb.
  tw.run(1.6);  // standing at the foot walks normally
  EXPECT_TRUE(pc().climbladder);
  EXPECT_FALSE(rig.look->climbing);
  tw.input().setButton("Jump", true);
  tw.input().setAxis("Vertical", 1);
  tw.run(0.2);
  tw.input().setButton("Jump", false);
  tw.run(0.8);
  EXPECT_TRUE(rig.look->climbing);
  EXPECT_TRUE(rig.carrier->hideWeapons);
  EXPECT_FALSE(guns.activeSelf()) << "the guns are put away on the ladder";
  EXPECT_NEAR(glm::distance(rig.object->transform().forward(), Vec3(0, 0, -1)), 0, 0.01f) << "facing the rungs";
  EXPECT_EQ(rig.steps->clip, pc().climbloop);
  EXPECT_GT(rig.feet().y, 1.2f);
  EXPECT_NEAR(rig.feet().x, 0, 0.05f);
  EXPECT_NEAR(rig.feet().z, 3, 0.05f);
  // On over the top and out of the volume: the next update walks or falls.
  double left = -1;
  // Gives the climb at most 300 frames to leave the volume; left stays -1 if it never does, and
  // the assertion after the loop reports that.
  for (int i = 0; i < 300 && left < 0; ++i) {
    tw.frames(1);
    if (!pc().climbladder) left = tw.world().time().time();
  }
  ASSERT_GT(left, 0);
  EXPECT_GT(rig.feet().y, 3.9f);
  tw.input().setAxis("Vertical", 0);
  tw.frames(1);
  EXPECT_FALSE(rig.look->climbing);
  EXPECT_FALSE(rig.carrier->hideWeapons);
  EXPECT_TRUE(guns.activeSelf());
  // Leaving the ladder must not carry the climb on as an upward launch.
  EXPECT_LT(pc().moveDirection.y, 2);
}

TEST_F(LaddersTest, AnEdgeTriggerSwitchesItsBoxOnForGood) {
  World& w = tw.world();
  SceneObject& edge = w.createObject("EdgeTrigger");
  edge.transform().setPosition({10, 1, 0});
  auto& edgeBox = edge.addComponent<BoxCollider>();
  edgeBox.setTrigger(true);
  auto& activate = edge.addComponent<EdgeClimbTriggerActivate>();
  SceneObject& target = w.createObject("EdgeClimb");
  auto& climbBox = target.addComponent<BoxCollider>();
  climbBox.setTrigger(true);
  climbBox.setEnabled(false);
  activate.triggerToActivate = climbBox;

  // The ball is neither tagged as the player nor has a controller, so the trigger is expected to
  // react to a plain collider. It starts 10 units away from the box.
  SceneObject& ball = w.createObject("Ball");
  ball.transform().setPosition({20, 1, 0});
  auto& body = ball.addComponent<Rigidbody>();
  body.setKinematic(true);
  ball.addComponent<SphereCollider>();
  tw.frames(5);
  EXPECT_FALSE(climbBox.enabled());
  ball.transform().setPosition({10, 1, 0});
  // Several frames let the physics step notice the moved body and report the contact.
  tw.frames(5);
  EXPECT_TRUE(climbBox.enabled());
  ball.transform().setPosition({20, 1, 0});
  tw.frames(5);
  EXPECT_TRUE(climbBox.enabled());
}

}  // namespace
}  // namespace rw::test

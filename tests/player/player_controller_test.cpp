#include <gtest/gtest.h>

#include <vector>

#include "PlayerRig.h"

namespace rw::test {
namespace {

class PlayerControllerTest : public ::testing::Test {
 protected:
  TestWorld tw;
  PlayerRig rig = PlayerRig::build(tw.world());
  playercontroller& pc() { return *rig.pc; }
  TouchInput& input() { return tw.input(); }
  bool grounded() { return rig.cc->isGrounded(); }
  double now() { return tw.world().time().time(); }
  void tap(const char* button) {
    input().setButton(button, true);
    tw.frames(1);
    input().setButton(button, false);
    tw.frames(1);
  }
  // Steps frames until the player's grounded state is `state`; the time, or
  // -1 when it never happens within `seconds`.
  double until(bool state, double seconds) {
    const double end = now() + seconds;
    while (now() < end) {
      tw.frames(1);
      if (grounded() == state) return now();
    }
    return -1;
  }
};

TEST_F(PlayerControllerTest, HoldingJumpWaitsOutTheStartAndEachLanding) {
  input().setButton("Jump", true);
  const double firstTakeOff = until(false, 3);
  // Not before 1.2 s; and the very first frame, before the controller has
  // touched the ground, already counts as airborne and pushes it to 1.5 s.
  EXPECT_GT(firstTakeOff, 1.5);
  EXPECT_LT(firstTakeOff, 1.5 + 0.05);
  double takeOff = firstTakeOff;
  for (int jump = 0; jump < 2; ++jump) {
    const double landed = until(true, 2);
    ASSERT_GT(landed, 0);
    EXPECT_NEAR(landed - takeOff, 0.2, 0.05);  // up at 2, down at 20
    takeOff = until(false, 3);
    // 1.5 s after the landing, not after the previous jump.
    EXPECT_NEAR(takeOff - landed, 1.5, 0.05) << jump;
  }
}

TEST_F(PlayerControllerTest, CrouchingNeedsHeadRoomBothWays) {
  tw.run(0.5);
  tap("Crouch");
  EXPECT_TRUE(pc().crouching);
  tw.run(2);
  EXPECT_FLOAT_EQ(rig.cc->height(), 1);
  EXPECT_FLOAT_EQ(rig.cc->center().y, 0.5f);
  EXPECT_NEAR(rig.camera->localPosition().y, 0.9f, 0.01f);
  EXPECT_FALSE(pc().canrun);

  // Under a 2 m ceiling (closer than the 2.2 ray) the toggle does nothing.
  staticBox(tw.world(), "Ceiling", {0, 2.5f, 0}, {6, 1, 6});
  tap("Crouch");
  EXPECT_TRUE(pc().crouching);
  // A jump there still jumps, and the player stays crouched.
  input().setButton("Jump", true);
  tw.run(2);
  input().setButton("Jump", false);
  EXPECT_TRUE(pc().crouching);
  EXPECT_GE(tw.audio().timesPlayed("Jump"), 2);  // once from each source

  // In the open, the jump stands the player up.
  rig.object->transform().setPosition({20, 0, 0});
  tw.run(2);
  ASSERT_TRUE(pc().crouching);
  input().setButton("Jump", true);
  tw.run(0.5);
  EXPECT_FALSE(pc().crouching);
  tw.run(2);
  input().setButton("Jump", false);
  EXPECT_FLOAT_EQ(rig.cc->height(), 2);
  EXPECT_NEAR(rig.camera->localPosition().y, 1.75f, 0.01f);
}

TEST_F(PlayerControllerTest, RunsOnlyForwardWithTheRunButton) {
  tw.run(0.5);
  input().setButton("Fire2", true);
  struct Case {
    float h, v;
    bool runs;
  };
  for (const Case c : {Case{0, 1, true}, Case{1, 0, false}, Case{0, -1, false}, Case{0, 1, true}}) {
    input().setAxis("Horizontal", c.h);
    input().setAxis("Vertical", c.v);
    tw.run(0.5);
    EXPECT_EQ(pc().running, c.runs) << c.h << "," << c.v;
    EXPECT_FLOAT_EQ(pc().speed, c.runs ? pc().runspeed : pc().normalspeed) << c.h << "," << c.v;
  }
  // Held still (the weapon menu is open), forward speed drops under 0.5.
  pc().respondstoInput = false;
  tw.run(0.5);
  EXPECT_FALSE(pc().running);
  EXPECT_NEAR(glm::length(pc().localvelocity), 0, 1e-3f);
  pc().respondstoInput = true;
  // Steering follows the camera's yaw: turned right, forward is +x.
  input().setAxis("Horizontal", 0);
  input().setAxis("Vertical", 1);
  input().setButton("Fire2", false);
  rig.camera->setLocalEulerAngles({0, 90, 0});
  const Vec3 before = rig.feet();
  tw.run(1);
  EXPECT_NEAR(rig.feet().x - before.x, 4, 0.2f);
  EXPECT_NEAR(rig.feet().z - before.z, 0, 0.05f);
  EXPECT_EQ(rig.steps->clip, pc().walkloop);
  EXPECT_TRUE(rig.steps->isPlaying());
}

TEST_F(PlayerControllerTest, FootstepLoopsFollowTheGait) {
  tw.run(0.5);
  input().setAxis("Vertical", 1);
  tw.run(0.5);
  EXPECT_EQ(rig.steps->clip, pc().walkloop);
  input().setButton("Fire2", true);
  tw.run(0.5);
  EXPECT_EQ(rig.steps->clip, pc().runloop);
  EXPECT_TRUE(rig.steps->isPlaying());
  input().setButton("Fire2", false);
  tap("Crouch");
  tw.run(0.5);
  EXPECT_EQ(rig.steps->clip, pc().crouchloop);
  // Standing still, the loop pauses.
  tap("Crouch");
  input().setAxis("Vertical", 0);
  tw.run(0.5);
  EXPECT_FALSE(rig.steps->isPlaying());
}

TEST_F(PlayerControllerTest, APausedGameStandsStill) {
  tw.run(0.5);
  pc().hitpoints = 500;
  const Vec3 at = rig.feet();
  tw.world().time().setTimeScale(0);
  input().setAxis("Vertical", 1);
  input().setButton("Jump", true);
  tw.run(3);
  EXPECT_EQ(rig.feet(), at);
  EXPECT_FLOAT_EQ(pc().hitpoints, 500);
  EXPECT_TRUE(grounded());
  tw.world().time().setTimeScale(1);
  tw.run(0.5);
  EXPECT_GT(rig.feet().z, at.z + 1);
}

TEST_F(PlayerControllerTest, LongFallsHurtByTheirAirTime) {
  pc().falldamage = 5;
  pc().regen = 0;
  struct Case {
    float height;      // of the drop
    float airTime;     // it gives, roughly
    float lost;        // hit points
  };
  float x = 0;
  for (const Case c : {Case{35, 1.87f, 0}, Case{90.5f, 3.0f, 30}}) {
    pc().hitpoints = 1000;
    x += 10;
    rig.object->transform().setPosition({x, c.height, 0});
    pc().moveDirection = Vec3(0, 0, 0);
    tw.frames(1);
    ASSERT_GT(until(true, 5), 0);
    EXPECT_NEAR(pc().hitpoints, 1000 - c.lost, 0.7f) << c.height;
    if (c.lost > 0) {
      EXPECT_NEAR(rig.recoil->lastKick, c.lost / 3, 0.3f);
    }
    tw.run(1);
  }
}

TEST_F(PlayerControllerTest, ALandingSoundNeedsQuietAndGap) {
  tw.run(1);
  const int landings = tw.audio().timesPlayed("Land");
  // Two short drops 0.5 s apart: the second lands within 0.8 s, silently.
  for (int drop = 0; drop < 2; ++drop) {
    rig.object->transform().setPosition(rig.feet() + Vec3(0, 0.3f, 0));
    tw.run(0.5);
  }
  EXPECT_EQ(tw.audio().timesPlayed("Land"), landings + 1);
  tw.run(1);
  rig.object->transform().setPosition(rig.feet() + Vec3(0, 0.3f, 0));
  tw.run(0.5);
  EXPECT_EQ(tw.audio().timesPlayed("Land"), landings + 2);
}

TEST_F(PlayerControllerTest, WalkingOffALedgeKeepsTheLandingsFallSpeed) {
  staticBox(tw.world(), "Ledge", {50, 2.5f, 0}, {2, 5, 2});  // top at y = 5
  rig.object->transform().setPosition({50, 8, 0});
  ASSERT_GT(until(true, 3), 0);
  const float leftover = pc().moveDirection.y;
  EXPECT_LT(leftover, -10);
  tw.run(0.5);
  EXPECT_FLOAT_EQ(pc().moveDirection.y, leftover);  // untouched while grounded
  input().setAxis("Vertical", 1);
  ASSERT_GT(until(false, 2), 0);
  EXPECT_FLOAT_EQ(pc().moveDirection.y, leftover);
  // The first airborne frame falls on from the landing's speed.
  tw.frames(1);
  EXPECT_NEAR(pc().moveDirection.y, leftover - 20.0f / 60, 1e-3f);
}

TEST_F(PlayerControllerTest, HealthTextRoundsHalvesToEven) {
  pc().regen = 0;
  struct Case {
    float hitpoints;
    const char* shown;
  };
  for (const Case c : {Case{1000, "100"}, Case{5, "0"}, Case{15, "2"}, Case{25, "2"}, Case{996, "100"},
                       Case{994, "99"}}) {
    pc().hitpoints = c.hitpoints;
    tw.frames(1);
    EXPECT_EQ(rig.health->text, c.shown) << c.hitpoints;
  }
  // Regeneration may overshoot the ceiling on its last step.
  pc().regen = 100;
  pc().hitpoints = 999;
  tw.frames(1, 0.02);
  EXPECT_FLOAT_EQ(pc().hitpoints, 1001);
  tw.frames(1, 0.02);
  EXPECT_FLOAT_EQ(pc().hitpoints, 1001);
}

TEST_F(PlayerControllerTest, PainOverlayFollowsTheMissingHealth) {
  pc().regen = 0;
  tw.frames(1);
  EXPECT_FLOAT_EQ(rig.pain->fadeAlpha(), 0);
  pc().hitpoints = 400;
  tw.run(4);
  EXPECT_NEAR(rig.pain->fadeAlpha(), 0.6f, 0.01f);
}

TEST_F(PlayerControllerTest, DamageKicksTheCameraAndNeverRepeatsAPainSound) {
  pc().regen = 0;
  tw.frames(1);
  std::vector<std::string> played;
  for (int i = 0; i < 12; ++i) {
    sendMessage(*rig.object, "Damage", 3.0f);
    played.push_back(rig.voice->clip->name);
    EXPECT_GE(rig.voice->pitch, 0.9f);
    EXPECT_LE(rig.voice->pitch, 1.0f);
    EXPECT_EQ(pc().hurtsounds[0]->name, played.back());
  }
  for (std::size_t i = 1; i < played.size(); ++i) EXPECT_NE(played[i], played[i - 1]) << i;
  EXPECT_FLOAT_EQ(pc().hitpoints, 1000 - 36);
  EXPECT_FLOAT_EQ(rig.recoil->lastKick, 1);
  EXPECT_EQ(rig.recoil->kicks, 12);
  // The kicks throw the view up, and it settles back.
  EXPECT_NEAR(rig.recoil->pitchOffset(), 12 * rig.recoil->degreesPerPoint, 1e-4f);
  tw.run(1);
  EXPECT_LT(rig.recoil->pitchOffset(), 0.01f);
  // With a single pain sound there is nothing to pick, but the hurt counts.
  pc().hurtsounds.resize(1);
  pc().Damage(10);
  EXPECT_FLOAT_EQ(pc().hitpoints, 1000 - 46);
}

TEST_F(PlayerControllerTest, DeathLeavesTheDeadBodyInThePlayersPlace) {
  pc().Deadplayer = SpawnTemplate("DeadPlayer", [](World& w) -> SceneObject& { return w.createObject("DeadPlayer"); });
  tw.run(0.5);
  rig.object->transform().setPosition({3, 0, 4});
  const Ref<SceneObject> player(rig.object);
  pc().hitpoints = 0;
  tw.frames(1);
  EXPECT_FALSE(player);
  SceneObject* dead = tw.world().find("DeadPlayer");
  ASSERT_NE(dead, nullptr);
  EXPECT_NEAR(glm::distance(dead->transform().position(), Vec3(3, 0, 4)), 0, 0.05f);
  tw.frames(2);
}

}  // namespace
}  // namespace rw::test

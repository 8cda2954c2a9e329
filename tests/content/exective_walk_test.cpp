// The "Exective" set in the level walks with the game's own player
// controller: its speeds, stance and camera height, its health as the
// body's (pain, regeneration, the failure panel and the revive), and the
// handover between the two sets' movers.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "content/levels/LevelLayout.h"
#include "level/GameManager.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Camera.h"
#include "platform/shooter/PlayerBody.h"
#include "platform/shooter/PlayerMover.h"
#include "platform/ui/Graphic.h"
#include "player/RecoilCamera.h"
#include "player/playercontroller.h"
#include "support/LevelScene.h"
#include "support/TestWorld.h"

namespace rw::test {
namespace {

// Drives the game's own playercontroller through scripted input and simulated time in a loaded
// level, and compares it with the PlayerBody that takes the blows. A test on the fixture's world
// calls play first: it stores the gun family, loads the level and sets gm, which is null until
// then. Health runs on two scales, 1000 points in the controller and 100 in the body, so a blow
// counts tenfold in the controller.
class ExectiveWalk : public ::testing::Test {
 protected:
  TestWorld tw;
  GameManager* gm = nullptr;

  // Level 1 with the given family, past the moment the framework set runs first.
  void play(const char* family) {
    tw.store().setString("Weapons", family);
    tw.store().setInt("AssaultWeapon", 0);
    gm = &playLevelScene(tw, "MissionMode", 1);
    tw.run(0.3);
  }
  // Passing true finds the controller even while it is disabled, as it is after the player's
  // death.
  playercontroller& walker() { return *tw.world().findFirst<playercontroller>(true); }
  PlayerBody& body() { return *gm->Player; }
  Vec3 feet() { return body().transform().position(); }
  // Ground distance covered while holding the forward axis (and `button`).
  float walked(float seconds, const char* button = nullptr) {
    tw.input().setAxis("Vertical", 1);
    if (button) tw.input().setButton(button, true);
    tw.run(0.5);  // up to speed
    const Vec3 from = feet();
    tw.run(seconds);
    const Vec3 to = feet();
    tw.input().setAxis("Vertical", 0);
    if (button) tw.input().setButton(button, false);
    // Lets the player come to rest, so that leftover speed does not count in the next measurement.
    tw.run(0.3);
    // Height is left out, so steps and slopes add nothing. Over one second the distance equals the
    // speed in units per second.
    return glm::length(Vec3(to.x - from.x, 0, to.z - from.z));
  }
};

TEST_F(ExectiveWalk, EachSetWalksTheBodyWithItsOwnMover) {
  for (const char* family : {"Assault", "Exective"}) {
    SCOPED_TRACE(family);
    // The family is read when the level starts, so each one needs a world of its own.
    TestWorld fresh;
    fresh.store().setString("Weapons", family);
    playLevelScene(fresh, "MissionMode", 1);
    fresh.run(0.3);
    const bool exective = std::string(family) == "Exective";
    EXPECT_EQ(fresh.world().findFirst<playercontroller>(true)->enabled(), exective);
    EXPECT_EQ(fresh.world().findFirst<PlayerMover>(true)->enabled(), !exective);
  }
}

TEST_F(ExectiveWalk, WalksAtFourRunsAtEightWithAimHeldAndCrouchesToTheLowCamera) {
  play("Exective");
  EXPECT_NEAR(walked(1), 4, 0.3);
  EXPECT_NEAR(walked(1, "Fire2"), 8, 0.5);
  Transform& eye = Camera::main(tw.world())->transform();
  EXPECT_NEAR(eye.localPosition().y, 1.75f, 0.05f);
  // One frame's press is enough: the player stays crouched after the release, and the two seconds
  // that follow let the camera sink to its low height.
  tw.input().setButton("Crouch", true);
  tw.frames(1);
  tw.input().setButton("Crouch", false);
  tw.run(2);
  EXPECT_TRUE(walker().crouching);
  EXPECT_FLOAT_EQ(walker().controller->height(), 1);
  EXPECT_NEAR(eye.localPosition().y, 0.9f, 0.05f);
  EXPECT_NEAR(walked(1), 1, 0.2);
  EXPECT_NEAR(walked(1, "Fire2"), 1, 0.2) << "no running while crouched";
}

TEST_F(ExectiveWalk, ABlowHurtsTheControllersHealthWhichRegeneratesAndShowsInTenths) {
  play("Exective");
  Text& health = *walker().healthtext;
  EXPECT_EQ(health.text, "100");
  body().applyDamage(25);  // a zombie's blow lands on the body
  tw.frames(2);
  // 25 body points are 250 here, leaving 750; two frames at 100 points a second give back about
  // 3.3.
  EXPECT_NEAR(walker().hitpoints, 750 + 100 * 2.0f / 60, 1);
  EXPECT_EQ(health.text, "75");
  EXPECT_NEAR(body().hitPoints, walker().hitpoints / 10, 0.2f) << "a frame behind at most";
  EXPECT_GT(tw.world().findFirst<RecoilCamera>()->kicks, 0) << "the view is kicked";
  // The blow may play any one of the three sounds, so their counts are added.
  const auto pains = [&] {
    return tw.audio().timesPlayed("Hurt1") + tw.audio().timesPlayed("Hurt2") + tw.audio().timesPlayed("Hurt3");
  };
  EXPECT_EQ(pains(), 1) << "the controller's pain sound, and not the framework body's as well";
  tw.run(0.5);
  EXPECT_GT(walker().painflashtexture->fadeAlpha(), 0.1f) << "the pain overlay shows";
  // Three seconds after the blow regeneration has had time for 300 points, more than the 250 lost.
  tw.run(2.5);
  EXPECT_GE(walker().hitpoints, 1000);
  EXPECT_EQ(health.text, "100");
  EXPECT_FLOAT_EQ(body().hitPoints, 100);
}

TEST_F(ExectiveWalk, RunningOutOfHealthFailsTheLevelAndARevivePutsThePlayerBackOnHisFeet) {
  play("Exective");
  tw.setOnline(true);
  // 150 is more than the body's whole 100, so this one blow kills.
  body().applyDamage(150);
  tw.frames(2);
  EXPECT_TRUE(body().dead());
  EXPECT_FALSE(walker().enabled());
  tw.run(3);
  EXPECT_TRUE(gm->Refrences[2]->activeSelf()) << "the failure panel";
  EXPECT_TRUE(body().sceneObject().activeSelf()) << "the player is still there to revive";
  tw.click("Yes");
  tw.frames(2);
  EXPECT_FALSE(body().dead());
  EXPECT_TRUE(walker().enabled());
  EXPECT_NEAR(walker().hitpoints, 1000, 5);
  EXPECT_GT(walked(1), 3.5f);
}

TEST_F(ExectiveWalk, AFallOfMoreThanTwoSecondsHurtsByTheLevelsFallDamageFactor) {
  play("Exective");
  EXPECT_FLOAT_EQ(walker().falldamage, 5);
  // From 65 up the fall takes about 2.55 s: 2 x 2.55 x 5 = 25.5 points.
  body().transform().setPosition(content::kPlayerStart + Vec3(0, 65, 0));
  // Stops about a tenth of a second short of the landing, to show that the fall costs nothing
  // until the ground is met.
  tw.run(2.45);
  EXPECT_FALSE(walker().controller->isGrounded());
  EXPECT_GE(walker().hitpoints, 1000);
  tw.run(0.4);
  EXPECT_TRUE(walker().controller->isGrounded());
  EXPECT_NEAR(walker().hitpoints, 1000 - 25.5f + 100 * 0.3f, 6);
}

}  // namespace
}  // namespace rw::test

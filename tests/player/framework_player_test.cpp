// The framework's player: PlayerMover walking on a character controller and
// the CameraRig's look.
#include <gtest/gtest.h>

#include "PlayerRig.h"
#include "platform/render/Camera.h"
#include "platform/shooter/CameraRig.h"
#include "platform/shooter/PlayerMover.h"

namespace rw::test {
namespace {

// Builds the player by hand: a kinematic body with controller, capsule and mover, and the camera
// rig on a child object. The tests feed axes and buttons into tw.input(), step frames and read the
// result from the transforms. The raw pointers belong to objects in tw's world, so they are good
// only while tw lives.
class FrameworkPlayerTest : public ::testing::Test {
 protected:
  FrameworkPlayerTest() {
    World& w = tw.world();
    // Centred at -0.5 and 1 thick, so the floor's top is at y = 0 and feet().y reads directly as
    // height above it.
    staticBox(w, "Floor", {0, -0.5f, 0}, {400, 1, 400});
    World::BuildScope scope(w);
    player = &w.createObject("Player");
    player->setLayer(kPlayerLayer);
    auto& cc = player->addComponent<CharacterController>();
    cc.setCenter({0, 1, 0});
    // The capsule added below sits on this same object and layer; leaving the layer out of the
    // mask keeps the controller from colliding with its own player.
    cc.collisionMask = kDefaultQueryMask & ~layerBit(kPlayerLayer);
    auto& body = player->addComponent<Rigidbody>();
    body.setKinematic(true);
    capsule = &player->addComponent<CapsuleCollider>();
    mover = &player->addComponent<PlayerMover>();
    SceneObject& camera = w.createObject("MainCamera", &player->transform());
    camera.transform().setLocalPosition({0, 1.6f, 0});
    rig = &camera.addComponent<CameraRig>();
  }
  Vec3 feet() const { return player->transform().position(); }
  // Holds the button for exactly one frame. The release is set after that frame, so the world sees
  // it only when the next one is stepped.
  void press(const char* button) {
    tw.input().setButton(button, true);
    tw.frames(1);
    tw.input().setButton(button, false);
  }

  TestWorld tw;
  SceneObject* player = nullptr;
  CapsuleCollider* capsule = nullptr;
  PlayerMover* mover = nullptr;
  CameraRig* rig = nullptr;
};

TEST_F(FrameworkPlayerTest, TheLookTurnsTheBodyAndTiltsTheCameraWithinLimits) {
  tw.input().setAxis("Mouse X", 1);
  tw.frames(45);  // 2 degrees a frame
  tw.input().setAxis("Mouse X", 0);
  EXPECT_NEAR(math::signedAngle(math::kForward, player->transform().forward(), math::kUp), 90, 0.01f);
  for (const float axis : {5.0f, -5.0f}) {
    tw.input().setAxis("Mouse Y", axis);
    // Sixty frames are enough to reach a limit even on the second pass, which starts at +80 and
    // has to cross 160 degrees to -80.
    tw.frames(60);
    const Vec3 look = rig->transform().forward();
    // The forward vector has length 1, so the arcsine of its y is the elevation: a positive axis
    // looks up.
    EXPECT_NEAR(glm::degrees(std::asin(look.y)), axis > 0 ? 80 : -80, 0.01f);
    EXPECT_FLOAT_EQ(rig->pitch, axis > 0 ? rig->maxPitch : rig->minPitch);
  }
  // The camera animation's offsets ride on top.
  rig->animatedOffsets = [](Vec3& position, Vec3& angles) {
    position = {0.1f, 0.2f, 5};
    angles = {0, 0, 3};
  };
  tw.frames(1);
  // Rest height 1.6 plus the offset's 0.2 gives 1.8. The offset's z of 5 is expected to be
  // dropped, so an animation cannot push the camera forward.
  EXPECT_NEAR(glm::distance(rig->transform().localPosition(), Vec3(0.1f, 1.8f, 0)), 0, 1e-5f);
}

TEST_F(FrameworkPlayerTest, WalksWhereTheBodyFacesJumpsAndLands) {
  tw.run(0.5);
  ASSERT_TRUE(mover->grounded());
  // Yaw 90 turns forward to +x, so the walk must show up in x and leave z at 0.
  player->transform().setEulerAngles({0, 90, 0});
  tw.input().setAxis("Vertical", 1);
  tw.run(1);
  tw.input().setAxis("Vertical", 0);
  EXPECT_NEAR(feet().x, 4.5f, 0.1f);
  EXPECT_NEAR(feet().z, 0, 0.01f);
  press("Jump");
  EXPECT_FALSE(mover->grounded());
  tw.run(0.3);
  EXPECT_GT(feet().y, 0.5f);
  tw.run(1);
  EXPECT_TRUE(mover->grounded());
  EXPECT_NEAR(feet().y, 0, 0.01f);
}

TEST_F(FrameworkPlayerTest, RunningIsFasterOnlyWhileStanding) {
  tw.run(0.5);
  tw.input().setButton("Run", true);
  tw.input().setAxis("Vertical", 1);
  tw.run(1);
  // The run lasts one second from z = 0, so the distance covered equals the speed.
  EXPECT_NEAR(feet().z, mover->runSpeed, 0.15f);
  press("Crouch");
  // Run and Vertical are both still held here, so the crouching speed has to win over the run
  // button.
  tw.input().setButton("Run", true);
  const float before = feet().z;
  tw.run(1);
  EXPECT_NEAR(feet().z - before, mover->crouchSpeed, 0.1f);
}

TEST_F(FrameworkPlayerTest, AimingNarrowsTheViewAndSlowsTheLookWhileTheClockRuns) {
  Camera& camera = rig->sceneObject().addComponent<Camera>();
  tw.frames(1);
  tw.input().setButton("Fire2", true);
  tw.run(0.5);
  EXPECT_FLOAT_EQ(camera.fieldOfView, rig->aimFieldOfView);
  const float yaw = player->transform().eulerAngles().y;
  tw.input().setAxis("Mouse X", 1);
  tw.frames(1);
  tw.input().setAxis("Mouse X", 0);
  // One unit of mouse axis turns the body by the sensitivity scaled by 40/60, two thirds of the
  // unaimed turn.
  EXPECT_NEAR(player->transform().eulerAngles().y - yaw, rig->sensitivity * 40.0f / 60.0f, 1e-3f);

  tw.input().setButton("Fire2", false);
  tw.frames(1);
  EXPECT_GT(camera.fieldOfView, rig->aimFieldOfView) << "eases back, not at once";
  EXPECT_LT(camera.fieldOfView, 60);
  tw.run(0.5);
  EXPECT_FLOAT_EQ(camera.fieldOfView, 60);

  tw.world().time().setTimeScale(0);  // paused: the right button is the menus'
  tw.input().setButton("Fire2", true);
  tw.run(0.5);
  EXPECT_FLOAT_EQ(camera.fieldOfView, 60);
}

TEST_F(FrameworkPlayerTest, CrouchingLowersTheCapsuleAndStandsOnlyWhereItFits) {
  tw.run(0.5);
  press("Crouch");
  EXPECT_TRUE(mover->crouched);
  EXPECT_FLOAT_EQ(capsule->height(), mover->crouchingHeight);
  EXPECT_FLOAT_EQ(mover->capsuleHeight(), mover->crouchingHeight);
  // The centre is kept at half the height, so the capsule's base stays at the feet when it
  // shrinks.
  EXPECT_FLOAT_EQ(capsule->center().y, mover->crouchingHeight / 2);
  staticBox(tw.world(), "LowRoof", {0, 2, 0}, {4, 1, 4});  // underside at 1.5
  // Standing needs 2 units of height and the roof leaves 1.5, so this press must be refused.
  press("Crouch");
  EXPECT_TRUE(mover->crouched);
  tw.input().setAxis("Vertical", 1);
  tw.run(2);
  tw.input().setAxis("Vertical", 0);
  // The roof ends at z = 2; past 3 the body is wholly clear of it.
  EXPECT_GT(feet().z, 3);  // out from under the roof at crouching speed
  press("Crouch");
  EXPECT_FALSE(mover->crouched);
  EXPECT_FLOAT_EQ(capsule->height(), 2);
}

}  // namespace
}  // namespace rw::test

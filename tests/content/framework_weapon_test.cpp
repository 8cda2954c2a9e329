// The framework's guns: the trigger, rate of fire, magazine and reload,
// spread, noise, and hits through a zombie's limbs and body.
#include <gtest/gtest.h>

#include "combat/CharacterDamage.h"
#include "content/combat/ZombieTemplate.h"
#include "level/GameManager.h"
#include "level/ScoreScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/shooter/FrameworkWeapon.h"
#include "platform/shooter/NoiseEvents.h"
#include "support/TestWorld.h"

namespace rw::test {
namespace {

// Fires a single FrameworkWeapon in a bare world: a floor, a GameManager that counts the kills,
// and zombies added by the tests that need a target. The constructor gives the gun small round
// numbers so that shots can be counted by time, and tests change them before the first frame.
// Rounds go off in two ways, through the Fire1 button with hold, or straight from fireOnce when
// the timing does not matter.
class FrameworkGun : public ::testing::Test {
 protected:
  TestWorld tw;
  World& world = tw.world();
  FrameworkWeapon* gun = nullptr;
  GameManager* level = nullptr;

  FrameworkGun() {
    SceneObject& floor = world.createObject("Floor");
    floor.transform().setPosition({0, -0.5f, 0});
    // The box is one unit thick and centred half a unit down, which puts its top at height 0,
    // where the zombies are placed.
    floor.addComponent<BoxCollider>().setSize({100, 1, 100});
    level = &world.createObject("GameManager").addComponent<GameManager>();
    SceneObject& g = world.createObject("Gun");
    g.transform().setPosition({0, 1.3f, 0});
    g.addComponent<AudioSource>();
    gun = &g.addComponent<FrameworkWeapon>();
    gun->damage = 20;
    gun->rateOfFire = 10;
    gun->magazineSize = 5;
    gun->reloadTime = 1;
    gun->infiniteReserve = true;
    // Without spread a round goes exactly where aimAt points, so the hit tests do not depend on
    // chance.
    gun->spread = gun->spreadPerShot = 0;
    gun->fireSound = makeClip("Shot", 0.1f);
    gun->dryFireSound = makeClip("DryFire", 0.1f);
    gun->reloadSound = makeClip("Reload", 1);
  }
  // A standing zombie `ahead` units in front of the gun.
  CharacterDamage& zombie(float ahead, float hitPoints = 100) {
    SceneObject& z = content::zombieTemplate({.hitPoints = hitPoints, .deadReplacement = false})
                         .instantiate(world, {0, 0, ahead}, math::euler(0, 180, 0));
    // Brings the physics up to date with the new zombie's place, so a round can meet its colliders
    // without waiting for a physics step.
    Physics::syncTransforms(world);
    return *z.getComponent<CharacterDamage>();
  }
  // The direction runs from the gun's own height of 1.3: aiming at 1.62 from 8 units away gives
  // (0, 0.32, 8).
  void aimAt(float height, float ahead) { gun->transform().setForward(Vec3(0, height, ahead) - gun->transform().position()); }
  void hold(double seconds) {
    tw.input().setButton("Fire1", true);
    tw.run(seconds);
    tw.input().setButton("Fire1", false);
    // The gun needs a frame with the trigger up, or the next hold would not count as a new press
    // in semi-automatic fire.
    tw.frames(1);
  }
};

TEST_F(FrameworkGun, AHeldTriggerFiresAtItsRateAndAnEmptyMagazineReloadsItself) {
  tw.frames(1);
  EXPECT_EQ(gun->loaded, 5);
  tw.input().setButton("Fire1", true);
  tw.run(0.45);
  EXPECT_EQ(gun->roundsFired(), 5);  // at 0, 0.1, ... 0.4 s
  EXPECT_EQ(gun->loaded, 0);
  EXPECT_TRUE(gun->reloading());
  // This reaches 1.35 s, just before the reload that began at 0.4 s ends at 1.4 s.
  tw.run(0.9);
  EXPECT_EQ(gun->roundsFired(), 5) << "nothing while it reloads";
  tw.run(0.1);  // the reload ends a second after the magazine ran out, and the next round goes at once
  EXPECT_FALSE(gun->reloading());
  EXPECT_EQ(gun->roundsFired(), 6);
  EXPECT_EQ(tw.audio().timesPlayed("Reload"), 1);
  EXPECT_EQ(tw.audio().timesPlayed("DryFire"), 0);
}

TEST_F(FrameworkGun, TheReserveRunsDryAndThenTheTriggerOnlyClicks) {
  gun->infiniteReserve = false;
  // The seven include the rounds in the magazine: five go by 0.4 s, the reload lasts until about
  // 1.4 s, the last two follow, and the rest of the three seconds only clicks.
  gun->setAmmoCount(7);
  tw.frames(1);
  hold(3);
  EXPECT_EQ(gun->roundsFired(), 7);
  EXPECT_EQ(gun->ammoCount(), 0);
  EXPECT_EQ(gun->loaded, 0);
  EXPECT_FALSE(gun->reloading());
  EXPECT_GT(tw.audio().timesPlayed("DryFire"), 0);
  // "Reload" with nothing left does nothing.
  tw.input().setButton("Reload", true);
  tw.frames(1);
  EXPECT_FALSE(gun->reloading());
}

TEST_F(FrameworkGun, ReloadRefillsAPartMagazineAndSemiAutomaticFiresOncePerPress) {
  gun->semiAutomatic = true;
  tw.frames(1);
  // In automatic fire a second's hold would empty the magazine of five; here one round goes.
  hold(1);
  EXPECT_EQ(gun->roundsFired(), 1);
  hold(0.2);
  EXPECT_EQ(gun->roundsFired(), 2);
  EXPECT_EQ(gun->loaded, 3);
  tw.input().setButton("Reload", true);
  tw.frames(1);
  tw.input().setButton("Reload", false);
  EXPECT_TRUE(gun->reloading());
  // Just over the reload time of one second.
  tw.run(1.05);
  EXPECT_EQ(gun->loaded, 5);
}

TEST_F(FrameworkGun, ARoundHurtsTheZombieThroughTheLimbOrTheBodyItMeets) {
  struct Case {
    const char* where;
    float height;
    float expectedLoss;
  };
  // The head's hit zone doubles the damage; the body's capsule takes it as it is.
  for (const Case c : {Case{"head", 1.62f, 40}, Case{"body", 0.7f, 20}}) {
    CharacterDamage& z = zombie(8);
    tw.frames(1);
    aimAt(c.height, 8);
    // The gun's count runs on through both cases, so the hit is measured against the count before
    // the shot.
    const int hits = gun->hitsLanded();
    ASSERT_TRUE(gun->fireOnce());
    EXPECT_FLOAT_EQ(z.hitPoints, 100 - c.expectedLoss) << c.where;
    EXPECT_EQ(gun->hitsLanded(), hits + 1) << c.where;
    // The first zombie must be gone before the second case, as both stand on the same spot.
    world.destroy(z.sceneObject());
    tw.frames(1);
  }
}

TEST_F(FrameworkGun, EnoughRoundsKillAZombieAndTheKillIsCountedAndPaid) {
  CharacterDamage& z = zombie(10, 60);
  // The dead zombie may be removed from the world, so the last check asks this reference and not
  // z.
  Ref<CharacterDamage> alive(z);
  z.Coins = 15;
  tw.frames(1);
  aimAt(1.0f, 10);
  // Rounds go at 0, 0.1, 0.2 and 0.3 s. The third kills, and the fourth must not count or pay a
  // second time.
  hold(0.35);
  EXPECT_EQ(gun->roundsFired(), 4);
  EXPECT_EQ(level->x, 1) << "three rounds of 20 took its 60";
  EXPECT_EQ(ScoreScript::coins(), 15);
  EXPECT_TRUE(!alive || alive->hitPoints <= 0);
}

TEST_F(FrameworkGun, EveryRoundIsHeardAndTheSpreadWidensAndSettles) {
  gun->spread = 0.01f;
  gun->spreadPerShot = 0.005f;
  gun->maxSpread = 0.03f;
  gun->spreadRecovery = 0.02f;
  gun->noiseRadius = 33;
  // Eight rounds are fired below, more than the usual magazine of five holds.
  gun->magazineSize = 30;
  tw.frames(1);
  const std::uint64_t before = NoiseEvents::of(world).latestSerial();
  // These go off within one frame, so fireOnce is not held back by the rate of fire.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(gun->fireOnce());
  EXPECT_EQ(NoiseEvents::of(world).latestSerial(), before + 3);
  EXPECT_FLOAT_EQ(NoiseEvents::of(world).recent().back().radius, 33);
  // 0.01 + 3 x 0.005 = 0.025.
  EXPECT_NEAR(gun->currentSpread(), 0.025f, 1e-6f);
  // Five more would bring the spread to 0.05, but it stops at maxSpread.
  for (int i = 0; i < 5; ++i) gun->fireOnce();
  EXPECT_NEAR(gun->currentSpread(), 0.03f, 1e-6f);
  // Settling from 0.03 to 0.01 at 0.02 a second takes one second, and the spread must not fall
  // below its base after that.
  tw.run(1.5);
  EXPECT_NEAR(gun->currentSpread(), 0.01f, 1e-6f);
}

}  // namespace
}  // namespace rw::test

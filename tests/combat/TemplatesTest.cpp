// The combat templates played together: a typical kill with the rail gun
// through the touch controls, the launcher's rocket, the barrel's blast,
// the crate's wreck, and a zombie's ragdoll leaving after its stay time.
#include <gtest/gtest.h>

#include "CombatScene.h"
#include "combat/BulletHolePool.h"
#include "combat/CharacterDamage.h"
#include "combat/Explosion.h"
#include "combat/Projectile.h"
#include "combat/Health.h"
#include "combat/Weapon.h"
#include "combat/WeaponSystem.h"
#include "content/combat/CombatProps.h"
#include "content/combat/CombatEffects.h"
#include "content/guns/ExectiveGuns.h"
#include "content/combat/ProjectileTemplates.h"
#include "platform/shooter/ExplosiveProp.h"

namespace rw {
namespace {

struct ArmedScene : test::CombatScene {
  SceneObject* camera = nullptr;
  ArmedScene() {
    camera = &world.createObject("Camera", &player->transform());
    camera->transform().setLocalPosition({0, 1.6f, 0});
  }
  // The button is held for the given time and released, and one more frame lets the release be
  // seen, so that the next squeeze counts as a new press.
  void squeeze(double seconds = 0.1) {
    tw.input().setButton("Fire1", true);
    tw.run(seconds);
    tw.input().setButton("Fire1", false);
    tw.frames(1);
  }
};

TEST(CombatTemplates, ATypicalKillWithTheRailGun) {
  ArmedScene s;
  content::buildCombatPools(s.world, 5);
  // Stored before the weapons are built, so that the gun in slot 0 is the one that comes up
  // active.
  s.tw.store().setInt("AssaultWeapon", 0);
  WeaponSystem& guns = content::buildExectiveWeapons(s.world, &s.camera->transform());
  // Held as a Ref because this zombie is replaced by its ragdoll when it dies, and the Ref then
  // reads as empty.
  Ref<SceneObject> z(s.spawnZombie({0.25f, 0, 12}));  // in line with the gun's muzzle
  s.wall("Backstop", {0.25f, 1.4f, 20}, {6, 6, 0.5f});
  s.tw.frames(1);
  Weapon& rail = *guns.weapons[0]->getComponent<Weapon>();
  ASSERT_TRUE(guns.weapons[0]->activeSelf());
  s.tw.run(2);  // the rail gun settles its aim
  // Full accuracy removes the spread, since a stray round could miss both the zombie and the
  // backstop.
  rail.currentAccuracy = rail.accuracy = 100;
  s.squeeze();
  EXPECT_EQ(rail.currentAmmo, 7);
  EXPECT_FALSE(z) << "one shot kills";
  EXPECT_EQ(s.kills(), 1);
  EXPECT_EQ(ScoreScript::coins(), 10);
  EXPECT_NE(s.world.find("ZombieRagdoll"), nullptr);
  EXPECT_EQ(s.tw.audio().timesPlayed("RailShot"), 1);
  EXPECT_FALSE(s.tw.canvas().draws().empty()) << "the crosshair is drawn";

  // The next shot flies on to the backstop and leaves a hole there.
  s.tw.run(1);
  s.squeeze();
  BulletHolePool* pool = s.world.find(content::kDefaultHolePool)->getComponent<BulletHolePool>();
  // One slot used after two shots: the first round ended in the zombie and left no hole, so slot 0
  // belongs to the backstop.
  EXPECT_EQ(pool->currentIndex, 1);
  SceneObject* hole = pool->bulletHoles[0].get();
  ASSERT_NE(hole, nullptr);
  EXPECT_EQ(hole->transform().parent()->sceneObject().name(), "Backstop");
}

TEST(CombatTemplates, TheLaunchersRocketKillsWhatItHits) {
  ArmedScene s;
  Weapon& launcher = content::buildProjectileLauncher(s.world, &s.camera->transform());
  // Without the warm-up a short press fires at once instead of building up a charge.
  launcher.warmup = false;
  // No replacement on death, so the zombie's object stays in the world and its hit points can
  // still be read after the kill.
  SceneObject& z = s.spawnZombie({0, 0, 10}, {.hitPoints = 80, .deadReplacement = false});
  s.tw.frames(1);
  // The launcher hangs from the camera, so lowering the camera from 1.6 brings the rocket's path
  // down to the zombie's body.
  s.camera->transform().setLocalPosition({0, 1.0f, 0});
  s.tw.run(1.1);
  s.squeeze(0.05);
  s.tw.run(1.5);
  EXPECT_LE(z.getComponent<CharacterDamage>()->hitPoints, 0);
  EXPECT_EQ(s.kills(), 1);
  EXPECT_EQ(launcher.currentAmmo, 3);
}

TEST(CombatTemplates, ABarrelExplodesOnAHitAndItsBlastKillsNearbyZombies) {
  ArmedScene s;
  SceneObject& barrel = content::explosiveBarrelTemplate().instantiate(s.world, {0, 0, 8}, math::identity());
  ExplosiveProp* prop = barrel.getComponent<ExplosiveProp>();
  // The zombie stands 1.5 to the side of the line of fire, so the bullet passes it and any loss
  // must come from the barrel's blast.
  SceneObject& z = s.spawnZombie({1.5f, 0, 8}, {.hitPoints = 100, .deadReplacement = false});
  s.tw.frames(1);
  Weapon& gun = s.gun({0, 0.5f, 0}, {0, 0, 1}, 10);
  gun.Fire();
  EXPECT_FALSE(barrel.alive());
  // No frame has run since the shot, so the prop can still be read although its object is no
  // longer alive. The blast's damage must also be done within Fire itself.
  EXPECT_TRUE(prop->exploded());
  EXPECT_LT(z.getComponent<CharacterDamage>()->hitPoints, 100);
  EXPECT_TRUE(z.getComponent<CharacterDamage>()->explosionCheck);
  EXPECT_FLOAT_EQ(s.player->hitPoints, 100) << "8 units off: outside the blast";
}

TEST(CombatTemplates, ACrateBreaksIntoItsWreck) {
  ArmedScene s;
  // With 50 health and shots of 30, the first leaves 20 and the second brings it to -10, which
  // breaks the crate.
  SceneObject& crate = content::healthCrateTemplate(50).instantiate(s.world, {0, 0.5f, 6}, math::identity());
  s.tw.frames(1);
  Weapon& gun = s.gun({0, 0.5f, 0}, {0, 0, 1}, 30);
  gun.Fire();
  EXPECT_FLOAT_EQ(crate.getComponent<Health>()->currentHealth, 20);
  gun.Fire();
  EXPECT_FALSE(crate.alive());
  EXPECT_NE(s.world.find("CrateWreck"), nullptr);
}

TEST(CombatTemplates, TheClusterRocketScattersBomblets) {
  ArmedScene s;
  Ref<SceneObject> rocket(content::clusterRocketTemplate(6).instantiate(s.world, {0, 5, 2}, math::identity()));
  s.wall("Wall", {0, 5, 12}, {6, 6, 0.5f});
  // Frames are stepped singly so that the loop ends as soon as the rocket is gone, while the
  // bomblets are still flying. The limit of 120 keeps a rocket that misses from hanging the test.
  int frames = 0;
  while (rocket && frames++ < 120) s.tw.frames(1);
  ASSERT_FALSE(rocket) << "it struck the wall";
  int bomblets = 0;
  for (Projectile* p : s.world.findAll<Projectile>()) bomblets += p->sceneObject().name() == "Bomblet";
  // A count of 6 releases 7, because the release loop includes its upper end.
  EXPECT_EQ(bomblets, 7);
  // The single explosion is the rocket's own, as no bomblet has burst yet.
  EXPECT_EQ(s.world.findAll<Explosion>().size(), 1u);
  s.tw.run(1.0);
  EXPECT_TRUE(s.world.findAll<Projectile>().empty()) << "the bomblets burst at the end of their short life";
}

}  // namespace
}  // namespace rw

// The projectile gun and what it fires: charged launches, seekers, cluster
// bombs, direct and explosive hits, and the explosion's falloff, shake and
// push.
#include <gtest/gtest.h>

#include "CombatScene.h"
#include "combat/CharacterDamage.h"
#include "combat/Explosion.h"
#include "combat/Health.h"
#include "combat/Projectile.h"
#include "combat/Weapon.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/shooter/Vibration.h"

namespace rw {
namespace {

using test::CombatScene;

// Shells of one round leave from one spot: their layer ignores itself.
constexpr int kShellLayer = 8;

// A small projectile without gravity; `tune` sets its editor values.
SpawnTemplate shellTemplate(std::function<void(Projectile&)> tune = {}, int* made = nullptr) {
  // Both arguments are copied into the factory, but `made` is a pointer, so the integer behind it
  // must outlive the template. It may be null when nobody counts.
  return SpawnTemplate("Shell", [tune, made](World& w) -> SceneObject& {
    if (made) ++*made;
    SceneObject& o = w.createObject("Shell");
    o.setLayer(kShellLayer);
    o.addComponent<SphereCollider>().setRadius(0.1f);
    o.addComponent<Rigidbody>().setUseGravity(false);
    Projectile& p = o.addComponent<Projectile>();
    // Runs after the collider, the body and the projectile are in place, so a test's values
    // replace the defaults.
    if (tune) tune(p);
    return o;
  });
}

SpawnTemplate counting(const std::string& name, int& made) {
  // The name is copied and the counter held by reference. The object made is bare, with no
  // Explosion or Projectile on it, so it can be counted but does no harm.
  return SpawnTemplate(name, [name, &made](World& w) -> SceneObject& {
    ++made;
    return w.createObject(name);
  });
}

struct LauncherScene : CombatScene {
  Weapon* gun = nullptr;
  explicit LauncherScene(std::function<void(Weapon&)> configure = {}) {
    // Set before a gun can launch anything: shells made at the same spot would otherwise collide
    // with each other at once.
    Physics::ignoreLayerCollision(world, kShellLayer, kShellLayer);
    SceneObject& g = world.createObject("Launcher");
    g.transform().setPosition({0, 1.5f, 1});  // clear of the player's capsule
    gun = &g.addComponent<Weapon>();
    gun->type = WeaponType::Projectile;
    gun->playerWeapon = false;
    gun->makeMuzzleEffects = false;
    gun->fireSound = makeClip("Launch", 0.2f);
    // Runs after the scene's own settings, so a test may override them, and before the first
    // frame, so the weapon starts with the final values.
    if (configure) configure(*gun);
    tw.frames(1);
  }
  std::vector<Projectile*> projectiles() { return world.findAll<Projectile>(); }
};

TEST(Projectiles, OnlyTheFirstProjectileOfAChargedRoundGetsTheCharge) {
  LauncherScene s([](Weapon& w) {
    w.projectile = shellTemplate();
    w.shotPerRound = 3;
    w.warmup = true;
    w.multiplyPower = true;
    w.powerMultiplier = 2;
  });
  // The charge is heat times multiplier, 1.5 * 2 = 3, and the first shell's 300 and 1500 are three
  // times 100 and 500. Launching it uses up the heat, so the later shells are multiplied by 0 and
  // get neither damage nor force.
  s.gun->heat = 1.5f;
  s.gun->Launch();
  const auto shells = s.projectiles();
  ASSERT_EQ(shells.size(), 3u);
  EXPECT_FLOAT_EQ(shells[0]->damage, 300);
  EXPECT_FLOAT_EQ(shells[0]->initialForce, 1500);
  EXPECT_FLOAT_EQ(shells[1]->damage, 0);
  EXPECT_FLOAT_EQ(shells[2]->initialForce, 0) << "no force: it flies at its speed";
  EXPECT_FLOAT_EQ(s.gun->heat, 0);
  EXPECT_EQ(s.gun->currentAmmo, 11) << "one round for the three";
  // Refs are taken before the frames run, because a shell could be destroyed meanwhile and a plain
  // pointer would not show it.
  Ref<Rigidbody> first(shells[0]->sceneObject().getComponent<Rigidbody>());
  Ref<Rigidbody> last(shells[2]->sceneObject().getComponent<Rigidbody>());
  s.tw.frames(3);
  ASSERT_TRUE(first && last);
  // With gravity off and no force, the last shell keeps its own speed of 10, while the first is
  // driven past 20 by its force.
  EXPECT_NEAR(glm::length(last->velocity()), 10, 1e-3f);
  EXPECT_GT(first->velocity().z, 20);
}

TEST(Projectiles, AMissingTemplateWarnsPerProjectileAndStillSpendsTheRound) {
  // No projectile is set, so each of the two launches in the round logs its warning, while the
  // ammunition and the sound are spent once for the round.
  LauncherScene s([](Weapon& w) { w.shotPerRound = 2; });
  s.gun->Launch();
  EXPECT_EQ(s.tw.log().count(
                "Projectile to be instantiated is null.  Make sure to set the Projectile field in the inspector."),
            2);
  EXPECT_EQ(s.gun->currentAmmo, 11);
  EXPECT_EQ(s.tw.audio().timesPlayed("Launch"), 1);
}

TEST(Projectiles, AIFiringOnAProjectileGunIgnoresTheBurstLimit) {
  // With a burst of 2 and a pause of 100, a gun that obeyed the limit would fall silent long
  // before eight launches. Unlimited ammunition keeps the magazine from ending the run, and the
  // short lifetime clears the shells away.
  LauncherScene s([](Weapon& w) {
    w.projectile = shellTemplate([](Projectile& p) { p.lifetime = 0.05f; });
    w.burstRate = 2;
    w.burstPause = 100;
    w.infiniteAmmo = true;
  });
  for (int i = 0; i < 60; ++i) {
    s.gun->AIFiring();
    s.tw.frames(1);
  }
  EXPECT_GE(s.tw.audio().timesPlayed("Launch"), 8);
}

TEST(Projectiles, ASeekerTurnsToTheTargetMostNearlyAhead) {
  LauncherScene s;
  SceneObject& far = s.world.createObject("Far");
  far.setTag("Enemy");
  far.transform().setPosition({0, 10, 60});
  SceneObject& near = s.world.createObject("Near");
  near.setTag("Enemy");
  // 60 degrees off the forward axis at a distance of 5, so x is about 4.33 and z is 2.5. This
  // target is far closer than the other but much further from straight ahead, which tells a choice
  // by angle from a choice by distance.
  near.transform().setPosition({5 * std::sin(glm::radians(60.0f)), 10, 5 * std::cos(glm::radians(60.0f))});
  SceneObject& shell = shellTemplate([](Projectile& p) {
                         p.projectileType = ProjectileType::Seeker;
                         p.initialForce = 0;
                         // At speed 1 the shell covers about one unit in the second that follows,
                         // so it turns without reaching either target.
                         p.speed = 1;
                         p.seekRate = 2;
                       }).instantiate(s.world, {0.5f, 10, 0}, math::identity());
  s.tw.run(1.0);
  const Vec3 towardsFar = glm::normalize(far.transform().position() - shell.transform().position());
  // A dot product above 0.999 means the nose is within about 2.6 degrees of the far target.
  EXPECT_GT(glm::dot(shell.transform().forward(), towardsFar), 0.999f);
}

TEST(Projectiles, ASeekerWithNoTargetsFliesStraight) {
  LauncherScene s;
  SceneObject& shell = shellTemplate([](Projectile& p) {
                         p.projectileType = ProjectileType::Seeker;
                         p.initialForce = 0;
                       }).instantiate(s.world, {0, 10, 0}, math::euler(0, 30, 0));
  const Vec3 forward = shell.transform().forward();
  s.tw.run(1.0);
  EXPECT_NEAR(glm::dot(shell.transform().forward(), forward), 1, 1e-5f);
  // One second at the default speed of 10 should cover 10 units along the first heading; the 0.3
  // allows for a frame or two of difference.
  EXPECT_NEAR(glm::distance(shell.transform().position(), Vec3(0, 10, 0) + forward * 10.0f), 0, 0.3f);
}

TEST(Projectiles, AClusterBombReleasesItsCountPlusOne) {
  struct Case {
    int num, released;
  };
  // The release loop counts its upper end in: 6 gives 7, 0 still gives 1, and -1 is the value that
  // releases none.
  for (const Case c : {Case{6, 7}, Case{0, 1}, Case{-1, 0}}) {
    LauncherScene s;
    int bombs = 0, blasts = 0;
    SceneObject& shell = shellTemplate([&](Projectile& p) {
                           p.projectileType = ProjectileType::ClusterBomb;
                           p.clusterBomb = counting("Bomblet", bombs);
                           p.clusterBombNum = c.num;
                           p.explosion = counting("Blast", blasts);
                         }).instantiate(s.world, {0, 10, 0}, math::identity());
    // Called directly with a point far from the shell at (0, 10, 0), so the blast's position shows
    // that the argument is used and not the shell's own place.
    shell.getComponent<Projectile>()->Explode({1, 2, 3});
    EXPECT_EQ(bombs, c.released) << c.num;
    EXPECT_EQ(blasts, 1);
    EXPECT_EQ(s.world.find("Blast")->transform().position(), Vec3(1, 2, 3));
    EXPECT_FALSE(shell.alive());
  }
}

TEST(Projectiles, AProjectileExplodesAtTheEndOfItsLife) {
  LauncherScene s;
  int blasts = 0;
  SceneObject& shell = shellTemplate([&](Projectile& p) {
                         p.lifetime = 0.5f;
                         p.initialForce = 0;
                         p.explosion = counting("Blast", blasts);
                       }).instantiate(s.world, {0, 10, 0}, math::identity());
  // The Ref reads as empty once the shell is destroyed; the plain reference must not be used after
  // that.
  Ref<SceneObject> alive(shell);
  // Stops at 0.4, short of the lifetime of 0.5, and the next run goes on to 0.6, so the burst is
  // pinned between the two.
  s.tw.run(0.4);
  EXPECT_EQ(blasts, 0);
  s.tw.run(0.2);
  EXPECT_EQ(blasts, 1);
  EXPECT_FALSE(alive);
}

TEST(Projectiles, ADirectHitHurtsWhatItStrikesAnExplosiveOneLeavesThatToItsExplosion) {
  for (const DamageType type : {DamageType::Direct, DamageType::Explosion}) {
    LauncherScene s;
    SceneObject& crate = s.wall("Crate", {0, 10, 5}, {2, 2, 2});
    Health& health = crate.addComponent<Health>();
    s.tw.frames(1);
    int blasts = 0;
    shellTemplate([&](Projectile& p) {
      p.damageType = type;
      p.damage = 30;
      // The blast is a bare counted object, so the crate can lose health through the direct hit
      // alone: 100 - 30 = 70, or 100 when damage is left to the explosion.
      p.explosion = counting("Blast", blasts);
    }).instantiate(s.world, {0, 10, 0}, math::identity());
    s.tw.run(1.0);
    EXPECT_EQ(blasts, 1);
    EXPECT_FLOAT_EQ(health.currentHealth, type == DamageType::Direct ? 70 : 100);
  }
}

TEST(Projectiles, AChargedDirectHitOnAZombieDealsTheMultipliedDamage) {
  LauncherScene s([](Weapon& w) {
    w.projectile = shellTemplate();
    w.warmup = true;
    w.multiplyPower = true;
    w.powerMultiplier = 2;
  });
  // 400 hit points outlast the charged 100 * 1.5 * 2 = 300, so the remaining 100 can be read from
  // a living zombie.
  SceneObject& z = s.spawnZombie({0, 0, 8}, {.hitPoints = 400, .deadReplacement = false});
  s.tw.frames(1);
  // Lowered from 1.5 so that the shell flies level into the zombie's body.
  s.gun->transform().setPosition({0, 1.0f, 1});
  s.gun->heat = 1.5f;
  s.gun->Launch();
  s.tw.run(1.0);
  EXPECT_FLOAT_EQ(z.getComponent<CharacterDamage>()->hitPoints, 100);
  EXPECT_EQ(s.tw.log().count("Character Damage"), 1);
}

struct BlastScene : CombatScene {
  Health& target(const std::string& name, const Vec3& at) {
    SceneObject& o = wall(name, at, {0.2f, 0.2f, 0.2f});
    Health& h = o.addComponent<Health>();
    // Targets must outlive the blast, even at zero health, so that their remaining health can be
    // read.
    h.canDie = false;
    return h;
  }
  Explosion& blast(const Vec3& at, std::function<void(Explosion&)> tune = {}) {
    // The scope closes on return, after `tune` has set its values, so the explosion is not started
    // half configured.
    World::BuildScope scope(world);
    SceneObject& o = world.createObject("Explosion");
    o.transform().setPosition(at);
    Explosion& e = o.addComponent<Explosion>();
    if (tune) tune(e);
    return e;
  }
};

TEST(Explosions, DamageFallsWithTheInverseOfTheDistance) {
  BlastScene s;
  struct Case {
    Vec3 at;
    float left;
  };
  const Vec3 centre(0, 5, 0);
  // Distance runs from the blast to the target's centre, not its surface: at 4 units the loss is
  // 2.5, where the near face of the 0.2 box would give about 2.56.
  const Case cases[] = {
      {{4, 5, 0}, 97.5f},  // 10 / 4
      {{0, 5, 2}, 95},     // 10 / 2
      {{0, 6, 0}, 90},     // 10 / 1
      {{0.5f, 5, 0}, 80},  // 10 / 0.5
      {centre, 0},         // at the very centre: 10 / 0.1, not a division by zero
  };
  std::vector<Health*> targets;
  for (const Case& c : cases) targets.push_back(&s.target("T", c.at));
  s.tw.frames(1);
  s.blast(centre);
  // Creating the explosion harms nobody yet; the damage comes with the next frame.
  for (std::size_t i = 0; i < targets.size(); ++i) EXPECT_FLOAT_EQ(targets[i]->currentHealth, 100) << "not yet";
  s.tw.frames(1);
  for (std::size_t i = 0; i < targets.size(); ++i)
    EXPECT_NEAR(targets[i]->currentHealth, cases[i].left, 1e-3f) << i;
}

TEST(Explosions, BlastsShakeCamerasAndThrowBodies) {
  BlastScene s;
  // The rig has the collider that the blast can find, while the Vibration sits on its child, so
  // the shake has to be passed down to the camera.
  SceneObject& rig = s.wall("CameraRig", {0, 5, 2}, {0.2f, 0.2f, 0.2f});
  SceneObject& cam = s.world.createObject("Camera", &rig.transform());
  Vibration& shake = cam.addComponent<Vibration>();
  SceneObject& crate = s.world.createObject("Crate");
  // Level with the blast, so a push straight outwards would have no upward part; with gravity off,
  // any rise comes from the blast's own lift.
  crate.transform().setPosition({3, 5, 0});
  crate.addComponent<BoxCollider>();
  Rigidbody& body = crate.addComponent<Rigidbody>();
  body.setUseGravity(false);
  s.tw.frames(1);
  s.blast({0, 5, 0}, [](Explosion& e) { e.explosionForce = 50; });
  s.tw.frames(2);
  EXPECT_EQ(shake.shakeCount(), 1);
  // The rig is 2 away, which makes the bound 1 / (2 * 0.5) = 1.
  const float v = 1 / (2 * 0.5f);
  EXPECT_LE(std::abs(shake.lastOffset().x), v);
  EXPECT_GT(body.velocity().x, 0) << "thrown away from the centre";
  EXPECT_GT(body.velocity().y, 0) << "and upwards";
}

TEST(Explosions, ABlastWithoutDamageOnlyPushes) {
  BlastScene s;
  // At a distance of 1 an ordinary blast would take 10, so an unchanged 100 shows that the switch
  // works.
  Health& h = s.target("T", {1, 5, 0});
  s.tw.frames(1);
  s.blast({0, 5, 0}, [](Explosion& e) { e.causeDamage = false; });
  s.tw.frames(2);
  EXPECT_FLOAT_EQ(h.currentHealth, 100);
}

}  // namespace
}  // namespace rw

// Zombies shot through the body and through their hit zones: hit points,
// health bar, hit reaction, retaliation, backstab, bullet time, the kill
// report and coins, the ragdoll swap and its push, and the head-shot banner.
#include <gtest/gtest.h>

#include "CombatScene.h"
#include "content/art/ZombieRig.h"
#include "combat/CharacterDamage.h"
#include "combat/HeadShot.h"
#include "combat/Weapon.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/shooter/HitZone.h"
#include "platform/physics/BoxCollider.h"
#include "platform/shooter/CorpseRemover.h"
#include "platform/shooter/DroppedWeapon.h"
#include "platform/shooter/FrameworkArrow.h"
#include "platform/shooter/HordeRoster.h"
#include "platform/shooter/NavAgent.h"
#include "platform/shooter/ZombieBrain.h"
#include "platform/ui/Selectable.h"

namespace rw {
namespace {

using test::CombatScene;

// These three helpers dereference whatever the lookup returns, so the zombie must carry the
// component and, for zoneOf, have a child of that name. After a kill that swaps in the ragdoll the
// zombie is gone, so read through them only on one that is still alive.
CharacterDamage& damageOf(SceneObject& zombie) { return *zombie.getComponent<CharacterDamage>(); }
ZombieBrain& brainOf(SceneObject& zombie) { return *zombie.getComponent<ZombieBrain>(); }
HitZone& zoneOf(SceneObject& zombie, const char* part) {
  return *zombie.transform().find(part)->sceneObject().getComponent<HitZone>();
}

// With deadReplacement off, a killed zombie stays in the scene instead of being swapped for the
// ragdoll. Tests that read hit points, the brain or the hit zones after a kill depend on this.
content::ZombieOptions stays() {
  content::ZombieOptions o;
  o.deadReplacement = false;
  return o;
}

TEST(ZombieDamage, BodyShotsLowerHitPointsAndBarAndTheThirdOneTurnsIt) {
  CombatScene s;
  SceneObject& z = s.spawnZombie({0, 0, 10});
  // The frame lets the zombie's components start before the first shot. Starting is also what
  // registers a brain with the roster.
  s.tw.frames(1);
  CharacterDamage& d = damageOf(z);
  ZombieBrain& brain = brainOf(z);
  Slider& bar = *z.getComponentInChildren<Slider>(true);
  ASSERT_FLOAT_EQ(bar.value(), 100);
  Weapon& gun = s.gun({0, 1.0f, 0}, {0, 0, 1}, 30);

  const float left[] = {70, 40, 10};
  const bool turned[] = {false, false, true};  // judged on 1.0, 0.7, 0.4 before each hit
  for (int i = 0; i < 3; ++i) {
    s.tw.log().lines();
    gun.Fire();
    EXPECT_FLOAT_EQ(d.hitPoints, left[i]);
    EXPECT_FLOAT_EQ(bar.value(), left[i]);
    EXPECT_EQ(brain.animator->triggerCount("Hit"), i + 1);
    EXPECT_EQ(brain.damaged, turned[i]) << "after hit " << i + 1;
  }
  // A weapon's shot counts as the player's, so the zombie turns on the player's transform.
  EXPECT_EQ(brain.target.get(), &s.player->transform());
  EXPECT_TRUE(brain.playerAttacked);
  // This comes to 0.45 for the player. When the attacker is another zombie, the height is that
  // zombie's own eyeHeight instead, as the faction test checks.
  EXPECT_FLOAT_EQ(brain.targetEyeHeight, 0.25f * 1.8f);
  // The log line tells which way a hit went in: "Character Damage" for the body capsule, "Location
  // Damage" for a hit zone. Three body shots must leave three of the first and none of the second.
  EXPECT_EQ(s.tw.log().count("Character Damage"), 3);
  EXPECT_EQ(s.tw.log().count("Location Damage"), 0) << "the capsule carries the zombie's hit points";
  EXPECT_EQ(d.attackDir2, Vec3(0, 0, 1)) << "the shot's own direction";
}

TEST(ZombieDamage, HeadShotsGoThroughTheHeadZoneScaled) {
  CombatScene s;
  SceneObject& z = s.spawnZombie({0, 0, 10});
  s.tw.frames(1);
  // A level shot from 1.62 meets the head's zone, where one from 1.0 meets the body capsule. The
  // zone scales the damage before passing it on: 100 - 20 x 2 leaves 60.
  Weapon& gun = s.gun({0, 1.62f, 0}, {0, 0, 1}, 20);
  gun.Fire();
  EXPECT_FLOAT_EQ(damageOf(z).hitPoints, 60) << "20 x the head's multiplier of 2";
  EXPECT_EQ(s.tw.log().count("Location Damage"), 1);
  EXPECT_EQ(s.tw.log().count("Character Damage"), 0);
}

// The kill boundary includes zero: 30 points less a hit of 30 is a death, not a survivor with
// nothing left. A killing hit also skips the hit reaction, so the "Hit" trigger stays at 0.
TEST(ZombieDamage, AHitOfExactlyTheRemainingHitPointsKillsWithoutTouchingTheBar) {
  CombatScene s;
  SceneObject& z = s.spawnZombie({0, 0, 10}, stays());
  s.tw.frames(1);
  CharacterDamage& d = damageOf(z);
  Slider& bar = *z.getComponentInChildren<Slider>(true);
  // Writing the field directly leaves the bar at 100, so if the killing hit updated the bar, the
  // check below would see it change.
  d.hitPoints = 30;
  s.gun({0, 1.0f, 0}, {0, 0, 1}, 30).Fire();
  EXPECT_FLOAT_EQ(d.hitPoints, 0);
  EXPECT_FLOAT_EQ(bar.value(), 100);
  EXPECT_EQ(brainOf(z).animator->triggerCount("Hit"), 0);
  EXPECT_EQ(s.kills(), 1);
}

TEST(ZombieDamage, OneKillReportAndOnePaymentPerZombieHoweverOftenItIsHit) {
  CombatScene s;
  content::ZombieOptions o = stays();
  o.coins = 25;
  HordeRoster& roster = s.world.createObject("Roster").addComponent<HordeRoster>();
  SceneObject& z = s.spawnZombie({0, 0, 10}, o);
  s.tw.frames(1);
  ASSERT_TRUE(roster.contains(brainOf(z))) << "a brain registers when it starts";
  Weapon& gun = s.gun({0, 1.0f, 0}, {0, 0, 1}, 150);

  gun.Fire();
  EXPECT_EQ(s.kills(), 1);
  EXPECT_EQ(ScoreScript::coins(), 25);
  EXPECT_FALSE(roster.contains(brainOf(z))) << "unregistered at the killing hit";
  EXPECT_TRUE(brainOf(z).agent->isStopped);
  s.tw.frames(1);
  EXPECT_TRUE(s.cashImage->activeSelf()) << "the cash image flashes a frame later";
  // The flash must be over before the second shot. If the image were still on from the first, the
  // later check could not tell a new flash from the old one.
  s.tw.run(1.1);
  EXPECT_FALSE(s.cashImage->activeSelf());

  gun.Fire();  // a dead zombie: no second report, no second coins, another flash
  EXPECT_EQ(s.kills(), 1);
  EXPECT_EQ(ScoreScript::coins(), 25);
  // A killing hit does not set the bar, as the test above shows; after this further hit it has
  // come down to 0.
  Slider& bar = *z.getComponentInChildren<Slider>(true);
  EXPECT_FLOAT_EQ(bar.value(), 0);
  s.tw.frames(1);
  EXPECT_TRUE(s.cashImage->activeSelf());

  // The Ref turns false once the object is destroyed, so it can be tested after the zombie is
  // gone. About 1.1 seconds have passed since the kill: 7.5 more make 8.6, when the zombie must
  // still be there, and another 0.6 make 9.2, when it must not. Had the second hit restarted the
  // nine seconds, removal would fall near 10.1 and the last check would fail.
  Ref<SceneObject> alive(z);
  s.tw.run(7.5);
  EXPECT_TRUE(alive);
  s.tw.run(0.6);
  EXPECT_FALSE(alive) << "nine seconds after the first animated death";
}

TEST(ZombieDamage, ABodyShotKillSwapsInTheRagdollAndPushesItsChestAlongTheShot) {
  CombatScene s;
  SceneObject& z = s.spawnZombie({0, 0, 10});
  s.tw.frames(1);
  Weapon& gun = s.gun({0, 1.0f, 0}, {0, 0, 1}, 200);
  z.transform().find("LeftArm")->setLocalRotation(math::euler(0, 0, 40));  // a pose to copy
  gun.Fire();
  EXPECT_FALSE(z.alive());
  EXPECT_EQ(s.kills(), 1);
  SceneObject* ragdoll = s.world.find("ZombieRagdoll");
  ASSERT_NE(ragdoll, nullptr);
  EXPECT_EQ(ragdoll->transform().position(), Vec3(0, 0, 10));
  Transform* arm = ragdoll->transform().find("LeftArm");
  EXPECT_NEAR(arm->eulerAngles().z, 40, 1e-3f) << "the pose is copied";
  Rigidbody* chest = ragdoll->transform().find("Chest")->sceneObject().getComponent<Rigidbody>();
  Rigidbody* head = ragdoll->transform().find("Head")->sceneObject().getComponent<Rigidbody>();
  // The shot's direction has no x part: the chest alone takes 10 along
  // (zombie - gun), at a mass of 6.
  const Vec3 expected = glm::normalize(Vec3(0, 0, 10) - Vec3(0, 1.0f, 0)) * (10.0f / 6.0f);
  // From the gun to the zombie's origin is (0, -1, 10), about 10.05 long, so the chest should move
  // at about 1.66 in z and -0.17 in y; the push tilts down because the gun is higher than the
  // origin. No frame has run since the shot, so gravity has not yet changed the velocities.
  EXPECT_NEAR(chest->velocity().z, expected.z, 1e-3f);
  EXPECT_NEAR(chest->velocity().y, expected.y, 1e-3f);
  EXPECT_NEAR(glm::length(head->velocity()), 0, 1e-4f);
  CorpseRemover* remover = ragdoll->getComponent<CorpseRemover>();
  ASSERT_NE(remover, nullptr);
  EXPECT_TRUE(remover->enabled());
  EXPECT_FLOAT_EQ(remover->stayTime, 15);
  s.tw.run(15.1);
  EXPECT_EQ(s.world.find("ZombieRagdoll"), nullptr) << "the corpse goes after its stay time";
}

TEST(ZombieDamage, ASideShotKillPushesThePartTheShotMeets) {
  CombatScene s;
  s.spawnZombie({0, 0, 10});
  s.tw.frames(1);
  // From the west at arm height: the zombie faces the player (south), so its
  // right arm is the ragdoll's first part along the shot once the zombie's
  // own colliders are gone.
  const Vec3 dir = glm::normalize(Vec3(1, 0, 0.02f));
  // The direction has an x part here, so the push goes to the part on the shot's line and not to
  // the chest by default.
  s.gun(Vec3(-3, 1.2f, 10), dir, 300).Fire();
  SceneObject* ragdoll = s.world.find("ZombieRagdoll");
  ASSERT_NE(ragdoll, nullptr);
  Rigidbody* arm = ragdoll->transform().find("RightArm")->sceneObject().getComponent<Rigidbody>();
  Rigidbody* chest = ragdoll->transform().find("Chest")->sceneObject().getComponent<Rigidbody>();
  // The arm is pushed along the shot itself, giving about 1.67 in x. Along (zombie - gun), as in
  // the chest case, it would be about 1.55, so this check tells the two rules apart.
  EXPECT_NEAR(arm->velocity().x, dir.x * 10 / 6, 1e-3f);
  EXPECT_NEAR(glm::length(chest->velocity()), 0, 1e-4f);
}

TEST(ZombieDamage, AnExplosionKillThrowsEveryPartAwayFromBelowTheBlast) {
  CombatScene s;
  SceneObject& z = s.spawnZombie({0, 0, 10});
  s.tw.frames(1);
  const Vec3 blast(0, 0.5f, 8);
  // In order: damage, direction, where the hit came from, the attacker, whether the player did it,
  // and whether it was an explosion. The last flag selects the throw tested here.
  damageOf(z).ApplyDamage(500, Vec3(0, 0, 1), blast, nullptr, false, true);
  SceneObject* ragdoll = s.world.find("ZombieRagdoll");
  ASSERT_NE(ragdoll, nullptr);
  // The push starts 2.5 below the blast, at (0, -2, 8), so for a zombie at (0, 0, 10) it points
  // along (0, 2, 2): up and away at 45 degrees. It is worked out from the zombie's origin, so all
  // parts share one direction and only the strength may differ, between 4.5 and 7.5.
  const Vec3 away = glm::normalize(Vec3(0, 0, 10) - (blast - Vec3(0, 2.5f, 0)));
  int parts = 0;
  for (Rigidbody* body : ragdoll->getComponentsInChildren<Rigidbody>()) {
    const Vec3 v = body->velocity() * 6.0f;  // the impulse
    EXPECT_NEAR(glm::dot(glm::normalize(v), away), 1, 1e-4f) << body->name();
    EXPECT_GE(glm::length(v), 4.5f - 1e-3f);
    EXPECT_LE(glm::length(v), 7.5f + 1e-3f);
    ++parts;
  }
  // Without this count, a ragdoll with no bodies would pass the loop unchecked.
  EXPECT_EQ(parts, static_cast<int>(content::zombieParts().size())) << "every part of the ragdoll";
}

TEST(ZombieDamage, BackstabWithAMeleeWeaponMultipliesByThirtyTwo) {
  struct Case {
    float damage;
    float swingDelay;
    bool behind;
    float hitPointsAfter;
    bool bulletTime;
  };
  // A backstab may take hit points below zero: 100 - 5 x 32 = -60. A hit of 150 already kills by
  // itself, so it is not multiplied, brings no bullet time, and leaves 0 rather than -50.
  const Case cases[] = {
      {5, 0.4f, true, -60, true},    // 160 taken: a kill, and bullet time
      {150, 0.4f, true, 0, false},   // an ordinary killing hit
      {5, 0, true, 95, false},       // no melee weapon
      {5, 0.4f, false, 95, false},   // not from behind
  };
  for (const Case& c : cases) {
    // A new scene for each case keeps one case's bullet time and damage out of the next.
    CombatScene s;
    SceneObject& z = s.spawnZombie({0, 0, 3}, stays());
    s.tw.frames(1);
    s.knife->meleeSwingDelay = c.swingDelay;
    // This is set by hand after the frame, and no other frame runs before the hit, so the brain
    // cannot work it out afresh in between.
    brainOf(z).playerIsBehind = c.behind;
    damageOf(z).ApplyDamage(c.damage, Vec3(0, 0, 1), Vec3(0), &s.player->transform(), true, false);
    EXPECT_FLOAT_EQ(damageOf(z).hitPoints, c.hitPointsAfter) << c.damage << " " << c.swingDelay << " " << c.behind;
    EXPECT_EQ(s.player->inBulletTime(), c.bulletTime) << c.damage;
  }
}

TEST(ZombieDamage, ABackstabNeedsThePlayersHand) {
  CombatScene s;
  SceneObject& z = s.spawnZombie({0, 0, 3}, stays());
  SceneObject& other = s.spawnZombie({3, 0, 3}, stays());
  s.tw.frames(1);
  s.knife->meleeSwingDelay = 0.4f;
  brainOf(z).playerIsBehind = true;
  // The knife and the position behind are both in place, so only the missing player flag keeps the
  // hit at 5. Multiplied, it would leave -60 instead of 95.
  damageOf(z).ApplyDamage(5, Vec3(0), other.transform().position(), &other.transform(), false, false);
  EXPECT_FLOAT_EQ(damageOf(z).hitPoints, 95) << "another zombie's blow is never a backstab";
}

TEST(ZombieDamage, DeathBulletTimeOnlyForThePlayersKills) {
  for (const bool byPlayer : {true, false}) {
    CombatScene s;
    content::ZombieOptions o = stays();
    // A chance of 1 takes luck out of the result. The second pass is an explosion that is not the
    // player's, and it must not slow time even so.
    o.sloMoDeathChance = 1;
    SceneObject& z = s.spawnZombie({0, 0, 3}, o);
    s.tw.frames(1);
    damageOf(z).ApplyDamage(200, Vec3(0), Vec3(0), nullptr, byPlayer, !byPlayer);
    EXPECT_EQ(s.player->inBulletTime(), byPlayer);
  }
}

TEST(ZombieDamage, AZombieTurnsOnAnAttackerOfAnotherFactionOnly) {
  // Faction 0 matches the zombie's own, so it must not turn; faction 1 differs, so it must.
  for (const int attackerFaction : {0, 1}) {
    CombatScene s;
    SceneObject& z = s.spawnZombie({0, 0, 5}, stays());
    content::ZombieOptions o = stays();
    o.faction = attackerFaction;
    SceneObject& attacker = s.spawnZombie({2, 0, 5}, o);
    s.tw.frames(1);
    brainOf(attacker).eyeHeight = 1.7f;
    damageOf(z).hitPoints = 60;  // 0.6 of its start: below the ratio
    damageOf(z).ApplyDamage(10, Vec3(0), attacker.transform().position(), &attacker.transform(), false, false);
    ZombieBrain& brain = brainOf(z);
    EXPECT_EQ(brain.damaged, attackerFaction == 1);
    if (attackerFaction == 1) {
      EXPECT_EQ(brain.target.get(), &attacker.transform());
      EXPECT_EQ(brain.targetBrain.get(), &brainOf(attacker));
      EXPECT_FLOAT_EQ(brain.targetEyeHeight, 1.7f);
    }
  }
}

TEST(ZombieDamage, NoRetaliationForExplosionsOrWithoutAnAttacker) {
  CombatScene s;
  SceneObject& z = s.spawnZombie({0, 0, 5}, stays());
  s.tw.frames(1);
  // At 50 and then 45 of 100, both hits land at a ratio low enough to provoke a zombie, so only
  // the explosion flag and then the missing attacker hold it back. The time of the last attack is
  // still recorded.
  damageOf(z).hitPoints = 50;
  damageOf(z).ApplyDamage(5, Vec3(0), Vec3(0), &s.player->transform(), true, true);
  damageOf(z).ApplyDamage(5, Vec3(0), Vec3(0), nullptr, true, false);
  EXPECT_FALSE(brainOf(z).damaged);
  EXPECT_DOUBLE_EQ(brainOf(z).timeLastAttacked, s.world.time().time());
}

// Adds a banner, switched off, and the HeadShot component that holds a reference to it. The
// constructor runs a frame so that component has started before a test spawns its zombie.
struct HeadShotScene : CombatScene {
  SceneObject* banner = nullptr;
  HeadShotScene() {
    banner = &world.createObject("HeadshotBanner");
    banner->setActive(false);
    world.createObject("HeadShot").addComponent<HeadShot>().headshot = Ref<SceneObject>(*banner);
    tw.frames(1);
  }
  // Runs a frame itself, because the banner is looked for the frame after the kill. Each call
  // therefore moves the scene's clock on.
  bool bannerShownAfterAFrame() {
    tw.frames(1);
    return banner->activeSelf();
  }
};

TEST(ZombieDamage, HeadShotBannerOnlyForKillsFromCloserThanFifteen) {
  struct Case {
    float distance;
    bool banner;
  };
  for (const Case c : {Case{14.9f, true}, Case{15.0f, false}}) {
    HeadShotScene s;
    SceneObject& z = s.spawnZombie({0, 0, c.distance}, stays());
    s.tw.frames(1);
    Weapon& gun = s.gun({0, 1.62f, 0}, {0, 0, 1}, 60);
    // The distance counts to the head as it stands in the zombie's pose.
    const Vec3 head = z.transform().find("Head")->position() - gun.transform().position();
    // Moves the zombie along the line from gun to head by whatever the distance is off, so the
    // head ends up exactly c.distance away. If it measured 14.95 for a wanted 14.9, the zombie
    // would come 0.05 closer. The limit is strict: 15.0 itself gets no banner.
    z.transform().translate(glm::normalize(head) * (c.distance - glm::length(head)), Space::World);
    // The zombie was moved by hand and no frame runs before the shot, so the colliders must be
    // brought to the new place here or the shot would be tested against the old one.
    Physics::syncTransforms(s.world);
    gun.Fire();
    EXPECT_EQ(s.kills(), 1);
    EXPECT_EQ(s.bannerShownAfterAFrame(), c.banner) << c.distance;
    EXPECT_EQ(s.tw.log().count("HeadShot"), c.banner ? 1 : 0);
    EXPECT_EQ(s.tw.audio().timesPlayed("HeadShot"), c.banner ? 1 : 0) << "the head's clip plays at the head shot";
  }
}

TEST(ZombieDamage, HeadShotBannerNeverForExplosionsOrASecondKillHit) {
  HeadShotScene s;
  SceneObject& z = s.spawnZombie({0, 0, 5}, stays());
  s.tw.frames(1);
  HitZone& head = zoneOf(z, "Head");
  // A head hit by the player from close by, and 100 is enough to kill even unscaled, so only the
  // explosion flag is left to keep the banner away.
  head.ApplyDamage(100, Vec3(0, 0, 1), Vec3(0, 1.6f, 4), nullptr, true, true);
  EXPECT_LE(damageOf(z).hitPoints, 0);
  EXPECT_FALSE(s.bannerShownAfterAFrame()) << "an explosion";

  HeadShotScene t;
  SceneObject& y = t.spawnZombie({0, 0, 5}, stays());
  t.tw.frames(1);
  Weapon& gun = t.gun({0, 1.62f, 0}, {0, 0, 1}, 60);
  gun.Fire();
  ASSERT_TRUE(t.bannerShownAfterAFrame());
  // Lets the first banner go out, so that one raised by the second shot could be seen.
  t.tw.run(1.1);
  ASSERT_FALSE(t.banner->activeSelf());
  gun.Fire();  // the latch holds
  EXPECT_FALSE(t.bannerShownAfterAFrame());
  EXPECT_TRUE(zoneOf(y, "Head").headShotLatch);
}

TEST(ZombieDamage, AHitZoneWithoutItsZombieLosesTheHit) {
  CombatScene s;
  SceneObject& limb = s.world.createObject("StrayLimb");
  HitZone& zone = limb.addComponent<HitZone>();
  zone.ApplyDamage(10, Vec3(0), Vec3(0), nullptr, true, false);
  EXPECT_EQ(s.tw.log().count("HitZone StrayLimb has no zombie brain with a CharacterDamage; the hit is lost"), 1);
}

TEST(ZombieDamage, ArrowsInTheZombieDropFreeWhenItIsSwapped) {
  CombatScene s;
  SceneObject& z = s.spawnZombie({0, 0, 5});
  // As a child of the chest, the arrow would be destroyed along with the zombie unless the swap
  // detaches it first. It starts kinematic and as a trigger, the opposite of what is expected at
  // the end, so each check below shows a real change.
  SceneObject& arrow = s.world.createObject("Arrow", z.transform().find("Chest"));
  arrow.setLayer(2);
  auto& box = arrow.addComponent<BoxCollider>();
  box.setTrigger(true);
  Rigidbody& body = arrow.addComponent<Rigidbody>();
  body.setKinematic(true);
  FrameworkArrow& stuck = arrow.addComponent<FrameworkArrow>();
  arrow.setActive(false);  // inactive ones drop too
  s.tw.frames(1);
  damageOf(z).ApplyDamage(500, Vec3(0, 0, 1), Vec3(0), &s.player->transform(), true, false);
  EXPECT_TRUE(arrow.alive()) << "not taken with the zombie";
  EXPECT_EQ(arrow.transform().parent(), nullptr);
  EXPECT_FALSE(body.isKinematic());
  EXPECT_FALSE(box.isTrigger());
  EXPECT_EQ(arrow.tag(), "Usable");
  EXPECT_TRUE(stuck.falling);
}

TEST(ZombieDamage, TheInPlaceRagdollSwitchDropsTheGunAndFreesTheBodies) {
  CombatScene s;
  content::ZombieOptions ragdollReady = stays();
  ragdollReady.limbBodies = true;
  SceneObject& z = s.spawnZombie({0, 0, 5}, ragdollReady);
  SceneObject& hand = s.world.createObject("Gun", z.transform().find("RightArm"));
  CharacterDamage& d = damageOf(z);
  d.gunObj = Ref<Transform>(hand.transform());
  d.gunStayTime = 3;
  d.gunItem = SpawnTemplate("DroppedGun", [](World& w) -> SceneObject& {
    SceneObject& g = w.createObject("DroppedGun");
    g.addComponent<BoxCollider>();
    g.addComponent<DroppedWeapon>();
    return g;
  });
  s.tw.frames(1);
  // The switch runs only for a zombie with several bodies, which limbBodies provides; the test
  // after this one covers a single body.
  ASSERT_GE(d.bodies.size(), 7u) << "one for each part";
  // ragdollState is true for the animated pose and false for the ragdoll, the reverse of
  // ragdollActive. A maintainer reading the name alone would take it the wrong way round.
  EXPECT_TRUE(d.ragdollState) << "the first frame settles the animated pose";
  EXPECT_TRUE(d.bodies[0]->isKinematic());
  d.ragdollActive = true;
  s.tw.frames(1);
  EXPECT_FALSE(d.ragdollState);
  EXPECT_FALSE(brainOf(z).animator->enabled());
  for (const auto& b : d.bodies) EXPECT_FALSE(b->isKinematic());
  EXPECT_FALSE(hand.activeSelf());
  ASSERT_TRUE(d.gunInst);
  EXPECT_TRUE(d.gunInst->getComponent<DroppedWeapon>()->removalPending());
  // Keeps its own reference to the dropped gun, so its removal can be checked whatever the switch
  // back does to gunInst. The gun goes within two frames of that switch, well before its
  // gunStayTime of 3 is up.
  Ref<SceneObject> dropped = d.gunInst;
  d.ragdollActive = false;
  s.tw.frames(1);
  EXPECT_TRUE(hand.activeSelf()) << "back to the animated pose";
  EXPECT_TRUE(brainOf(z).animator->enabled());
  s.tw.frames(1);
  EXPECT_FALSE(dropped);
}

TEST(ZombieDamage, AZombieWithOneBodyNeverRunsTheRagdollSwitch) {
  CombatScene s;
  SceneObject& z = s.world.createObject("Lone");
  z.addComponent<ZombieBrain>();
  z.addComponent<Rigidbody>();
  CharacterDamage& d = z.addComponent<CharacterDamage>();
  s.tw.frames(2);
  // With several bodies, the first frame would have set this to true and made them kinematic. Here
  // both stay as they were after two frames.
  EXPECT_FALSE(d.ragdollState);
  EXPECT_FALSE(z.getComponent<Rigidbody>()->isKinematic());
}

TEST(ZombieDamage, CopyTransformsRecurseMatchesChildrenByName) {
  CombatScene s;
  SceneObject& a = s.world.createObject("A");
  SceneObject& a1 = s.world.createObject("Arm", &a.transform());
  SceneObject& b = s.world.createObject("B");
  SceneObject& b1 = s.world.createObject("Arm", &b.transform());
  SceneObject& b2 = s.world.createObject("Tail", &b.transform());
  a.transform().setPosition({1, 2, 3});
  a1.transform().setLocalPosition({0, 1, 0});
  b2.transform().setLocalPosition({0, 0, -1});
  // The two roots are paired although their names differ; only the children are matched by name.
  // Tail has no match and keeps its local (0, 0, -1), but still moves with its parent: (1, 2, 3)
  // becomes (1, 2, 2).
  CharacterDamage::CopyTransformsRecurse(a.transform(), b.transform());
  EXPECT_EQ(b.transform().position(), Vec3(1, 2, 3));
  EXPECT_EQ(b1.transform().position(), Vec3(1, 3, 3));
  EXPECT_EQ(b2.transform().position(), Vec3(1, 2, 2)) << "no namesake: keeps its pose";
}

}  // namespace
}  // namespace rw

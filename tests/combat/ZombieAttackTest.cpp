// The zombie's attack: its aim, its reach, the damage roll, the delivery by
// layer, the rate and bursts, the muzzle flash and the brain's attack
// routine that fires it.
#include <gtest/gtest.h>

#include "CombatScene.h"
#include "combat/CharacterDamage.h"
#include "combat/NPCAttack.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRendererAccess.h"
#include "platform/render/Renderer.h"
#include "platform/shooter/BreakableProp.h"
#include "platform/shooter/ExplosiveProp.h"
#include "platform/shooter/FallingProp.h"
#include "platform/shooter/ImpactEffects.h"
#include "platform/shooter/LandMine.h"
#include "platform/shooter/ZombieBrain.h"

namespace rw {
namespace {

using test::CombatScene;

// Stages one zombie and hands its brain the target directly, so a test can call the attack without
// waiting for the zombie to find the player. A test changes the aim through
// lastSeenTargetPosition, not by moving the player.
struct AttackScene : CombatScene {
  SceneObject* zombie = nullptr;
  NPCAttack* attack = nullptr;
  ZombieBrain* brain = nullptr;
  // A zombie `distance` south of where it last saw the player, facing it.
  explicit AttackScene(float distance = 2, content::ZombieOptions options = {}) {
    // Enough for the longest series of blows: 40 at no more than 20 each take 800. lost() measures
    // from this same number.
    player->hitPoints = 1000;
    zombie = &spawnZombie({0, 0, distance}, options);
    tw.frames(1);
    attack = zombie->getComponent<NPCAttack>();
    brain = zombie->getComponent<ZombieBrain>();
    brain->target = Ref<Transform>(player->transform());
    // A copy of the position: the aim stays here even if the player is moved later.
    brain->lastSeenTargetPosition = player->transform().position();
    brain->targetEyeHeight = 1.5f;
  }
  float lost() const { return 1000 - player->hitPoints; }
};

TEST(ZombieAttack, PointBlankAimsExactlyWhereItSawThePlayer) {
  AttackScene s(2);
  s.attack->FireOneShot();
  // At 2 units there is neither spread nor a raise to eye height; the ray starts 1.6 above the
  // zombie's feet.
  EXPECT_EQ(s.attack->targetPos, Vec3(0, 0, 0));
  EXPECT_EQ(s.attack->rayOrigin, Vec3(0, 1.6f, 2));
}

TEST(ZombieAttack, FromAfarTheAimIsSpreadAndRaisedToTheEyesUnlessThePlayerIsDown) {
  struct Case {
    bool crouched, prone;
    float raised;
  };
  // A standing player's aim point is raised by the brain's targetEyeHeight of 1.5; crouched or
  // prone, it stays at the position last seen.
  for (const Case c : {Case{false, false, 1.5f}, Case{true, false, 0}, Case{false, true, 0}}) {
    AttackScene s(3);
    s.mover->crouched = c.crouched;
    s.mover->prone = c.prone;
    bool spread = false;
    for (int i = 0; i < 30; ++i) {
      s.attack->FireOneShot();
      // What remains after taking off the expected raise is the spread alone, up to 0.5 on each
      // axis.
      const Vec3 off = s.attack->targetPos - Vec3(0, c.raised, 0);
      EXPECT_LE(std::abs(off.x), 0.5f);
      EXPECT_LE(std::abs(off.y), 0.5f);
      EXPECT_LE(std::abs(off.z), 0.5f);
      // One clear deviation in 30 shots is enough, since a single random draw may fall close to 0.
      spread = spread || glm::length(off) > 0.05f;
    }
    EXPECT_TRUE(spread) << c.crouched << c.prone;
  }
}

TEST(ZombieAttack, AgainstAnotherZombieTheAimIsNeverRaised) {
  AttackScene s(2);
  SceneObject& other = s.spawnZombie({0, 0, 8}, {.faction = 1});
  s.tw.frames(1);
  s.brain->target = Ref<Transform>(other.transform());
  s.brain->targetBrain = Ref<ZombieBrain>(other.getComponent<ZombieBrain>());
  s.brain->lastSeenTargetPosition = {0, 1, 8};
  for (int i = 0; i < 10; ++i) {
    s.attack->FireOneShot();
    // 0.87 is just over the corner of a cube reaching 0.5 each way, sqrt(0.75) = 0.866. An aim
    // raised by 1.5 would be at least 1.0 off and fail.
    EXPECT_LE(glm::length(s.attack->targetPos - Vec3(0, 1, 8)), 0.87f);
  }
}

TEST(ZombieAttack, TheDamageRollLiesBetweenOnceAndTwiceTheDamage) {
  AttackScene s(2);
  std::vector<float> dealt;
  s.player->onDamaged = [&](float d, Transform* attacker) {
    dealt.push_back(d);
    EXPECT_EQ(attacker, &s.zombie->transform());
  };
  // Aimed at body height instead of the feet, so that each ray meets the player.
  s.brain->lastSeenTargetPosition = {0, 1.2f, 0};
  // FireOneShot does not wait for the fire rate, so all 40 blows land without a frame between
  // them.
  for (int i = 0; i < 40; ++i) s.attack->FireOneShot();
  ASSERT_EQ(dealt.size(), 40u);
  for (float d : dealt) {
    EXPECT_GE(d, 10);
    EXPECT_LE(d, 20);
  }
  // damageAmt keeps the latest roll, which other tests use to learn what a random blow was worth.
  EXPECT_FLOAT_EQ(dealt.back(), s.attack->damageAmt);
}

TEST(ZombieAttack, TheRayNeverStopsOnTheZombiesOwnBody) {
  AttackScene s(5);
  // Aimed at its own hips: only its own colliders lie on the way.
  s.brain->lastSeenTargetPosition = s.zombie->transform().position() + Vec3(0, 0.9f, 0);
  s.attack->Fire();
  EXPECT_FALSE(s.attack->hitObject);
  // An attack that strikes nothing still counts as fired.
  EXPECT_EQ(s.attack->shotsFired, 1);
  EXPECT_FLOAT_EQ(s.lost(), 0);
  EXPECT_GE(s.attack->hits.size(), 1u) << "its own parts were on the ray";
}

TEST(ZombieAttack, AZombieStrikingAnotherHurtsItAsANonPlayerAndMayBeTurnedOn) {
  AttackScene s(2);
  SceneObject& other = s.spawnZombie({0, 0, 8}, {.faction = 1});
  s.tw.frames(1);
  CharacterDamage& victim = *other.getComponent<CharacterDamage>();
  victim.hitPoints = 60;
  s.brain->target = Ref<Transform>(other.transform());
  s.brain->targetBrain = Ref<ZombieBrain>(other.getComponent<ZombieBrain>());
  s.brain->lastSeenTargetPosition = {0, 1.0f, 8};
  // The other zombie is 6 units away, where the aim would otherwise be spread; with 0 the ray goes
  // exactly to the point set above.
  s.attack->inaccuracy = 0;
  s.attack->FireOneShot();
  EXPECT_LT(victim.hitPoints, 60);
  ZombieBrain& turned = *other.getComponent<ZombieBrain>();
  EXPECT_TRUE(turned.damaged);
  // The victim's brain now has the striker as its target, set within the same call.
  EXPECT_EQ(turned.target.get(), &s.zombie->transform());
  EXPECT_EQ(victim.attackDir2, Vec3(0)) << "a zombie's blow has no direction";
}

TEST(ZombieAttack, TwoCallsWithinTheFireRateMakeOneAttack) {
  AttackScene s(2);
  int hits = 0;
  s.player->onDamaged = [&](float, Transform*) { ++hits; };
  s.attack->Fire();
  // The fire rate is 0.1 s. At 0.05 s the second call is refused; after 0.06 s more, 0.11 s have
  // passed and the third is accepted.
  s.tw.run(0.05);
  s.attack->Fire();
  EXPECT_EQ(hits, 1);
  s.tw.run(0.06);
  s.attack->Fire();
  EXPECT_EQ(hits, 2);
}

TEST(ZombieAttack, ABurstAddsAttacksEveryFireRateWhileTheTargetHolds) {
  struct Case {
    int burstShots;
    int attacks;
  };
  // burstShots is the total, first attack included: 3 gives three attacks, not four, and 0 still
  // gives one.
  for (const Case c : {Case{0, 1}, Case{3, 3}}) {
    AttackScene s(2);
    s.attack->burstShots = c.burstShots;
    int hits = 0;
    s.player->onDamaged = [&](float, Transform*) { ++hits; };
    s.attack->Fire();
    s.tw.run(1.0);
    EXPECT_EQ(hits, c.attacks) << c.burstShots;
    EXPECT_TRUE(s.attack->doneShooting);
    // The counter goes back to 0 when the burst ends, ready for the next one.
    EXPECT_EQ(s.attack->shotsFired, 0);
  }
}

TEST(ZombieAttack, TheBrainsAttackRoutineFiresOnceAfterItsDelay) {
  AttackScene s(2);
  int hits = 0;
  s.player->onDamaged = [&](float, Transform*) { ++hits; };
  ASSERT_TRUE(s.brain->attack());
  // The refused call must also leave the animation alone, so the trigger count below stays at 1.
  EXPECT_FALSE(s.brain->attack()) << "one attack at a time";
  EXPECT_EQ(s.brain->animator->triggerCount("Attack"), 1);
  // The blow falls between 0.45 and 0.55 s after the attack starts, and by then the routine has
  // ended too.
  s.tw.run(0.45);
  EXPECT_EQ(hits, 0);
  s.tw.run(0.1);
  EXPECT_EQ(hits, 1);
  EXPECT_FALSE(s.brain->attacking());
}

TEST(ZombieAttack, TheMuzzleFlashShowsBrieflyAfterEachAttack) {
  AttackScene s(2);
  SceneObject& flashObject = s.world.createObject("Flash", &s.zombie->transform());
  Renderer* flash = MeshRendererAccess::asRenderer(&MeshRendererAccess::addBox(flashObject, Vec3(0.1f), nullptr));
  // Off at first, so that only the attack can have switched it on.
  flash->setEnabled(false);
  s.attack->muzzleFlash = Ref<Renderer>(flash);
  s.attack->fireRate = 0.5f;
  s.attack->Fire();
  s.tw.frames(1);
  EXPECT_TRUE(flash->enabled());
  s.tw.run(0.2);
  EXPECT_FALSE(flash->enabled());
}

TEST(ZombieAttack, DeliveryByTheStruckObjectsLayer) {
  enum class Kind { FallingAndBreakable, Explosive, Mine, Player, Lean, Zombie, OtherLayer };
  for (const Kind kind : {Kind::FallingAndBreakable, Kind::Explosive, Kind::Mine, Kind::Player, Kind::Lean,
                          Kind::Zombie, Kind::OtherLayer}) {
    AttackScene s(2);
    s.attack->inaccuracy = 0;
    // Player and lean collider would otherwise stand in the ray's path; the aim itself is set
    // separately below.
    s.player->transform().setPosition({30, 0, 0});  // out of the way
    s.lean->transform().setPosition({30, 5, 0});
    // Colliders moved by their transforms must be synchronised before a ray cast sees them at the
    // new place.
    Physics::syncTransforms(s.world);
    // With no raise the ray runs level at 1.6 from z = 2 towards z = -4 and meets the target at z
    // = -1.
    s.brain->targetEyeHeight = 0;
    // Layer 5 joins the mask so that the ray can strike the target of the OtherLayer case; that
    // case is about a hit without a receiver, not a miss.
    s.brain->searchMask |= layerBit(5);
    s.brain->lastSeenTargetPosition = {0, 1.6f, -4};
    const int layer = kind == Kind::Player ? 11 : kind == Kind::Lean ? 20 : kind == Kind::Zombie ? 13
                      : kind == Kind::OtherLayer ? 5 : 0;
    SceneObject& target = s.wall("Target", {0, 1.6f, -1}, {1, 1, 0.3f}, layer);
    // Free of gravity, the target stays in the ray's path, and the push is what gives it speed.
    target.addComponent<Rigidbody>().setUseGravity(false);
    FallingProp* falling = nullptr;
    BreakableProp* breakable = nullptr;
    ExplosiveProp* explosive = nullptr;
    LandMine* mine = nullptr;
    PlayerBody* body = nullptr;
    CharacterDamage* zombie = nullptr;
    switch (kind) {
      case Kind::FallingAndBreakable:
        falling = &target.addComponent<FallingProp>();
        falling->hitPoints = 1000;
        breakable = &target.addComponent<BreakableProp>();
        breakable->hitPoints = 1000;
        explosive = &target.addComponent<ExplosiveProp>();  // only the first present of the three
        explosive->hitPoints = 1000;
        break;
      case Kind::Explosive:
        explosive = &target.addComponent<ExplosiveProp>();
        explosive->hitPoints = 1000;
        break;
      case Kind::Mine:
        mine = &target.addComponent<LandMine>();
        break;
      case Kind::Player:
      // Both cases carry the same PlayerBody, so the layer alone decides whether it is hurt.
      case Kind::OtherLayer:
        body = &target.addComponent<PlayerBody>();
        break;
      case Kind::Lean:
        target.addComponent<LeanHitZone>().body = Ref<PlayerBody>(s.player);
        break;
      case Kind::Zombie:
        target.addComponent<ZombieBrain>();
        zombie = &target.addComponent<CharacterDamage>();
        break;
    }
    s.tw.frames(1);
    Rigidbody& pushed = *target.getComponent<Rigidbody>();
    ImpactEffects& effects = *s.attack->ImpactEffectsComponent;
    s.attack->FireOneShot();
    ASSERT_TRUE(s.attack->hitObject) << int(kind);
    // Read after the shot, because the amount is rolled anew for each blow.
    const float amount = s.attack->damageAmt;
    switch (kind) {
      case Kind::FallingAndBreakable:
        EXPECT_FLOAT_EQ(falling->hitPoints, 1000 - amount);
        EXPECT_FLOAT_EQ(breakable->hitPoints, 1000 - amount);
        // The falling and the breakable prop each took the full amount; the explosive one on the
        // same object is spared because the breakable one comes before it.
        EXPECT_FLOAT_EQ(explosive->hitPoints, 1000);
        break;
      case Kind::Explosive:
        EXPECT_FLOAT_EQ(explosive->hitPoints, 1000 - amount);
        break;
      case Kind::Mine:
        EXPECT_TRUE(mine->detonated()) << "whatever the amount";
        break;
      case Kind::Player:
        EXPECT_FLOAT_EQ(body->hitPoints, 100 - amount);
        break;
      case Kind::Lean:
        // Compared loosely, since subtracting from 1000 costs a float some of its last digits.
        EXPECT_NEAR(s.lost(), amount, 1e-3f);
        break;
      case Kind::Zombie:
        EXPECT_FLOAT_EQ(zombie->hitPoints, 100 - amount);
        break;
      case Kind::OtherLayer:
        EXPECT_FLOAT_EQ(body->hitPoints, 100) << "no receiver on another layer";
        break;
    }
    const bool playerSide = kind == Kind::Player || kind == Kind::Lean;
    // A blow on the player's side makes no impact effect; each other kind makes exactly one, even
    // the layer without a receiver.
    EXPECT_EQ(effects.emitted(), playerSide ? 0 : 1) << int(kind);
    if (kind != Kind::Mine) {
      s.tw.frames(3);
      // The zombie at z = 2 strikes towards lower z, so a push along the attack gives a negative
      // speed. The frames before this let a physics step apply it.
      EXPECT_LT(pushed.velocity().z, 0) << "pushed along the attack, " << int(kind);
    }
  }
}

}  // namespace
}  // namespace rw

// The shooter framework's pieces behave as their names promise: the roster
// and spawner keep their zombies, a corpse remover removes after its stay
// time, blasts hurt once per victim and throw bodies, explosive props chain,
// mines detonate when stepped on or hurt, props break and fall, a shake
// plays out, one-shot sounds go when done, dropped guns remove themselves.
#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/shooter/Blast.h"
#include "platform/shooter/BreakableProp.h"
#include "platform/shooter/CorpseRemover.h"
#include "platform/shooter/DamageReceiver.h"
#include "platform/shooter/DroppedWeapon.h"
#include "platform/shooter/ExplosiveProp.h"
#include "platform/shooter/FallingProp.h"
#include "platform/shooter/HitZone.h"
#include "platform/shooter/HordeRoster.h"
#include "platform/shooter/HordeSpawner.h"
#include "platform/shooter/LandMine.h"
#include "platform/shooter/PlayClipAt.h"
#include "platform/shooter/PlayerArsenal.h"
#include "platform/shooter/PlayerBody.h"
#include "platform/shooter/PlayerMover.h"
#include "platform/shooter/SurfaceRotation.h"
#include "platform/shooter/Vibration.h"
#include "platform/shooter/ZombieBrain.h"

namespace rw {
namespace {

// A stand-in for the game's hit points: it records what reached it.
class Victim final : public DamageReceiver {
 public:
  float hitPoints = 100;
  // Counts calls, not damage, so a blast that reaches several colliders of one victim shows up as
  // more than one hit.
  int hits = 0;
  // This flag and the next start at the opposite of what the blast test expects, so that test
  // cannot pass on untouched defaults.
  bool lastExplosion = false;
  bool lastFromPlayer = true;
  Transform* lastAttacker = nullptr;
  Vec3 lastDir{0};
  void ApplyDamage(float damage, Vec3 dir, Vec3, Transform* attacker, bool isPlayer, bool isExplosion, Rigidbody*,
                   float) override {
    hitPoints -= damage;
    ++hits;
    lastExplosion = isExplosion;
    lastFromPlayer = isPlayer;
    lastAttacker = attacker;
    lastDir = dir;
  }
  float currentHitPoints() const override { return hitPoints; }
};

// An empty world with no floor: a body under gravity keeps falling. The log echo is a static
// switch, so the destructor turns it back on for the tests that follow.
struct Scene {
  World world;
  Scene() { Log::setEcho(false); }
  ~Scene() { Log::setEcho(true); }
  void run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) world.step(1.0 / 60);
  }
  // Builds a zombie whose origin is at its feet: the capsule is centred at 0.9 and 1.8 high, so it
  // spans 0 to 1.8. `victim`, when given, receives a pointer to a component that belongs to the
  // zombie, so it must not be used after the zombie is gone.
  SceneObject& zombieAt(const Vec3& at, Victim** victim = nullptr) {
    World::BuildScope scope(world);
    SceneObject& z = world.createObject("Zombie");
    z.transform().setPosition(at);
    auto& c = z.addComponent<CapsuleCollider>();
    c.setCenter({0, 0.9f, 0});
    c.setHeight(1.8f);
    z.addComponent<ZombieBrain>();
    Victim& v = z.addComponent<Victim>();
    if (victim) *victim = &v;
    // A second collider on a child object. The blast test needs it to prove one hit per victim,
    // and the player link test counts it among the brain's colliders.
    SceneObject& head = world.createObject("Head", &z.transform());
    head.transform().setLocalPosition({0, 1.9f, 0});
    head.addComponent<SphereCollider>().setRadius(0.15f);
    head.addComponent<HitZone>();
    return z;
  }
  // A 0.6 cube centred on `at`, so a height of 0.3 puts its base at zero. It has no Rigidbody;
  // tests that need one add it.
  SceneObject& prop(const Vec3& at) {
    SceneObject& o = world.createObject("Prop");
    o.transform().setPosition(at);
    o.addComponent<BoxCollider>().setSize(Vec3(0.6f));
    return o;
  }
};

TEST(HordeRoster, BrainsRegisterWhenTheyStartAndGoWhenUnregistered) {
  Scene s;
  HordeRoster& roster = s.world.createObject("Roster").addComponent<HordeRoster>();
  ZombieBrain& a = *s.zombieAt({0, 0, 5}).getComponent<ZombieBrain>();
  ZombieBrain& b = *s.zombieAt({2, 0, 5}).getComponent<ZombieBrain>();
  // Three frames, in which the brains start and register themselves; nothing here registers them
  // by hand.
  s.run(0.05);
  EXPECT_EQ(roster.count(), 2);
  // The two ways out of the roster are tried one after the other: `a` is taken off by a call while
  // its object lives on, `b` drops out because its object is destroyed.
  roster.unregisterNpc(a);
  EXPECT_FALSE(roster.contains(a));
  s.world.destroy(b.sceneObject());
  s.run(0.05);
  EXPECT_EQ(roster.count(), 0) << "a destroyed brain drops out";
}

TEST(HordeSpawner, SpawnsUpToItsLimitAndForgetsUnregisteredZombies) {
  Scene s;
  HordeSpawner& spawner = s.world.createObject("Spawner").addComponent<HordeSpawner>();
  spawner.maxAlive = 2;
  // The factory ignores the world it is handed and builds in the scene's own, which is the one the
  // spawner lives in.
  spawner.zombie = SpawnTemplate("Zombie", [&s](World&) -> SceneObject& { return s.zombieAt({0, 0, 0}); });
  ZombieBrain* first = spawner.spawn();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->spawned);
  EXPECT_EQ(first->spawner.get(), &spawner);
  ASSERT_NE(spawner.spawn(), nullptr);
  EXPECT_EQ(spawner.spawn(), nullptr) << "full";
  // Frees a slot without destroying the zombie, so the limit counts registered zombies and not
  // objects in the world. The total ends at 3 because the refused spawn is not counted.
  spawner.unregisterSpawnedNpc(*first);
  EXPECT_EQ(spawner.aliveCount(), 1);
  EXPECT_NE(spawner.spawn(), nullptr);
  EXPECT_EQ(spawner.spawnedTotal(), 3);
}

TEST(CorpseRemover, RemovesOnlyWhileSwitchedOnAndAfterItsStayTime) {
  Scene s;
  SceneObject& corpse = s.world.createObject("Corpse");
  // A Ref turns false once its object is destroyed, so it can be tested safely where the plain
  // reference could not.
  Ref<SceneObject> alive(corpse);
  CorpseRemover& remover = corpse.addComponent<CorpseRemover>();
  remover.setEnabled(false);
  remover.stayTime = 2;
  // Longer than the stay time on purpose: if the clock ran while the remover is off, the corpse
  // would vanish as soon as it is switched on. The later runs, 1.9 s and then 0.2 s, fall on
  // either side of the 2 s mark.
  s.run(3);
  EXPECT_TRUE(alive) << "switched off";
  remover.setEnabled(true);
  s.run(1.9);
  EXPECT_TRUE(alive) << "the clock starts when switched on";
  s.run(0.2);
  EXPECT_FALSE(alive);
}

TEST(Blast, HurtsEachVictimOnceWithLinearFalloffAndThrowsBodies) {
  Scene s;
  Victim* near = nullptr;
  Victim* far = nullptr;
  Victim* outside = nullptr;
  s.zombieAt({1, 0, 0}, &near);
  s.zombieAt({4, 0, 0}, &far);
  s.zombieAt({9, 0, 0}, &outside);
  PlayerBody& player = s.world.createObject("Player").addComponent<PlayerBody>();
  player.transform().setPosition({0, 0, 3});
  player.sceneObject().addComponent<CapsuleCollider>();
  SceneObject& crate = s.prop({-2, 0.3f, 0});
  Rigidbody& body = crate.addComponent<Rigidbody>();
  // Without gravity, the blast is what sets the crate moving.
  body.setUseGravity(false);
  s.run(0.05);
  Blast::detonate(s.world, {0, 0.9f, 0}, {6, 120, 10}, nullptr, nullptr);
  EXPECT_EQ(near->hits, 1) << "its capsule and its head zone, one hit";
  // Distance is taken to the zombie's origin at its feet, not to the nearest collider: from (0,
  // 0.9, 0) to (1, 0, 0) it is sqrt(1.81), about 1.35.
  EXPECT_NEAR(near->hitPoints, 100 - Blast::damageAt({6, 120, 10}, glm::distance(Vec3(0, 0.9f, 0), Vec3(1, 0, 0))), 1e-3f);
  EXPECT_LT(near->hitPoints, far->hitPoints);
  EXPECT_EQ(outside->hits, 0);
  EXPECT_TRUE(near->lastExplosion);
  EXPECT_FALSE(near->lastFromPlayer);
  EXPECT_EQ(near->lastAttacker, nullptr) << "a mine's blast names no attacker";
  EXPECT_GT(near->lastDir.x, 0.5f) << "pointing away from the blast";
  EXPECT_LT(player.hitPoints, 100);
  // The velocity is read after a few steps, so the push may take effect in the physics step and
  // not inside the blast call. The crate stands on the negative x side, so away from the blast
  // means a negative x velocity.
  s.run(0.05);
  EXPECT_LT(body.velocity().x, 0);
}

TEST(ExplosiveProp, ExplodesOnceWhenHurtEnoughAndChainsToItsNeighbours) {
  Scene s;
  SceneObject& a = s.prop({0, 0.3f, 0});
  ExplosiveProp& first = a.addComponent<ExplosiveProp>();
  first.hitPoints = 50;
  SceneObject& b = s.prop({2, 0.3f, 0});
  ExplosiveProp& second = b.addComponent<ExplosiveProp>();
  second.hitPoints = 50;
  Victim* victim = nullptr;
  // Placed at the same distance from both barrels, about 2.2 along the ground, so both blasts
  // reach it.
  s.zombieAt({1, 0, 2}, &victim);
  s.run(0.05);
  first.applyDamage(30);
  EXPECT_FALSE(first.exploded());
  // 50 - 30 leaves 20, and this second hit takes it below zero. No step runs before the checks, so
  // the whole chain, the neighbour's blast included, happens inside this call.
  first.applyDamage(30);
  EXPECT_TRUE(first.exploded());
  EXPECT_TRUE(second.exploded()) << "set off by the first blast";
  // Exactly two also shows that the first barrel does not go off again when the second one's blast
  // reaches it.
  EXPECT_EQ(victim->hits, 2) << "one hit from each barrel";
  EXPECT_NE(victim->lastAttacker, nullptr);
}

TEST(LandMine, DetonatesWhenAZombieStepsOnItOrWhenHurt) {
  Scene s;
  SceneObject& m = s.world.createObject("Mine");
  m.transform().setPosition({0, 0.05f, 0});
  auto& trigger = m.addComponent<BoxCollider>();
  trigger.setSize({1, 0.1f, 1});
  trigger.setTrigger(true);
  // A mine that goes off removes itself at the end of that frame: only a Ref
  // may look at it afterwards.
  const Ref<LandMine> mine(m.addComponent<LandMine>());
  Victim* victim = nullptr;
  SceneObject& z = s.zombieAt({3, 0, 0}, &victim);
  Rigidbody& feet = z.addComponent<Rigidbody>();
  // With no floor a dynamic body would drop away; a kinematic one stays where the test puts it.
  feet.setKinematic(true);
  s.run(0.1);
  // The zombie is at x = 3 and the trigger ends at 0.5, so the mine must still be there. An
  // ASSERT, because the next line reads through the Ref.
  ASSERT_TRUE(mine);
  EXPECT_FALSE(mine->detonated());
  z.transform().setPosition({0, 0, 0});
  s.run(0.1);
  EXPECT_FALSE(mine) << "detonated and removed";
  EXPECT_EQ(victim->hits, 1);

  // A fresh world in which no frame is run: this mine has no collider and has not been stepped,
  // yet damage must still set it off. Running a frame before the checks would leave `shot`
  // dangling.
  Scene t;
  LandMine& shot = t.world.createObject("Mine").addComponent<LandMine>();
  const Ref<LandMine> alive(shot);
  shot.applyDamage(0.01f);
  EXPECT_TRUE(shot.detonated()) << "whatever the amount (its memory lasts until the frame's end)";
  EXPECT_FALSE(alive) << "and it is on its way out";
}

TEST(Props, ABreakablePropBreaksAndAFallingPropFalls) {
  Scene s;
  SceneObject& glass = s.prop({0, 1, 0});
  Ref<SceneObject> alive(glass);
  BreakableProp& pane = glass.addComponent<BreakableProp>();
  int shards = 0;
  pane.brokenVersion = SpawnTemplate("Shards", [&shards](World& w) -> SceneObject& {
    ++shards;
    return w.createObject("Shards");
  });
  // The prop's hit points are left at their default, so the test relies on one hit of 30 not being
  // enough and two being enough.
  pane.applyDamage(30);
  EXPECT_TRUE(alive);
  pane.applyDamage(30);
  EXPECT_TRUE(pane.broken());
  // Counted before any frame runs, so the broken version is spawned inside applyDamage; the pane
  // itself only has to be gone after the frames that follow.
  EXPECT_EQ(shards, 1);
  s.run(0.05);
  EXPECT_FALSE(alive);

  SceneObject& sign = s.prop({5, 3, 0});
  Rigidbody& body = sign.addComponent<Rigidbody>();
  // Held in the air until hurt. If the hit did not release the body, the sign would still hang at
  // 3; half a second of free fall at normal gravity takes it down about 1.2.
  body.setKinematic(true);
  FallingProp& falling = sign.addComponent<FallingProp>();
  s.run(0.05);
  falling.applyDamage(40);
  EXPECT_TRUE(falling.fallen());
  s.run(0.5);
  EXPECT_LT(sign.transform().position().y, 2.5f);
}

TEST(Vibration, AShakeDrawsWithinItsRangeAndSettlesBack) {
  Scene s;
  SceneObject& cam = s.world.createObject("Camera");
  cam.transform().setLocalPosition({0, 1.6f, 0});
  Vibration& shake = cam.addComponent<Vibration>();
  shake.StartShakingRandom(-0.3f, 0.3f, -2, 2);
  EXPECT_TRUE(shake.shaking());
  // Read before any step, so the first offset and tilt are drawn by the starting call itself.
  EXPECT_LE(std::abs(shake.lastOffset().x), 0.3f);
  EXPECT_LE(std::abs(shake.lastTilt().z), 2.0f);
  s.run(1);
  EXPECT_FALSE(shake.shaking());
  // The camera must return to where it rested, not to zero, and keep no leftover from the offsets
  // added during the shake.
  EXPECT_NEAR(glm::distance(cam.transform().localPosition(), Vec3(0, 1.6f, 0)), 0, 1e-5f);
}

TEST(PlayClipAt, PlaysOnceAtThePointAndGoesWhenTheClipEnds) {
  Scene s;
  AudioSource* source = playClipAt(s.world, makeClip("Boom", 0.5f), {1, 2, 3});
  ASSERT_NE(source, nullptr);
  Ref<SceneObject> holder(source->sceneObject());
  EXPECT_EQ(holder->transform().position(), Vec3(1, 2, 3));
  EXPECT_EQ(AudioSystem::of(s.world).timesPlayed("Boom"), 1);
  // 36 frames, just past the clip's 0.5 s, after which the object holding the source must be gone.
  s.run(0.6);
  EXPECT_FALSE(holder);
  // A null clip gives no source back, so callers must be ready for a null result.
  EXPECT_EQ(playClipAt(s.world, nullptr, {}), nullptr);
}

TEST(DroppedWeapon, RemovesItselfAfterTheGivenTime) {
  Scene s;
  SceneObject& gun = s.world.createObject("DroppedGun");
  Ref<SceneObject> alive(gun);
  gun.addComponent<DroppedWeapon>().removeAfter(1);
  // This run and the next add up to 1.1 s, so the removal must come within a tenth of a second of
  // the time asked for.
  s.run(0.9);
  EXPECT_TRUE(alive);
  s.run(0.2);
  EXPECT_FALSE(alive);
}

TEST(ZombieBrain, LinksThePlayersPartsFromItsBody) {
  Scene s;
  SceneObject& p = s.world.createObject("Player");
  PlayerBody& body = p.addComponent<PlayerBody>();
  PlayerMover& mover = p.addComponent<PlayerMover>();
  auto& capsule = p.addComponent<CapsuleCollider>();
  capsule.setHeight(1.7f);
  mover.capsule = Ref<CapsuleCollider>(capsule);
  // The arsenal sits on a child object, so the link has to look below the player's own object to
  // find it.
  SceneObject& hands = s.world.createObject("Hands", &p.transform());
  PlayerArsenal& arsenal = hands.addComponent<PlayerArsenal>();
  ZombieBrain& brain = *s.zombieAt({0, 0, 5}).getComponent<ZombieBrain>();
  // Only the body is passed in; the brain must work out the rest. No frame is run, so neither the
  // links nor the collider list may wait for a step.
  brain.linkPlayer(&body);
  EXPECT_EQ(brain.playerObject.get(), &p);
  EXPECT_EQ(brain.playerTransform.get(), &p.transform());
  EXPECT_EQ(brain.playerMover.get(), &mover);
  EXPECT_EQ(brain.playerArsenal.get(), &arsenal);
  EXPECT_FLOAT_EQ(mover.capsuleHeight(), 1.7f);
  EXPECT_EQ(brain.colliders.size(), 2u) << "its capsule and its head";
}

TEST(SurfaceRotation, TurnsUpOntoTheNormal) {
  // Straight down is the hard case: it is opposite to up, so the cross product that usually gives
  // the turning axis is zero and another axis has to be picked.
  for (const Vec3 n : {Vec3(0, 1, 0), Vec3(0, -1, 0), Vec3(1, 0, 0), glm::normalize(Vec3(1, 1, -1))})
    EXPECT_NEAR(glm::dot(surfaceRotation(n) * math::kUp, n), 1, 1e-5f);
  // A zero normal has no direction to turn to; the result must be no rotation and not NaN from
  // normalising it.
  EXPECT_EQ(surfaceRotation(Vec3(0)), math::identity());
}

}  // namespace
}  // namespace rw

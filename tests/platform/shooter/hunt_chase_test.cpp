// The chase: a zombie after the player walks to him, stops in reach, turns to
// him and attacks once per attack routine; it keeps its target, last-seen
// position and eye heights current, fights a zombie set as its target
// until that one dies, and stops for good when it dies itself.
#include "HuntScene.h"

namespace rw::test {
namespace {

TEST(ChaseTest, WalksToThePlayerStopsInReachFacesHimAndAttacksOncePerAttack) {
  HuntScene scene;
  TestZombie z = scene.zombie({0, 0, 12}, 0, /*hunting=*/true);
  ASSERT_TRUE(scene.runUntil(6, [&] { return z.hunt->state() == HuntState::Attack; }));
  const float reach = groundDistance(z.position(), {0, 0, 0});
  EXPECT_LE(reach, z.hunt->attackRange);
  EXPECT_GT(reach, z.hunt->attackRange - 0.2f);  // it stops at the edge, not on the player
  EXPECT_TRUE(z.agent->isStopped);

  // It swings once it faces him closely enough, and turns on to face him square.
  ASSERT_TRUE(scene.runUntil(0.5, [&] { return z.animator->triggerCount("Attack") == 1; }));
  const Vec3 toPlayer = glm::normalize(-z.position() * Vec3(1, 0, 1));
  EXPECT_GE(glm::dot(z.object->transform().forward(), toPlayer), std::cos(glm::radians(z.hunt->attackAngle)) - 1e-4f);
  scene.run(0.4);
  EXPECT_EQ(*z.fired, 0);  // the swing's delay has not passed
  EXPECT_NEAR(glm::dot(z.object->transform().forward(), toPlayer), 1.0f, 1e-3f);
  scene.run(0.15);
  EXPECT_EQ(*z.fired, 1);

  // One swing, one shot: the delay, then the pause, then the next swing.
  scene.run(5.0);
  const int attacks = z.animator->triggerCount("Attack");
  EXPECT_EQ(*z.fired + (z.brain->attacking() ? 1 : 0), attacks);
  const float period = z.brain->attackDelay + z.hunt->attackCooldown;
  EXPECT_GE(attacks, static_cast<int>(5.6f / period));
  EXPECT_LE(attacks, static_cast<int>(5.6f / period) + 1);
  EXPECT_EQ(z.hunt->attacksStarted(), attacks);
  EXPECT_LE(groundDistance(z.position(), {0, 0, 0}), z.hunt->attackRange);
}

TEST(ChaseTest, FollowsThePlayerAndKeepsWhereItSawHimAndHisEyesCurrent) {
  HuntScene scene;
  TestZombie z = scene.zombie({0, 0, 8}, 180);
  scene.run(0.5);
  ASSERT_EQ(z.brain->target.get(), &scene.playerObject->transform());
  EXPECT_FLOAT_EQ(z.brain->targetEyeHeight, 0.25f * 1.8f);

  // The player walks off sideways; the zombie keeps him in sight and follows.
  for (int i = 0; i < 120; ++i) {
    scene.playerObject->transform().setPosition({i * 0.05f, 0, 0});
    scene.frames(1);
  }
  EXPECT_EQ(z.brain->lastSeenTargetPosition, scene.playerObject->transform().position());
  EXPECT_LT(groundDistance(z.position(), scene.playerObject->transform().position()), 4.0f);

  scene.playerCapsule->setHeight(1.2f);  // crouched
  scene.frames(1);
  EXPECT_FLOAT_EQ(z.brain->targetEyeHeight, 0.25f * 1.2f);

  // Out of reach again: the agent walks on.
  scene.playerObject->transform().setPosition({20, 0, 0});
  scene.run(0.5);
  EXPECT_FALSE(z.agent->isStopped);
  EXPECT_EQ(z.hunt->state(), HuntState::Chase);
}

TEST(ChaseTest, ReportsThePlayerBehindItToCombat) {
  HuntScene scene;
  TestZombie away = scene.zombie({0, 0, 5}, 0);
  TestZombie facing = scene.zombie({5, 0, 0}, -90);
  away.hunt->wanders = facing.hunt->wanders = false;
  away.agent->setEnabled(false);
  facing.agent->setEnabled(false);
  scene.frames(2);
  EXPECT_TRUE(away.brain->playerIsBehind);
  EXPECT_FALSE(facing.brain->playerIsBehind);
}

TEST(ChaseTest, TurnsOnTheZombieSetAsItsTargetUntilThatOneDies) {
  HuntScene scene;
  scene.playerObject->setActive(false);  // only the two zombies
  TestZombie attacker = scene.zombie({0, 0, 10}, 180);
  TestZombie enemy = scene.zombie({0, 0, 4}, 0);
  enemy.brain->eyeHeight = 1.3f;
  enemy.hunt->wanders = false;
  scene.frames(1);
  // What combat's retaliation does when `enemy` has hurt `attacker`.
  attacker.brain->target = Ref<Transform>(enemy.object->transform());
  attacker.brain->targetBrain = Ref<ZombieBrain>(*enemy.brain);
  attacker.brain->damaged = true;

  ASSERT_TRUE(scene.runUntil(5, [&] { return *attacker.fired > 0; }));
  EXPECT_FLOAT_EQ(attacker.brain->targetEyeHeight, 1.3f);
  EXPECT_LE(groundDistance(attacker.position(), enemy.position()), attacker.hunt->attackRange);
  EXPECT_FALSE(attacker.brain->huntPlayer);

  enemy.hitPoints->hitPoints = 0;
  scene.run(1.0);
  EXPECT_FALSE(attacker.brain->target);
  EXPECT_FALSE(attacker.brain->targetBrain);
  EXPECT_EQ(attacker.hunt->state(), HuntState::Idle);
  EXPECT_EQ(enemy.hunt->state(), HuntState::Dead);
}

TEST(ChaseTest, ThePlayerSetAsTargetByAHitMakesItHuntHim) {
  HuntScene scene;
  TestZombie z = scene.zombie({0, 0, 10}, 0);  // facing away, never saw him
  scene.frames(1);
  z.brain->target = Ref<Transform>(scene.playerObject->transform());
  z.brain->playerAttacked = true;
  scene.frames(1);
  EXPECT_TRUE(z.brain->huntPlayer);
  EXPECT_TRUE(scene.runUntil(8, [&] { return *z.fired > 0; }));
}

TEST(ChaseTest, GivesUpAZombieTargetThatStaysOutOfSight) {
  HuntScene scene;
  scene.playerObject->setActive(false);
  TestZombie attacker = scene.zombie({0, 0, 0}, 0);
  TestZombie enemy = scene.zombie({0, 0, 12}, 0);
  enemy.agent->setEnabled(false);
  enemy.hunt->setEnabled(false);
  scene.wall({0, 1.5f, 9}, {8, 3, 0.3f});
  scene.frames(1);
  attacker.brain->target = Ref<Transform>(enemy.object->transform());
  attacker.brain->targetBrain = Ref<ZombieBrain>(*enemy.brain);
  scene.frames(1);
  EXPECT_EQ(attacker.brain->lastSeenTargetPosition, Vec3(0, 0, 12));  // a target set from outside is known
  EXPECT_FALSE(attacker.hunt->seesTarget());
  attacker.brain->lastSeenTargetPosition = {0, 0, 6};  // where it lost sight of it

  scene.run(2.0);
  EXPECT_EQ(attacker.hunt->state(), HuntState::Chase);
  EXPECT_LT(groundDistance(attacker.position(), {0, 0, 6}), 0.5f);  // went to look
  EXPECT_TRUE(attacker.brain->target);
  scene.run(attacker.hunt->giveUpTime);
  EXPECT_FALSE(attacker.brain->target);
  EXPECT_EQ(*attacker.fired, 0);
}

TEST(ChaseTest, ADeadZombieStopsWhereItFellAndAttacksNoMore) {
  HuntScene scene;
  TestZombie z = scene.zombie({0, 0, 8}, 180, true);
  ASSERT_TRUE(scene.runUntil(5, [&] { return z.brain->attacking(); }));
  z.hitPoints->hitPoints = 0;  // killed in the middle of a swing
  scene.frames(1);
  const Vec3 fell = z.position();
  const int fired = *z.fired;
  scene.run(3.0);
  EXPECT_EQ(z.hunt->state(), HuntState::Dead);
  EXPECT_FALSE(z.hunt->enabled());
  EXPECT_TRUE(z.agent->isStopped);
  EXPECT_EQ(*z.fired, fired);
  EXPECT_FALSE(z.brain->attacking());
  EXPECT_EQ(z.position(), fell);
}

TEST(ChaseTest, LeavesADeadPlayerAloneAndComesBackWhenHeIsRevived) {
  HuntScene scene;
  TestZombie z = scene.zombie({0, 0, 6}, 180, true);
  ASSERT_TRUE(scene.runUntil(5, [&] { return *z.fired > 0; }));
  scene.player->applyDamage(2e6f);
  ASSERT_TRUE(scene.player->dead());
  scene.run(0.6);  // a swing already under way may still land
  const int fired = *z.fired;
  scene.run(4.0);
  EXPECT_EQ(*z.fired, fired);
  EXPECT_NE(z.hunt->state(), HuntState::Attack);

  scene.player->revive();
  EXPECT_TRUE(scene.runUntil(5, [&] { return *z.fired > fired; }));
}

TEST(WanderTest, WithoutATargetItIdlesAndWandersNearWhereItWoke) {
  HuntScene scene;
  scene.playerObject->setActive(false);
  TestZombie z = scene.zombie({10, 0, 10}, 0);
  float farthest = 0;
  bool walked = false;
  for (int i = 0; i < 60 * 40; ++i) {
    scene.frames(1);
    farthest = std::max(farthest, groundDistance(z.position(), {10, 0, 10}));
    if (z.hunt->state() == HuntState::Wander) {
      walked = true;
      EXPECT_FLOAT_EQ(z.agent->speed, z.hunt->walkSpeed);
    }
  }
  EXPECT_TRUE(walked);
  EXPECT_GT(farthest, 1.0f);
  EXPECT_LE(farthest, z.hunt->wanderRadius + 0.01f);
  EXPECT_EQ(*z.fired, 0);
}

TEST(WanderTest, WithoutNavigationItWalksStraightAtThePlayer) {
  HuntScene scene;
  LevelNavigation::of(scene.world).use(nullptr);
  TestZombie z = scene.zombie({0, 0, 10}, 180, true);
  scene.run(1.0);
  EXPECT_LT(std::fabs(z.position().x), z.hunt->approachShare * z.hunt->attackRange);
  EXPECT_LT(z.position().z, 10 - z.hunt->runSpeed * 0.8f);
  EXPECT_TRUE(scene.runUntil(4, [&] { return *z.fired > 0; }));
}

}  // namespace
}  // namespace rw::test

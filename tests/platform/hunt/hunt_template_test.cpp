// The level's zombie, as the template builds it, hunting in a small combat
// level: its blows reach the player through its attack, its death ends the
// hunt, a zombie it hurts turns on it, and gunfire it hears brings it.
#include <gtest/gtest.h>

#include "combat/CharacterDamage.h"
#include "combat/CombatScene.h"
#include "combat/NPCAttack.h"
#include "platform/anim/Animator.h"
#include "platform/shooter/NavAgent.h"
#include "platform/shooter/NoiseEvents.h"
#include "platform/shooter/ZombieBrain.h"
#include "platform/shooter/ZombieHunt.h"

namespace rw {
namespace {

using test::CombatScene;

content::ZombieOptions hunter() {
  content::ZombieOptions o;
  o.hunts = true;
  o.attackDamage = 5;
  return o;
}

float groundDistance(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

TEST(TemplateHunt, ItsBlowsReachThePlayerOnceEachUntilItIsShotDead) {
  CombatScene s;
  s.player->hitPoints = s.player->maxHitPoints = 1000;
  int blows = 0;
  s.player->onDamaged = [&](float damage, Transform*) {
    ++blows;
    EXPECT_GE(damage, 5.0f);
    EXPECT_LE(damage, 10.0f);
  };
  SceneObject& z = s.spawnZombie({0, 0, 10}, hunter());
  ZombieBrain& brain = *z.getComponent<ZombieBrain>();
  ZombieHunt& hunt = *z.getComponent<ZombieHunt>();
  Animator& animator = *brain.animator;
  s.tw.run(6);
  EXPECT_TRUE(brain.huntPlayer);
  EXPECT_LE(groundDistance(z.transform().position(), {0, 0, 0}), hunt.attackRange);
  EXPECT_GE(blows, 2);
  // One blow per swing that has landed (one may still be on its way).
  EXPECT_GE(animator.triggerCount("Attack"), blows);
  EXPECT_LE(animator.triggerCount("Attack"), blows + 1);

  // Shot dead where it stands: the hunt ends there.
  z.getComponent<CharacterDamage>()->ApplyDamage(1000, {0, 0, 1}, {0, 1, 0}, &s.player->transform(), true, false);
  s.tw.frames(1);
  const int landed = blows;
  s.tw.run(3);
  EXPECT_EQ(blows, landed);
}

TEST(TemplateHunt, AZombieItHurtsTurnsOnIt) {
  CombatScene s;
  s.player->sceneObject().setActive(false);  // the two zombies only
  content::ZombieOptions strong = hunter();
  strong.attackDamage = 30;
  SceneObject& a = s.spawnZombie({0, 0, 10}, strong, 180);
  content::ZombieOptions other = hunter();
  other.faction = 1;
  other.hitPoints = 400;
  SceneObject& b = s.spawnZombie({0, 0, 5}, other, 180);  // its back to `a`
  Ref<ZombieBrain> attacker(a.getComponent<ZombieBrain>());
  Ref<ZombieBrain> victim(b.getComponent<ZombieBrain>());
  s.tw.frames(1);
  attacker->target = Ref<Transform>(b.transform());
  attacker->targetBrain = victim;

  // Hurt below its share for turning, the victim turns on its attacker.
  for (int i = 0; i < 60 * 10 && victim && victim->targetBrain != attacker; ++i) s.tw.frames(1);
  ASSERT_TRUE(victim);
  EXPECT_EQ(victim->target.get(), &a.transform());
  EXPECT_TRUE(victim->damaged);
  EXPECT_FALSE(victim->huntPlayer);

  // The attacker holds its blows now; the victim turns round and hits back.
  a.getComponent<NPCAttack>()->reloading = true;
  const int swings = victim->animator->triggerCount("Attack");
  s.tw.run(3);
  ASSERT_TRUE(victim);
  EXPECT_GT(victim->animator->triggerCount("Attack"), swings);
  EXPECT_LT(a.getComponent<CharacterDamage>()->hitPoints, 100);
}

TEST(TemplateHunt, GunfireBringsAZombieThatHasItsBackToThePlayer) {
  CombatScene s;
  SceneObject& z = s.spawnZombie({0, 0, 15}, hunter(), 0);
  ZombieBrain& brain = *z.getComponent<ZombieBrain>();
  s.tw.run(1);
  ASSERT_FALSE(brain.huntPlayer);
  reportNoise(s.world, {0, 1.5f, 0}, 35);
  s.tw.run(6);
  EXPECT_TRUE(brain.huntPlayer);
  EXPECT_LT(groundDistance(z.transform().position(), {0, 0, 0}), 2.0f);
}

}  // namespace
}  // namespace rw

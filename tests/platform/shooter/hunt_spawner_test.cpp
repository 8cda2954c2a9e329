// Spawners bring a wave: zombies one after another from the spawn points in
// turn, never more alive than the cap, each in the roster at once and after
// the player; an endless spawner keeps the horde coming.
#include "HuntScene.h"
#include "platform/shooter/HordeRoster.h"
#include "platform/shooter/HordeSpawner.h"

namespace rw::test {
namespace {

struct SpawnerScene : HuntScene {
  HordeRoster* roster = nullptr;
  HordeSpawner* spawner = nullptr;
  Transform* pointA = nullptr;
  Transform* pointB = nullptr;

  SpawnerScene() {
    roster = &world.createObject("Roster").addComponent<HordeRoster>();
    pointA = &world.createObject("SpawnA").transform();
    pointA->setPosition({-10, 0, 20});
    pointB = &world.createObject("SpawnB").transform();
    pointB->setPosition({10, 0, 20});
    pointB->setRotation(math::euler(0, 180, 0));
    // The wave's object starts switched off, as the level's waves do.
    SceneObject& wave = world.createObject("Wave");
    wave.setActive(false);
    SceneObject& s = world.createObject("Spawner", &wave.transform());
    spawner = &s.addComponent<HordeSpawner>();
    spawner->zombie = SpawnTemplate("Zombie", [this](World&) -> SceneObject& { return *zombie({0, 0, 0}).object; });
    spawner->spawnPoints = {Ref<Transform>(*pointA), Ref<Transform>(*pointB)};
    frames(1);
  }
  SceneObject& wave() { return spawner->transform().parent()->sceneObject(); }
  std::vector<ZombieBrain*> brains() { return world.findAll<ZombieBrain>(); }
};

TEST(SpawnerTest, BringsItsCountFromItsPointsInTurnWithinTheCap) {
  SpawnerScene scene;
  scene.spawner->count = 5;
  scene.spawner->maxAlive = 3;
  scene.spawner->spawnInterval = 1;
  scene.run(3);
  EXPECT_TRUE(scene.brains().empty());  // nothing before the wave is switched on

  scene.wave().setActive(true);
  scene.frames(1);
  ASSERT_EQ(scene.brains().size(), 1u);
  ZombieBrain* first = scene.brains()[0];
  EXPECT_EQ(first->transform().position(), Vec3(-10, 0, 20));
  EXPECT_TRUE(scene.roster->contains(*first));  // at once, before its first frame
  EXPECT_TRUE(first->huntPlayer);
  EXPECT_TRUE(first->spawned);
  EXPECT_EQ(first->spawner.get(), scene.spawner);

  scene.run(1);
  ASSERT_EQ(scene.brains().size(), 2u);
  EXPECT_NEAR(scene.brains()[1]->transform().position().x, 10, 0.3f);
  EXPECT_NEAR(scene.brains()[1]->transform().forward().z, -1, 1e-3f);  // the point's rotation

  scene.run(5);
  EXPECT_EQ(scene.spawner->aliveCount(), 3);  // capped
  EXPECT_EQ(scene.roster->count(), 3);

  // Two die: two more come, and then the wave has brought all it had.
  for (int i = 0; i < 2; ++i) {
    ZombieBrain* dead = scene.brains()[0];
    scene.roster->unregisterNpc(*dead);
    scene.spawner->unregisterSpawnedNpc(*dead);
    scene.world.destroy(dead->sceneObject());
  }
  scene.run(5);
  EXPECT_EQ(scene.spawner->spawnedTotal(), 5);
  EXPECT_TRUE(scene.spawner->finished());
  EXPECT_EQ(scene.spawner->aliveCount(), 3);
  EXPECT_EQ(scene.roster->count(), 3);
}

TEST(SpawnerTest, AnEndlessSpawnerKeepsTheHordeAtItsCap) {
  SpawnerScene scene;
  scene.spawner->count = HordeSpawner::kEndless;
  scene.spawner->maxAlive = 4;
  scene.spawner->spawnInterval = 0.5f;
  scene.spawner->firstSpawnDelay = 2;
  scene.wave().setActive(true);
  scene.run(1.9);
  EXPECT_EQ(scene.spawner->spawnedTotal(), 0);
  scene.run(3);
  EXPECT_EQ(scene.spawner->aliveCount(), 4);
  for (int i = 0; i < 10; ++i) {
    scene.world.destroy(scene.brains()[0]->sceneObject());
    scene.run(0.6);
  }
  EXPECT_EQ(scene.spawner->spawnedTotal(), 14);
  EXPECT_EQ(scene.spawner->aliveCount(), 4);
  EXPECT_EQ(scene.roster->count(), 4);
  EXPECT_FALSE(scene.spawner->finished());
}

TEST(SpawnerTest, SpawnedZombiesComeForThePlayerWithoutSeeingHim) {
  SpawnerScene scene;
  scene.spawner->count = 2;
  scene.pointA->setRotation(math::euler(0, 0, 0));  // facing away from the player
  scene.wave().setActive(true);
  scene.run(2);
  for (ZombieBrain* brain : scene.brains()) EXPECT_EQ(brain->target.get(), &scene.playerObject->transform());
  EXPECT_TRUE(scene.runUntil(12, [&] {
    for (ZombieBrain* brain : scene.brains())
      if (groundDistance(brain->transform().position(), {0, 0, 0}) > 2) return false;
    return true;
  }));
}

}  // namespace
}  // namespace rw::test

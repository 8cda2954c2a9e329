// The cost of one shot through the whole combat path in a level of 1,000
// boxes and 200 template zombies: a player's ray-cast shot (ray, messages,
// damage routing, bullet hole) and a zombie's attack (all-hits ray from its
// eyes, own-body skip, delivery by layer).
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "combat/CharacterDamage.h"
#include "combat/NPCAttack.h"
#include "combat/Weapon.h"
#include "content/combat/BulletHolePools.h"
#include "content/combat/CombatMaterials.h"
#include "content/combat/ZombieTemplate.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/shooter/ImpactEffects.h"
#include "platform/shooter/PlayerBody.h"
#include "platform/shooter/ZombieBrain.h"
#include "platform/store/ProgressStore.h"

namespace {

using namespace rw;

constexpr int kBoxes = 1000;
constexpr int kZombies = 200;
// Half the side of the square level: boxes and zombies are scattered over x and z from -100 to
// 100.
constexpr float kHalf = 100;

// The store is declared before the world, so it is built first and destroyed last. The world is
// handed a reference to it and must not outlive it.
struct Level {
  std::unique_ptr<ProgressStore> store = ProgressStore::inMemory();
  World world{7};
  std::vector<NPCAttack*> attacks;
  Weapon* gun = nullptr;
  PlayerBody* player = nullptr;

  Level() {
    Log::setEcho(false);
    world.provide<ProgressStore>(*store);
    // The fixed seed gives both benchmarks, and each run of them, the same layout, so their times
    // can be compared.
    std::mt19937 random(99);
    std::uniform_real_distribution<float> across(-kHalf, kHalf);
    std::uniform_real_distribution<float> size(0.25f, 3.0f);
    for (int i = 0; i < kBoxes; ++i) {
      SceneObject& box = world.createObject("Box");
      const Vec3 s(size(random), size(random), size(random));
      // Raised by half its height, so the box stands on y = 0: one 2 high has its centre at 1.
      box.transform().setPosition({across(random), s.y / 2, across(random)});
      box.addComponent<BoxCollider>().setSize(s);
    }
    SceneObject& p = world.createObject("Player");
    p.setLayer(content::kPlayerLayer);
    auto& capsule = p.addComponent<CapsuleCollider>();
    capsule.setCenter({0, 0.9f, 0});
    capsule.setHeight(1.8f);
    player = &p.addComponent<PlayerBody>();
    content::ZombieOptions options;
    options.hitPoints = 1e9f;  // they take every shot and stay
    options.deadReplacement = false;
    const SpawnTemplate zombie = content::zombieTemplate(options);
    for (int i = 0; i < kZombies; ++i) {
      SceneObject& z = zombie.instantiate(world, {across(random), 0, across(random)}, math::identity());
      ZombieBrain* brain = z.getComponent<ZombieBrain>();
      brain->lastSeenTargetPosition = {0, 0, 0};
      brain->target = Ref<Transform>(p.transform());
      brain->linkPlayer(player);
      // No impact sounds: each would be an object of its own that a
      // benchmark loop never gives the time to go.
      z.getComponent<ImpactEffects>()->defaultSound = nullptr;
      attacks.push_back(z.getComponent<NPCAttack>());
    }
    // The name must match the one in defaultBulletHolePoolNames below, because the direct pool
    // reference set beside it is empty.
    content::buildBulletHolePool(world, "BulletHoles", 50, content::bulletHoleDecalMaterial());
    SceneObject& g = world.createObject("Gun");
    g.transform().setPosition({0, 1.5f, 0});
    gun = &g.addComponent<Weapon>();
    gun->type = WeaponType::Raycast;
    gun->playerWeapon = false;
    // The benchmark decides how many shots are fired, so ammunition must never run out. Recoil and
    // the muzzle and hit effects are off to keep their cost out of the shot's time.
    gun->infiniteAmmo = true;
    gun->recoil = false;
    gun->makeMuzzleEffects = false;
    gun->makeHitEffects = false;
    gun->defaultBulletHoles = {Ref<BulletHolePool>()};
    gun->defaultBulletHolePoolNames = {"BulletHoles"};
    for (int i = 0; i < 3; ++i) world.step(1.0 / 60);
    // Set after the frames above, so that nothing done while the components start can replace it.
    // A float near 1e9 moves in steps of 64, so taking away less than 32 leaves it unchanged.
    player->hitPoints = 1e9f;
  }
  ~Level() { Log::setEcho(true); }
};

// The gun stays at the centre and turns to a random heading before each shot, so the time averages
// over near, far and missed targets. The turn itself is timed too.
void BM_PlayerRayShot(benchmark::State& state) {
  Level level;
  std::mt19937 random(5);
  std::uniform_real_distribution<float> turn(0.0f, 360.0f);
  for (auto _ : state) {
    level.gun->transform().setEulerAngles({0, turn(random), 0});
    level.gun->Fire();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlayerRayShot)->Unit(benchmark::kMicrosecond);

// Takes the zombies in turn, so the shots come from many distances and angles; after the 200th the
// first fires again. The world is not stepped in the loop, so nobody walks between shots.
void BM_ZombieAttack(benchmark::State& state) {
  Level level;
  std::size_t next = 0;
  for (auto _ : state) {
    level.attacks[next]->FireOneShot();
    next = (next + 1) % level.attacks.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ZombieAttack)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

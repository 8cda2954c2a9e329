// A Survival arena under a chasing horde: 50, 200 and 500 template zombies
// (hit zones, ragdoll parts, hit points, attack and the hunt) after a player
// who walks a loop through the arena, in a headless World stepped at a fixed
// 60 Hz with the game's fixed physics step. Each frame's simulation time
// (physics, crowd, brains, attacks, everything World::step runs) is taken;
// the counters give the mean, 95th percentile and worst frame, with crowd
// avoidance on and off.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include <glm/geometric.hpp>

#include "content/combat/ZombieTemplate.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/navigation/DetourNavigation.h"
#include "platform/navigation/LevelNavigation.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/shooter/HordeRoster.h"
#include "platform/shooter/PlayerBody.h"
#include "platform/shooter/PlayerMover.h"
#include "platform/shooter/ZombieBrain.h"
#include "platform/shooter/ZombieHunt.h"

namespace {

using namespace rw;

constexpr double kFrame = 1.0 / 60.0;
constexpr float kHalfArena = 30.0f;
constexpr int kWarmUpFrames = 180;
constexpr int kMeasuredFrames = 1800;

struct Box {
  Vec3 min, max;
};

// The arena: a 60 x 60 floor, a wall round it and sixteen crates and
// pillars in the four quarters, clear of the lanes the player walks.
std::vector<Box> arenaBoxes() {
  std::vector<Box> boxes;
  const float h = kHalfArena;
  boxes.push_back({{-h - 0.5f, 0, -h - 0.5f}, {h + 0.5f, 3, -h}});
  boxes.push_back({{-h - 0.5f, 0, h}, {h + 0.5f, 3, h + 0.5f}});
  boxes.push_back({{-h - 0.5f, 0, -h}, {-h, 3, h}});
  boxes.push_back({{h, 0, -h}, {h + 0.5f, 3, h}});
  const float centres[] = {-20, -4, 4, 20};
  int k = 0;
  for (float x : centres)
    for (float z : centres) {
      const float w = 1.5f + 0.5f * static_cast<float>(k % 4);
      const float d = 1.5f + 0.4f * static_cast<float>((k * 7) % 4);
      const float height = 1.0f + 0.5f * static_cast<float>(k % 3);
      boxes.push_back({{x - w, 0, z - d}, {x + w, height, z + d}});
      ++k;
    }
  return boxes;
}

// The player walks the square between the quarters at 3 units a second.
Vec3 playerAt(double time) {
  static const Vec3 corners[4] = {{-12, 0, -12}, {12, 0, -12}, {12, 0, 12}, {-12, 0, 12}};
  const float side = 24;
  float along = std::fmod(static_cast<float>(time) * 3.0f, side * 4);
  const int leg = static_cast<int>(along / side);
  along -= static_cast<float>(leg) * side;
  return corners[leg] + (corners[(leg + 1) % 4] - corners[leg]) * (along / side);
}

struct Arena {
  World world{7};
  SceneObject* player = nullptr;

  Arena(int zombies, bool avoidance) {
    Log::setEcho(false);
    NavGeometry geometry;
    geometry.addFloor(-kHalfArena, -kHalfArena, kHalfArena, kHalfArena, 0);
    SceneObject& floor = world.createObject("Floor");
    floor.transform().setPosition({0, -0.5f, 0});
    floor.addComponent<BoxCollider>().setSize({2 * kHalfArena + 2, 1, 2 * kHalfArena + 2});
    for (const Box& b : arenaBoxes()) {
      geometry.addBox(b.min, b.max);
      SceneObject& o = world.createObject("Cover");
      o.transform().setPosition((b.min + b.max) * 0.5f);
      o.addComponent<BoxCollider>().setSize(b.max - b.min);
    }
    NavMeshBuildResult built = NavMeshBuilder::build(geometry);
    NavCrowdSettings crowd;
    crowd.avoidance = avoidance;
    auto navigation = std::make_unique<DetourNavigation>(built.mesh, crowd);
    DetourNavigation& detour = *navigation;
    LevelNavigation::of(world).use(std::move(navigation));

    player = &world.createObject("Player");
    player->setLayer(content::kPlayerLayer);
    player->transform().setPosition(playerAt(0));
    auto& capsule = player->addComponent<CapsuleCollider>();
    capsule.setRadius(0.4f);
    capsule.setHeight(1.8f);
    capsule.setCenter({0, 0.9f, 0});
    auto& body = player->addComponent<PlayerBody>();
    body.hitPoints = body.maxHitPoints = 1e12f;  // the horde never ends the run
    player->addComponent<PlayerMover>().capsule = Ref<CapsuleCollider>(capsule);
    world.createObject("Roster").addComponent<HordeRoster>();

    // Zombies all over the arena, after the player from the start.
    content::ZombieOptions options;
    options.hunts = true;
    const SpawnTemplate zombie = content::zombieTemplate(options);
    Random placing(11);
    for (int placed = 0; placed < zombies;) {
      const std::optional<Vec3> at = detour.randomPoint([&] { return static_cast<float>(placing.unit()); });
      if (!at || glm::distance(*at, playerAt(0)) < 8) continue;
      SceneObject& z = zombie.instantiate(world, *at, math::euler(0, placing.range(0.0f, 360.0f), 0));
      z.getComponent<ZombieBrain>()->huntPlayer = true;
      ++placed;
    }
  }

  void frame() {
    player->transform().setPosition(playerAt(world.time().time()));
    world.step(kFrame);
  }
};

void BM_SurvivalHorde(benchmark::State& state) {
  const int zombies = static_cast<int>(state.range(0));
  const bool avoidance = state.range(1) != 0;
  Arena arena(zombies, avoidance);
  for (int i = 0; i < kWarmUpFrames; ++i) arena.frame();

  std::vector<double> frameMs;
  frameMs.reserve(kMeasuredFrames);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    arena.frame();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    frameMs.push_back(seconds * 1e3);
  }
  std::sort(frameMs.begin(), frameMs.end());
  double total = 0;
  for (double ms : frameMs) total += ms;
  state.counters["mean_ms"] = total / static_cast<double>(frameMs.size());
  state.counters["p95_ms"] = frameMs[frameMs.size() * 95 / 100];
  state.counters["max_ms"] = frameMs.back();

  // How the hunt went: zombies at the player and the attacks they made.
  const Vec3 player = arena.player->transform().position();
  double near = 0, attacks = 0;
  for (ZombieHunt* hunt : arena.world.findAll<ZombieHunt>()) {
    near += glm::distance(hunt->transform().position(), player) < 3 ? 1 : 0;
    attacks += hunt->attacksStarted();
  }
  state.counters["within_3m"] = near;
  state.counters["attacks"] = attacks;
}
BENCHMARK(BM_SurvivalHorde)
    ->ArgNames({"zombies", "avoidance"})
    ->ArgsProduct({{50, 200, 500}, {1, 0}})
    ->Iterations(kMeasuredFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

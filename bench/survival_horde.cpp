// A Survival arena under a chasing horde, measured against raw DetourCrowd.
//
// The game side: 50 to 2,000 template zombies (hit zones, hit points,
// attack, senses and the hunt) after a player who walks a loop through the
// arena looking ahead through his camera, in a headless World stepped at a fixed 60 Hz with the game's fixed
// physics step; each frame's whole simulation (physics, crowd, brains,
// attacks, everything World::step runs) is timed.
//
// The baseline: a bare dtCrowd on the same navmesh, agents of the same size,
// speed and avoidance at the same places, each chasing its own point beside
// the player as the zombies do, its target asked again (requestMoveTarget)
// once the player has drifted a metre from the last ask, stepped on the same
// fixed step. Nothing else runs in it: it is the floor the game is held to.
//
// `camera` 0 takes the player's camera away: with nothing to say how far
// a zombie is from the picture, every one is animated every frame.
//
// The two run interleaved, a frame of one then a frame of the other, so a
// busy machine slows both alike; `ratio` is the game's mean frame over the
// baseline's.
#include <benchmark/benchmark.h>

#include <DetourCrowd.h>
#include <DetourNavMesh.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include <glm/geometric.hpp>

#include "content/combat/ZombieTemplate.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/navigation/DetourNavigation.h"
#include "platform/navigation/LevelNavigation.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/shooter/HordeRoster.h"
#include "platform/shooter/NavAgent.h"
#include "platform/shooter/PlayerBody.h"
#include "platform/shooter/PlayerMover.h"
#include "platform/shooter/ZombieBrain.h"
#include "platform/shooter/ZombieHunt.h"

namespace {

using namespace rw;

constexpr double kFrame = 1.0 / 60.0;
constexpr float kFixedStep = 0.02f;
constexpr float kHalfArena = 30.0f;
constexpr int kWarmUpFrames = 180;
constexpr int kMeasuredFrames = 1200;
// The baseline asks for a new path once the player is this far from the last ask.
constexpr float kRawRetarget = 1.0f;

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

const std::shared_ptr<NavMesh>& arenaMesh() {
  static const std::shared_ptr<NavMesh> mesh = [] {
    NavGeometry geometry;
    geometry.addFloor(-kHalfArena, -kHalfArena, kHalfArena, kHalfArena, 0);
    for (const Box& b : arenaBoxes()) geometry.addBox(b.min, b.max);
    return NavMeshBuilder::build(geometry).mesh;
  }();
  return mesh;
}

// Where a horde of `count` starts: spread over the arena, clear of the player.
struct Start {
  Vec3 position;
  float yaw;
};
std::vector<Start> hordeStarts(int count) {
  std::vector<Start> starts;
  Random placing(11);
  while (static_cast<int>(starts.size()) < count) {
    const std::optional<Vec3> at = arenaMesh()->randomPoint([&] { return static_cast<float>(placing.unit()); });
    if (!at || glm::distance(*at, playerAt(0)) < 8) continue;
    starts.push_back({*at, placing.range(0.0f, 360.0f)});
  }
  return starts;
}

struct GameArena {
  World world{7};
  SceneObject* player = nullptr;

  GameArena(const std::vector<Start>& starts, bool avoidance, bool camera) {
    Log::setEcho(false);
    SceneObject& floor = world.createObject("Floor");
    floor.transform().setPosition({0, -0.5f, 0});
    floor.addComponent<BoxCollider>().setSize({2 * kHalfArena + 2, 1, 2 * kHalfArena + 2});
    for (const Box& b : arenaBoxes()) {
      SceneObject& o = world.createObject("Cover");
      o.transform().setPosition((b.min + b.max) * 0.5f);
      o.addComponent<BoxCollider>().setSize(b.max - b.min);
    }
    NavCrowdSettings crowd;
    crowd.avoidance = avoidance;
    crowd.capacity = std::max(crowd.capacity, static_cast<int>(starts.size()));
    LevelNavigation::of(world).use(std::make_unique<DetourNavigation>(arenaMesh(), crowd));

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
    // The player's eyes, as a level gives him: the camera the picture (and
    // so the animation's detail) is taken from.
    if (camera) {
      SceneObject& eyes = world.createObject("PlayerCamera", &player->transform());
      eyes.setTag("MainCamera");
      eyes.transform().setLocalPosition({0, 1.6f, 0});
      eyes.addComponent<Camera>();
    }
    world.createObject("Roster").addComponent<HordeRoster>();

    // Zombies all over the arena, after the player from the start.
    content::ZombieOptions options;
    options.hunts = true;
    const SpawnTemplate zombie = content::zombieTemplate(options);
    for (const Start& s : starts) {
      SceneObject& z = zombie.instantiate(world, s.position, math::euler(0, s.yaw, 0));
      z.getComponent<ZombieBrain>()->huntPlayer = true;
    }
  }

  // The player walks his loop looking where he goes.
  void frame() {
    const double now = world.time().time();
    const Vec3 at = playerAt(now);
    player->transform().setPosition(at);
    const Vec3 ahead = playerAt(now + kFrame) - at;
    if (glm::length(ahead) > 1e-6f) player->transform().setRotation(math::lookRotation(ahead, math::kUp));
    world.step(kFrame);
  }
};

// The same horde as bare Detour crowd agents.
struct RawCrowd {
  struct Deleter {
    void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
  };
  std::unique_ptr<dtCrowd, Deleter> crowd{dtAllocCrowd()};
  std::vector<Vec3> sides;   // each agent's own point beside the player
  std::vector<Vec3> asked;   // where the player was at each agent's last ask
  double time = 0, accumulator = 0;

  RawCrowd(const std::vector<Start>& starts, bool avoidance) {
    const NavMesh& mesh = *arenaMesh();
    crowd->init(static_cast<int>(starts.size()), 0.6f, &mesh.detourMesh());
    // The avoidance the game's crowd uses (medium quality).
    dtObstacleAvoidanceParams params = *crowd->getObstacleAvoidanceParams(0);
    params.velBias = 0.5f;
    params.adaptiveDivs = 5;
    params.adaptiveRings = 2;
    params.adaptiveDepth = 2;
    crowd->setObstacleAvoidanceParams(0, &params);
    crowd->getEditableFilter(0)->setIncludeFlags(NavMesh::kWalkableFlag);
    Random random(5);
    for (const Start& s : starts) {
      unsigned int ref = 0;
      glm::vec3 at;
      if (!mesh.nearestPoly(s.position, mesh.queryExtent(), ref, at)) continue;
      dtCrowdAgentParams ap{};
      ap.radius = 0.3f;
      ap.height = 1.8f;
      ap.maxAcceleration = 8.0f;
      ap.maxSpeed = 3.5f;
      ap.collisionQueryRange = ap.radius * 8.0f;
      ap.pathOptimizationRange = ap.radius * 30.0f;
      ap.separationWeight = 2.0f;
      ap.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
      if (avoidance) ap.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
      if (crowd->addAgent(&at.x, &ap) < 0) continue;
      const float side = random.range(0.0f, 2.0f * glm::pi<float>());
      sides.push_back(Vec3(std::sin(side), 0, std::cos(side)) * 1.2f);
      asked.push_back(Vec3(1e9f));
    }
  }

  void frame() {
    time += kFrame;
    accumulator += kFrame;
    const Vec3 player = playerAt(time);
    const NavMesh& mesh = *arenaMesh();
    for (int i = 0; i < static_cast<int>(sides.size()); ++i) {
      if (glm::distance(player, asked[i]) < kRawRetarget) continue;
      asked[i] = player;
      unsigned int ref = 0;
      glm::vec3 goal;
      if (mesh.nearestPoly(player + sides[i], mesh.queryExtent(), ref, goal)) crowd->requestMoveTarget(i, ref, &goal.x);
    }
    while (accumulator >= kFixedStep) {
      crowd->update(kFixedStep, nullptr);
      accumulator -= kFixedStep;
    }
  }
};

struct FrameTimes {
  std::vector<double> ms;
  template <class F>
  double time(F&& frame) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ms.push_back(seconds * 1e3);
    return seconds;
  }
  double mean() const {
    double total = 0;
    for (double m : ms) total += m;
    return total / static_cast<double>(ms.size());
  }
  double percentile(int p) {
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() * static_cast<std::size_t>(p) / 100];
  }
};

void BM_SurvivalHorde(benchmark::State& state) {
  const int zombies = static_cast<int>(state.range(0));
  const bool avoidance = state.range(1) != 0;
  const bool camera = state.range(2) != 0;
  const std::vector<Start> starts = hordeStarts(zombies);
  GameArena game(starts, avoidance, camera);
  RawCrowd raw(starts, avoidance);
  for (int i = 0; i < kWarmUpFrames; ++i) {
    game.frame();
    raw.frame();
  }

  FrameTimes gameMs, rawMs;
  gameMs.ms.reserve(kMeasuredFrames);
  rawMs.ms.reserve(kMeasuredFrames);
  double played = 0;
  for (auto _ : state) {
    state.SetIterationTime(gameMs.time([&] { game.frame(); }));
    rawMs.time([&] { raw.frame(); });
    played += static_cast<double>(AnimationSystem::of(game.world).playedLastFrame());
  }
  // Zombies whose pose was worked out afresh, per frame.
  state.counters["animated"] = played / static_cast<double>(gameMs.ms.size());
  state.counters["mean_ms"] = gameMs.mean();
  state.counters["p95_ms"] = gameMs.percentile(95);
  state.counters["max_ms"] = gameMs.ms.back();
  state.counters["raw_ms"] = rawMs.mean();
  state.counters["ratio"] = gameMs.mean() / rawMs.mean();

  // How the hunt went: zombies at the player and the attacks they made.
  const Vec3 player = game.player->transform().position();
  double near = 0, attacks = 0, alive = 0;
  if (HordeRoster* roster = game.world.findFirst<HordeRoster>()) {
    for (ZombieBrain* brain : roster->npcs()) {
      ++alive;
      near += glm::distance(brain->transform().position(), player) < 3 ? 1 : 0;
      if (ZombieHunt* hunt = brain->sceneObject().getComponent<ZombieHunt>()) attacks += hunt->attacksStarted();
    }
  }
  state.counters["within_3m"] = near;
  state.counters["attacks"] = attacks;
  state.counters["alive"] = alive;
}
BENCHMARK(BM_SurvivalHorde)
    ->ArgNames({"zombies", "avoidance", "camera"})
    ->ArgsProduct({{50, 200, 500, 1000, 2000}, {1}, {1}})
    ->Args({500, 0, 1})
    // No camera: every zombie animated every frame, as when nobody watches.
    ->Args({500, 1, 0})
    ->Args({2000, 1, 0})
    ->Iterations(kMeasuredFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

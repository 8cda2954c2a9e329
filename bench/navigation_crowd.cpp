// Zombie crowd cost per rendered frame on an 80 x 80 arena with ~100 boxes of
// cover: agents chase a running player, the crowd steps on the 0.02 s fixed
// step inside 1/60 s frames as the game runs it. Also times the navmesh
// build of that arena, single tile and tiled, on one thread and on as many
// as the build takes (threads 0).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/geometric.hpp>

#include "platform/navigation/NavCrowd.h"
#include "platform/navigation/NavMeshBuilder.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kFixedStep = 0.02f;
constexpr float kArena = 80.0f;

struct Lcg {
  std::uint32_t state;
  float operator()() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / 16777216.0f;
  }
};

// Perimeter walls and a jittered 10 x 10 grid of crates and pillars, all
// taller than an agent can climb.
rw::NavGeometry arena() {
  rw::NavGeometry g;
  g.addFloor(0.0f, 0.0f, kArena, kArena, 0.0f);
  g.addBox({-0.5f, 0.0f, -0.5f}, {kArena + 0.5f, 3.0f, 0.0f});
  g.addBox({-0.5f, 0.0f, kArena}, {kArena + 0.5f, 3.0f, kArena + 0.5f});
  g.addBox({-0.5f, 0.0f, 0.0f}, {0.0f, 3.0f, kArena});
  g.addBox({kArena, 0.0f, 0.0f}, {kArena + 0.5f, 3.0f, kArena});
  Lcg random{2024};
  const float cell = kArena / 10.0f;
  for (int i = 0; i < 10; ++i) {
    for (int j = 0; j < 10; ++j) {
      const float w = 1.0f + 2.0f * random();
      const float d = 1.0f + 2.0f * random();
      const float h = 1.0f + 1.5f * random();
      const float x = static_cast<float>(i) * cell + 1.0f + (cell - 2.0f - w) * random();
      const float z = static_cast<float>(j) * cell + 1.0f + (cell - 2.0f - d) * random();
      g.addBox({x, 0.0f, z}, {x + w, h, z + d});
    }
  }
  return g;
}

std::shared_ptr<rw::NavMesh> arenaMesh() {
  static const std::shared_ptr<rw::NavMesh> mesh = rw::NavMeshBuilder::build(arena()).mesh;
  return mesh;
}

void BM_NavMeshBuild(benchmark::State& state) {
  const rw::NavGeometry geometry = arena();
  rw::NavMeshSettings settings;
  settings.tileSize = static_cast<int>(state.range(0));
  settings.buildThreads = static_cast<int>(state.range(1));
  int polygons = 0, tiles = 0;
  for (auto _ : state) {
    rw::NavMeshBuildResult result = rw::NavMeshBuilder::build(geometry, settings);
    if (!result) {
      state.SkipWithError(result.error.c_str());
      return;
    }
    polygons = result.mesh->stats().polygons;
    tiles = result.mesh->stats().tiles;
    benchmark::DoNotOptimize(result.mesh);
  }
  state.counters["polygons"] = polygons;
  state.counters["tiles"] = tiles;
  state.counters["triangles"] = static_cast<double>(geometry.triangleCount());
}
BENCHMARK(BM_NavMeshBuild)
    ->ArgNames({"tile", "threads"})
    ->ArgsProduct({{0, 32, 48, 64, 128}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

// The player walks a square loop at 3 units per second along the clear
// lanes between the rows of cover (x and z at 24 and 56), so the faster
// zombies catch up and crowd round, and the target never jumps a box.
glm::vec3 playerAt(float time) {
  static const glm::vec3 corners[4] = {{24, 0, 24}, {56, 0, 24}, {56, 0, 56}, {24, 0, 56}};
  const float side = 32.0f;
  float along = std::fmod(time * 3.0f, side * 4.0f);
  const int leg = static_cast<int>(along / side);
  along -= static_cast<float>(leg) * side;
  const glm::vec3 from = corners[leg], to = corners[(leg + 1) % 4];
  return from + (to - from) * (along / side);
}

void BM_CrowdFrame(benchmark::State& state) {
  const int agents = static_cast<int>(state.range(0));
  const bool avoidance = state.range(1) != 0;
  const auto mesh = arenaMesh();
  rw::NavCrowdSettings settings;
  settings.capacity = 512;
  settings.avoidance = avoidance;
  rw::NavCrowd crowd(mesh, settings);
  Lcg random{7};
  std::vector<rw::NavAgentId> ids;
  while (static_cast<int>(ids.size()) < agents) {
    rw::NavAgentParams params;
    params.position = *mesh->randomPoint(std::ref(random));
    params.speed = 2.5f + 1.5f * random();
    const rw::NavAgentId id = crowd.addAgent(params);
    if (id.valid()) ids.push_back(id);
  }

  float time = 0.0f, accumulator = 0.0f;
  long steps = 0;
  auto frame = [&] {
    time += kFrame;
    accumulator += kFrame;
    const glm::vec3 player = playerAt(time);
    // Every zombie brain points its agent at the player each frame.
    for (const rw::NavAgentId id : ids) crowd.setTarget(id, player);
    while (accumulator >= kFixedStep) {
      crowd.update(kFixedStep);
      accumulator -= kFixedStep;
      ++steps;
    }
  };
  // Two seconds of warm-up: the first paths of a fresh horde.
  for (int i = 0; i < 120; ++i) frame();
  steps = 0;

  std::vector<double> frameMs;
  frameMs.reserve(state.max_iterations);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    frameMs.push_back(seconds * 1e3);
  }
  std::sort(frameMs.begin(), frameMs.end());
  double total = 0.0;
  for (double ms : frameMs) total += ms;
  state.counters["mean_ms"] = total / static_cast<double>(frameMs.size());
  state.counters["p99_ms"] = frameMs[frameMs.size() * 99 / 100];
  state.counters["max_ms"] = frameMs.back();
  state.counters["steps_per_frame"] = static_cast<double>(steps) / static_cast<double>(frameMs.size());
  // How the chase went: zombies near the player and their mean speed.
  const glm::vec3 player = playerAt(time);
  double near = 0.0, speed = 0.0;
  for (const rw::NavAgentId id : ids) {
    near += glm::distance(crowd.position(id), player) < 5.0f ? 1.0 : 0.0;
    speed += glm::length(crowd.velocity(id));
  }
  state.counters["within_5m"] = near;
  state.counters["mean_speed"] = speed / static_cast<double>(ids.size());
}
BENCHMARK(BM_CrowdFrame)
    ->ArgNames({"agents", "avoidance"})
    ->ArgsProduct({{50, 200, 500}, {1, 0}})
    ->Iterations(1800)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

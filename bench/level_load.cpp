// How long a level takes to load on a warm start: a game session on a
// progress file that already exists, the level scene loaded for one Mission
// level (or Survival) and its first frame stepped, as the game does when
// the menu's play button fires. Each level is loaded in a session of its
// own; the art the generators make once per process is made before the
// first measured load, as a real start makes it for the menu. `navmesh_ms`
// is the level's navmesh build, part of `load_ms`.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/navigation/LevelNavigation.h"
#include "platform/store/ProgressStore.h"

namespace {

using namespace rw;

std::string storePath() {
  return "/tmp/rotwave_level_load_" + std::to_string(::getpid()) + ".db";
}

struct Load {
  double totalMs = 0;
  double navmeshMs = 0;
};

// One load of the level scene with "Mode" and "level" stored as given.
Load loadLevel(const std::string& mode, int level) {
  Options options;
  options.headless = true;
  options.storePath = storePath();
  options.offline = true;
  const auto start = std::chrono::steady_clock::now();
  GameSession session(options);
  session.store().setString("Mode", mode);
  session.store().setInt("level", level);
  session.loadStartScene("GameScene");
  session.world().step(1.0 / 60.0);
  Load load;
  load.totalMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  load.navmeshMs = LevelNavigation::of(session.world()).lastBuildMilliseconds();
  return load;
}

void BM_LevelLoad(benchmark::State& state) {
  Log::setEcho(false);
  const int level = static_cast<int>(state.range(0));
  const std::string mode = level == 0 ? "SurvivalMode" : "MissionMode";
  loadLevel(mode, level);  // the store's files exist, the art is made
  std::vector<double> total, navmesh;
  for (auto _ : state) {
    const Load load = loadLevel(mode, level);
    state.SetIterationTime(load.totalMs / 1e3);
    total.push_back(load.totalMs);
    navmesh.push_back(load.navmeshMs);
  }
  std::sort(total.begin(), total.end());
  std::sort(navmesh.begin(), navmesh.end());
  state.counters["load_ms"] = total[total.size() / 2];
  state.counters["worst_ms"] = total.back();
  state.counters["navmesh_ms"] = navmesh[navmesh.size() / 2];
  for (const char* suffix : {"", "-wal", "-shm", "-journal", ".services.db", ".analytics.db"})
    std::remove((storePath() + suffix).c_str());
}
BENCHMARK(BM_LevelLoad)
    ->ArgName("level")
    ->DenseRange(0, 25)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

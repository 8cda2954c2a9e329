// The level scene's load: building every level and the Survival arena (the
// scene holds them all), then the first frame, in which the chosen level is
// switched on and its navmesh (shell, cover, roofs, docks and their links)
// is built. Counters: the whole load and the navmesh's part, in ms, for a
// level without ways up, one with a roof, one with two roofs, one with
// docks, and the Survival arena with both.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "content/BuildTable.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/navigation/LevelNavigation.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/ProgressStore.h"

namespace {

using namespace rw;

void levelLoad(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  Log::setEcho(false);
  double navigation = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto store = ProgressStore::inMemory();
    store->setString("Mode", level == 0 ? "SurvivalMode" : "MissionMode");
    store->setInt("level", level);
    World world;
    world.provide<ProgressStore>(*store);
    content::registerBuildTable(world.scenes());
    state.ResumeTiming();
    world.scenes().loadNow("GameScene");
    world.step(1.0 / 60.0);
    state.PauseTiming();
    navigation += LevelNavigation::of(world).lastBuildMilliseconds();
    state.ResumeTiming();
  }
  state.counters["navmesh_ms"] = navigation / static_cast<double>(state.iterations());
  state.SetLabel(level == 0 ? "Survival" : "level " + std::to_string(level));
}

}  // namespace

BENCHMARK(levelLoad)->Arg(1)->Arg(3)->Arg(14)->Arg(24)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_MAIN();

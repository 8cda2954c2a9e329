// A level's load: building the level scene (every level and the Survival
// arena, each with its look, switched off), switching the chosen one on and
// running its first frame, where its navmesh is built. The art (textures,
// meshes, sounds) is made once per process before the first run, as the
// splash does; what is timed is what a player waits for at every level.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "content/BuildTable.h"
#include "content/art/ArtLibrary.h"
#include "content/sound/SoundLibrary.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/navigation/LevelNavigation.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/ProgressStore.h"

namespace {

void loadLevel(benchmark::State& state, const char* mode, int level) {
  rw::Log::setEcho(false);
  rw::content::sound::SoundLibrary::get();
  rw::content::art::ArtLibrary::get();
  double build = 0, firstFrame = 0, navmesh = 0, objects = 0;
  int runs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto store = rw::ProgressStore::inMemory();
    store->setString("Mode", mode);
    store->setInt("level", level);
    auto world = std::make_unique<rw::World>(1);
    world->provide<rw::ProgressStore>(*store);
    rw::content::registerBuildTable(world->scenes());
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    world->scenes().loadNow("GameScene");
    const auto t1 = std::chrono::steady_clock::now();
    world->step(1.0 / 60.0);
    const auto t2 = std::chrono::steady_clock::now();
    state.PauseTiming();
    build += std::chrono::duration<double, std::milli>(t1 - t0).count();
    firstFrame += std::chrono::duration<double, std::milli>(t2 - t1).count();
    navmesh += rw::LevelNavigation::of(*world).lastBuildMilliseconds();
    objects += double(world->objectCount());
    ++runs;
    world.reset();
    store.reset();
    state.ResumeTiming();
  }
  state.counters["build_ms"] = build / runs;
  state.counters["first_frame_ms"] = firstFrame / runs;
  state.counters["navmesh_ms"] = navmesh / runs;
  state.counters["objects"] = objects / runs;
}

void MissionLevel(benchmark::State& state) { loadLevel(state, "MissionMode", int(state.range(0))); }
void SurvivalArena(benchmark::State& state) { loadLevel(state, "SurvivalMode", 0); }

}  // namespace

BENCHMARK(MissionLevel)->Arg(1)->Arg(13)->Arg(25)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(SurvivalArena)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_MAIN();

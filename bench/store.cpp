// ProgressStore costs: a set that changes the value and is flushed (a synced
// commit on a real file; in play the writer thread does that part, see
// bench_store_frames), a set that changes nothing (the level's every-frame
// coin mirror; goal well under 1 us), reads, opening a store, and a first
// run's new files.
#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>

#include "BenchFolder.h"
#include "platform/core/Log.h"
#include "platform/sdk/GameSettings.h"
#include "platform/sdk/LocalAnalytics.h"
#include "platform/sdk/LocalGameServices.h"
#include "platform/store/ProgressStore.h"

namespace {

using rw::ProgressStore;

// A store with the keys a played-through game holds, so lookups search a
// realistic map.
void fillLikeAGame(ProgressStore& store) {
  for (const char* key : {"AK47", "ShotGun", "M4", "ScarL", "RailGun", "BeamGun", "FlameGun", "level", "UnlockLevels",
                          "TotalCash", "Coins", "Weapon", "AssaultWeapon", "CurrentSelectedGun", "audio",
                          "appStartedNumber", "HighestInCareerBoard", "SecondTimeDone", "CurrentLevel"})
    store.setInt(key, 1);
  for (const char* key : {"Mode", "Weapons", "FirstGun", "SelectPlayer", "NextLevel1", "NextLevel2", "TrainingDone",
                          "FirtTimeShow", "LevelUnlock"})
    store.setString(key, "Shown");
  for (int i = 0; i < 12; ++i) store.setString("WeaponIsUnlock" + std::to_string(i), "UnLocked");
}

void BM_SetIntChangedAndFlushed(benchmark::State& state) {
  BenchFolder folder;
  auto store = ProgressStore::openFile(folder.file());
  fillLikeAGame(*store);
  int coins = 0;
  for (auto _ : state) {
    store->setInt("Coins", ++coins);
    store->flush();
  }
  state.counters["persistent"] = store->persistent();
}
BENCHMARK(BM_SetIntChangedAndFlushed)->Unit(benchmark::kMicrosecond);

void BM_SetStringChangedAndFlushed(benchmark::State& state) {
  BenchFolder folder;
  auto store = ProgressStore::openFile(folder.file());
  fillLikeAGame(*store);
  bool mission = false;
  for (auto _ : state) {
    store->setString("Mode", (mission = !mission) ? "MissionButton" : "SurvivalButton");
    store->flush();
  }
}
BENCHMARK(BM_SetStringChangedAndFlushed)->Unit(benchmark::kMicrosecond);

void BM_SetIntUnchanged(benchmark::State& state) {
  BenchFolder folder;
  auto store = ProgressStore::openFile(folder.file());
  fillLikeAGame(*store);
  store->setInt("Coins", 250);
  for (auto _ : state) store->setInt("Coins", 250);
}
BENCHMARK(BM_SetIntUnchanged);

void BM_SetStringUnchanged(benchmark::State& state) {
  BenchFolder folder;
  auto store = ProgressStore::openFile(folder.file());
  fillLikeAGame(*store);
  store->setString("Mode", "MissionButton");
  for (auto _ : state) store->setString("Mode", "MissionButton");
}
BENCHMARK(BM_SetStringUnchanged);

void BM_GetInt(benchmark::State& state) {
  auto store = ProgressStore::inMemory();
  fillLikeAGame(*store);
  for (auto _ : state) benchmark::DoNotOptimize(store->getInt("TotalCash"));
}
BENCHMARK(BM_GetInt);

void BM_GetString(benchmark::State& state) {
  auto store = ProgressStore::inMemory();
  fillLikeAGame(*store);
  for (auto _ : state) benchmark::DoNotOptimize(store->getString("Mode"));
}
BENCHMARK(BM_GetString);

void BM_HasKeyMissing(benchmark::State& state) {
  auto store = ProgressStore::inMemory();
  fillLikeAGame(*store);
  for (auto _ : state) benchmark::DoNotOptimize(store->hasKey("Level7"));
}
BENCHMARK(BM_HasKeyMissing);

void BM_InMemoryStore(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ProgressStore::inMemory());
}
BENCHMARK(BM_InMemoryStore);

void BM_OpenExistingFile(benchmark::State& state) {
  BenchFolder folder;
  fillLikeAGame(*ProgressStore::openFile(folder.file()));
  for (auto _ : state) benchmark::DoNotOptimize(ProgressStore::openFile(folder.file()));
}
BENCHMARK(BM_OpenExistingFile)->Unit(benchmark::kMicrosecond);

// A first run: the progress store, the game-services profile and the
// analytics queue are all new. Timed is what the game thread spends before
// it can build the first scene.
void BM_CreateFreshFiles(benchmark::State& state) {
  const rw::GameSettings settings;
  for (auto _ : state) {
    state.PauseTiming();
    auto folder = std::make_unique<BenchFolder>();
    state.ResumeTiming();
    auto store = ProgressStore::openFile(folder->file());
    auto services = rw::LocalGameServices::openFile(folder->file("services.db"), settings);
    auto analytics = rw::LocalAnalytics::openFile(folder->file("analytics.db"), [] { return std::int64_t(0); });
    state.PauseTiming();
    store.reset();
    services.reset();
    analytics.reset();
    folder.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CreateFreshFiles)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  rw::Log::setEcho(false);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// What the progress store costs a frame in play: a Survival run with a kill
// every second (each kill changes "Coins"), paced at 60 frames a second as
// the window's vsync paces it, with the store in a file on the disk under
// the temporary folder and, for comparison, in memory. Only the work of each
// frame is timed, not the wait for the next one. The counters give the 99th
// percentile, the worst frame and the frames over 16 ms of each run and the
// ratio of the two 99th percentiles (goal: at most 1.2). The runs alternate so that both see the
// same machine.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BenchFolder.h"
#include "content/levels/LevelScenes.h"
#include "content/levels/ZombieKills.h"
#include "level/GameManager.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/shooter/PlayerBody.h"
#include "platform/store/ProgressStore.h"

namespace {

using namespace rw;
using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWarmUpFrames = 120;

struct FrameTimes {
  double p99Ms = 0;
  double worstMs = 0;
  int overAFrame = 0;  // frames whose work took longer than a frame's time
};

// Plays `seconds` of Survival and returns the frame figures.
FrameTimes playSurvival(ProgressStore& store, int seconds) {
  World world(3);
  world.provide<ProgressStore>(store);
  store.setString("Mode", "SurvivalMode");
  store.setInt("level", 0);
  content::registerLevelScenes(world.scenes());
  world.scenes().loadNow("GameScene");

  std::vector<double> times;
  const int frames = seconds * 60;
  times.reserve(static_cast<std::size_t>(frames));
  auto next = Clock::now();
  for (int frame = 0; frame < kWarmUpFrames + frames; ++frame) {
    next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrame));
    if (frame % 60 == 30) {
      // The horde must not end the run before the benchmark does.
      if (GameManager* gm = GameManager::instance(); gm && gm->Player) gm->Player->hitPoints = 1e9f;
      content::killZombies(world, 1);
    }
    const auto start = Clock::now();
    world.step(kFrame);
    const auto end = Clock::now();
    if (frame >= kWarmUpFrames) times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    std::this_thread::sleep_until(next);
  }
  std::sort(times.begin(), times.end());
  FrameTimes result;
  result.p99Ms = times[static_cast<std::size_t>(0.99 * static_cast<double>(times.size() - 1))];
  result.worstMs = times.back();
  result.overAFrame = static_cast<int>(std::count_if(times.begin(), times.end(), [](double ms) { return ms > kFrame * 1000; }));
  return result;
}

void BM_SurvivalKillEverySecond(benchmark::State& state) {
  const int seconds = static_cast<int>(state.range(0));
  FrameTimes memory, disk;
  for (auto _ : state) {
    // Memory, disk, disk, memory: the order cannot favour either side.
    for (int round = 0; round < 2; ++round) {
      for (int side = 0; side < 2; ++side) {
        const bool onDisk = (side == 0) == (round == 1);
        BenchFolder folder;
        auto store = onDisk ? ProgressStore::openFile(folder.file()) : ProgressStore::inMemory();
        const FrameTimes t = playSurvival(*store, seconds);
        FrameTimes& slot = onDisk ? disk : memory;
        slot.p99Ms += t.p99Ms / 2;
        slot.worstMs = std::max(slot.worstMs, t.worstMs);
        slot.overAFrame += t.overAFrame;
      }
    }
  }
  state.counters["memory_p99_ms"] = memory.p99Ms;
  state.counters["disk_p99_ms"] = disk.p99Ms;
  state.counters["memory_worst_ms"] = memory.worstMs;
  state.counters["disk_worst_ms"] = disk.worstMs;
  state.counters["memory_frames_over_16ms"] = memory.overAFrame;
  state.counters["disk_frames_over_16ms"] = disk.overAFrame;
  state.counters["p99_ratio"] = disk.p99Ms / memory.p99Ms;
}
BENCHMARK(BM_SurvivalKillEverySecond)->Arg(30)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  rw::Log::setEcho(false);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

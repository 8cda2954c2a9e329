// How fast a replay plays back headless, which is what `rotwave verify`
// costs: the bot's run of Mission level 1 and of Survival (until it dies) is
// recorded once, then played again from its start each iteration. Counters:
// game seconds the run lasted, and the speed-up, game seconds played a wall
// second (goal: well above 1, so a proof takes far less than the play did).
// Also the replay's size a minute of play.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "BenchFolder.h"
#include "app/GameSession.h"
#include "app/Replay.h"
#include "app/ReplayPlayer.h"
#include "app/ReplayRecorder.h"
#include "app/RunDrivers.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/store/ProgressStore.h"
#include "platform/ui/RecordingCanvas.h"

namespace {

using namespace rw;
constexpr double kStep = 1.0 / 60.0;

// Plays a run to its end; the recording when `record` is set.
Replay play(GameSession& session, const Options& options, const Replay* replay) {
  World& world = session.world();
  RecordingCanvas canvas;
  world.setOverlay(&canvas);
  std::string error;
  std::unique_ptr<RunDrivers> drivers = RunDrivers::make(session, options, kStep, replay, error);
  session.loadStartScene(drivers->startScene());
  while (drivers->beforeStep()) world.step(kStep);
  Replay kept = drivers->recorder() ? drivers->recorder()->replay() : Replay{};
  world.setOverlay(nullptr);
  return kept;
}

Replay recordBotRun(const BenchFolder& folder, const char* mode) {
  Options options;
  options.headless = true;
  options.autoplay = true;
  options.seed = 2;
  options.storePath = folder.file();
  {
    auto store = ProgressStore::openFile(options.storePath);
    store->setString("Mode", mode);
    store->setInt("level", 1);
  }
  GameSession session(options);
  return play(session, options, nullptr);
}

void BM_ReplayPlayback(benchmark::State& state, const char* mode) {
  Log::setEcho(false);
  BenchFolder folder;
  const Replay replay = recordBotRun(folder, mode);
  Options options;
  options.headless = true;
  double wall = 0;
  for (auto _ : state) {
    const auto started = std::chrono::steady_clock::now();
    GameSession session(options, replay);
    play(session, options, &replay);
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  }
  const double perRun = wall / double(state.iterations());
  state.counters["game_seconds"] = replay.seconds();
  state.counters["speedup"] = replay.seconds() / perRun;
  state.counters["replay_kb_per_minute"] = double(encodeReplay(replay).size()) / 1024 / (replay.seconds() / 60);
  Log::setEcho(true);
}

BENCHMARK_CAPTURE(BM_ReplayPlayback, MissionLevel1, "MissionMode")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_ReplayPlayback, Survival, "SurvivalMode")->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();

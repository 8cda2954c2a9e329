// The game's start, as a player meets it: the session opens (the art and
// the sounds begin on threads of their own), the splash's first frame runs,
// and the splash keeps running frames until both libraries are ready.
// Counters: open_ms the session's opening (store, settings, threads
// started), scene_ms until the splash is loaded, first_frame_ms from the
// session's opening to the end of the
// splash's first frame (what must not wait for the art or the sounds);
// ready_ms until the art and the sounds are both made; frames_meanwhile, the
// splash's frames run while they were being made.
//
// The libraries are made once per process, so each run of this program
// measures one start; run it a few times for a spread.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <unistd.h>

#include "app/GameSession.h"
#include "content/art/ArtLibrary.h"
#include "content/sound/SoundLibrary.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

void StartTheGame(benchmark::State& state) {
  rw::Log::setEcho(false);
  const std::string store = (std::filesystem::temp_directory_path() / ("rotwave-start-" + std::to_string(::getpid()) + ".db")).string();
  for (auto _ : state) {
    const auto t0 = Clock::now();
    rw::Options options;
    options.storePath = store;
    options.offline = true;
    rw::GameSession game(options);
    state.counters["open_ms"] = since(t0);
    game.loadStartScene("");
    state.counters["scene_ms"] = since(t0);
    game.world().step(1.0 / 60.0);
    state.counters["first_frame_ms"] = since(t0);
    // The splash runs on while the art and the sounds are made.
    int frames = 0;
    auto art = std::async(std::launch::async, [] { rw::content::art::ArtLibrary::get(); });
    // The sounds are ready when what the game opens with is made (the helper
    // is at it; the rest is made as scenes ask for it).
    auto sounds = std::async(std::launch::async, [] {
      using rw::content::sound::SoundLibrary;
      SoundLibrary::get().make(SoundLibrary::firstHeard());
    });
    while (art.wait_for(std::chrono::seconds(0)) != std::future_status::ready ||
           sounds.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      game.world().step(1.0 / 60.0);
      ++frames;
    }
    state.counters["ready_ms"] = since(t0);
    state.counters["frames_meanwhile"] = frames;
  }
  for (const char* suffix : {"", ".services.db", ".analytics.db", "-journal", "-wal", "-shm", ".lock"}) {
    std::error_code ec;
    std::filesystem::remove(store + suffix, ec);
  }
}
BENCHMARK(StartTheGame)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();

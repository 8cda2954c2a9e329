/*
 * Plays one run without a window, stepping the World until the drivers, a stop signal or the game
 * itself ends it. startRun supplies the session, the drivers and the step; a refusal or a missing
 * start scene returns before the first step. However the loop ends, finishRun is still called.
 */
#include "app/HeadlessRun.h"

#include <iostream>
#include <memory>

#include "app/ReplayRun.h"
#include "app/StopSignals.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RecordingCanvas.h"

namespace rw {

int runHeadless(const Options& options) {
  const std::unique_ptr<RunStart> run = startRun(options, options.dt);
  if (run->refused) return run->refused;
  World& world = run->session->world();
  RecordingCanvas canvas;
  world.setOverlay(&canvas);
  Log::resetDigest();  // the run's own log starts with its first scene
  if (!run->session->loadStartScene(run->drivers->startScene())) return 2;

  const StopSignals stop;
  while (!StopSignals::received() && run->drivers->beforeStep()) {
    world.step(run->step);
    if (world.quitRequested()) break;
  }
  const bool replaying = !options.replayPath.empty();
  // Kept in a variable so that the message and the exit code report the same signal; SIGINT,
  // number 2, gives 130.
  const int signal = StopSignals::received();
  std::cerr << "rotwave: " << (replaying ? "replay " : "headless run ") << run->drivers->endLine()
            << (signal ? std::string(", stopped by ") + StopSignals::name(signal) : std::string()) << "\n";
  const int code = finishRun(options, world, *run->drivers, run->replay);
  // Stopped from outside, the run still says so in the shell's terms.
  return signal ? 128 + signal : code;
}

}  // namespace rw

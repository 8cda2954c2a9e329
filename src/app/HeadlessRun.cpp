#include "app/HeadlessRun.h"

#include <iostream>
#include <memory>

#include "app/ReplayRun.h"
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

  while (run->drivers->beforeStep()) {
    world.step(run->step);
    if (world.quitRequested()) break;
  }
  const bool replaying = !options.replayPath.empty();
  std::cerr << "rotwave: " << (replaying ? "replay " : "headless run ") << run->drivers->endLine() << "\n";
  return finishRun(options, world, *run->drivers, run->replay);
}

}  // namespace rw

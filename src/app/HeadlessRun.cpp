#include "app/HeadlessRun.h"

#include <iostream>
#include <memory>

#include "app/GameSession.h"
#include "app/ReplayPlayer.h"
#include "app/ReplayRun.h"
#include "app/RunDrivers.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RecordingCanvas.h"

namespace rw {

int runHeadless(const Options& options) {
  Replay replay;
  if (!options.replayPath.empty()) {
    if (const int refused = openReplay(options.replayPath, options.storePath, replay, std::cerr)) return refused;
  }
  const bool replaying = !options.replayPath.empty();
  std::unique_ptr<GameSession> session =
      replaying ? std::make_unique<GameSession>(options, replay) : std::make_unique<GameSession>(options);
  if (!session->ready()) return 1;
  World& world = session->world();
  RecordingCanvas canvas;
  world.setOverlay(&canvas);
  const double step = replaying ? Time::toSeconds(replay.stepTicks) : options.dt;
  std::string error;
  std::unique_ptr<RunDrivers> drivers = RunDrivers::make(*session, options, step, replaying ? &replay : nullptr, error);
  if (!drivers) {
    std::cerr << "rotwave: " << error << "\n";
    return 2;
  }
  Log::resetDigest();  // the run's own log starts with its first scene
  if (!session->loadStartScene(drivers->startScene())) return 2;

  while (drivers->beforeStep()) {
    world.step(step);
    if (world.quitRequested()) break;
  }
  if (drivers->botPlays()) std::cout << drivers->botSummary() << std::endl;
  std::cerr << "rotwave: " << (replaying ? "replay " : "headless run ") << drivers->endLine() << "\n";

  if (replaying) {
    if (!drivers->player()->error().empty()) {
      std::cerr << "rotwave: " << options.replayPath << ": " << drivers->player()->error() << "\n";
      return 2;
    }
    bool same = false;
    std::cerr << "rotwave: " << compareEnding(replay, endingOf(world, *drivers), same) << "\n";
    return same || !replay.ending ? 0 : 1;
  }
  if (!options.recordPath.empty()) {
    if (!writeRecording(options.recordPath, world, *drivers, error)) {
      std::cerr << "rotwave: the replay was not saved: " << error << "\n";
      return 1;
    }
    std::cerr << "rotwave: replay saved to " << options.recordPath << "\n";
  }
  return 0;
}

}  // namespace rw

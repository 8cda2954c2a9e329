#include "app/DesktopRun.h"

#include <iostream>
#include <memory>

#include "app/GameSession.h"
#include "app/ReplayPlayer.h"
#include "app/ReplayRun.h"
#include "app/RunDrivers.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/desktop/DesktopLoop.h"
#include "platform/sdk/GameSettings.h"

namespace rw {

int runDesktopGame(const Options& options) {
  Replay replay;
  const bool replaying = !options.replayPath.empty();
  if (replaying) {
    if (const int refused = openReplay(options.replayPath, options.storePath, replay, std::cerr)) return refused;
  }
  std::unique_ptr<GameSession> session =
      replaying ? std::make_unique<GameSession>(options, replay) : std::make_unique<GameSession>(options);
  if (!session->ready()) return 1;
  World& world = session->world();
  // The window's simulation step: a replay plays at the step it was made with.
  const double step = replaying ? Time::toSeconds(replay.stepTicks) : 1.0 / 60.0;
  std::string error;
  std::unique_ptr<RunDrivers> drivers = RunDrivers::make(*session, options, step, replaying ? &replay : nullptr, error);
  if (!drivers) {
    std::cerr << "rotwave: " << error << "\n";
    return 2;
  }

  const GameSettings& settings = GameSettings::of(world);
  DesktopOptions desktop;
  desktop.fullscreen = options.fullscreen || settings.getBool("video.fullscreen");
  desktop.shadows = settings.getBool("video.shadows", true);
  desktop.lookSensitivity = static_cast<float>(settings.getNumber("controls.look_sensitivity"));
  desktop.invertLook = settings.getBool("controls.invert_look");
  desktop.screenshotPath = options.screenshotPath;
  desktop.stepSeconds = step;
  desktop.replayControls = replaying;
  desktop.beforeStep = [&drivers] { return drivers->beforeStep(); };
  desktop.applicationPause = [&drivers](bool away) { drivers->applicationPause(away); };
  desktop.start = [&session, &drivers] {
    Log::resetDigest();  // the run's own log starts with its first scene
    return session->loadStartScene(drivers->startScene());
  };
  const int code = runDesktop(world, desktop);
  if (code == 1) std::cerr << "rotwave: to play without a window, run: rotwave --headless\n";
  if (code != 0) return code;

  if (drivers->botPlays()) std::cout << drivers->botSummary() << std::endl;
  if (replaying) {
    if (!drivers->player()->error().empty()) {
      std::cerr << "rotwave: " << options.replayPath << ": " << drivers->player()->error() << "\n";
      return 2;
    }
    // Watched to its end, a replay says how it ended; closed early, it says nothing.
    if (drivers->player()->framesPlayed() >= replay.frameCount) {
      bool same = false;
      std::cerr << "rotwave: " << compareEnding(replay, endingOf(world, *drivers), same) << "\n";
    }
    return 0;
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

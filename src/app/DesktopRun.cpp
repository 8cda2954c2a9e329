/*
 * Plays a run in a window: it starts the run, copies the player's display and control settings
 * into the window's options, and hands the world to the desktop loop. The loop comes back into the
 * run through three callbacks, for each step, for pausing and for the first scene. finishRun() is
 * reached only when the loop ends with code 0.
 */
#include "app/DesktopRun.h"

#include <iostream>
#include <memory>

#include "app/ReplayRun.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/desktop/DesktopLoop.h"
#include "platform/input/ControlSettings.h"
#include "platform/ui/DisplaySettings.h"

namespace rw {

int runDesktopGame(const Options& options) {
  // The window's simulation step; a replay plays at the step it was made with.
  const std::unique_ptr<RunStart> run = startRun(options, 1.0 / 60.0);
  // A nonzero `refused` is itself the exit code; the session is not touched then.
  if (run->refused) return run->refused;
  World& world = run->session->world();
  std::unique_ptr<RunDrivers>& drivers = run->drivers;
  const bool replaying = !options.replayPath.empty();

  // The player's options, as the session's start applied them.
  const DisplaySettings& display = DisplaySettings::of(world);
  const ControlSettings& controls = ControlSettings::of(world);
  DesktopOptions desktop;
  // The flag can only turn full screen on; without it the stored setting decides.
  desktop.fullscreen = options.fullscreen || display.fullscreen;
  desktop.width = display.windowWidth;
  desktop.height = display.windowHeight;
  desktop.vsync = display.vsync;
  desktop.maxFramesPerSecond = display.frameCap;
  desktop.shadows = display.shadows;
  desktop.lookSensitivity = controls.lookSensitivity;
  desktop.invertLook = controls.invertLook;
  desktop.screenshotPath = options.screenshotPath;
  desktop.stepSeconds = run->step;
  desktop.replayControls = replaying;
  // The callbacks refer to locals of this function, so they must not be called after it returns.
  desktop.beforeStep = [&drivers] { return drivers->beforeStep(); };
  desktop.applicationPause = [&drivers](bool away) { drivers->applicationPause(away); };
  desktop.start = [&run] {
    Log::resetDigest();  // the run's own log starts with its first scene
    return run->session->loadStartScene(run->drivers->startScene());
  };
  const int code = runDesktop(world, desktop);
  if (code == 1) std::cerr << "rotwave: to play without a window, run: rotwave --headless\n";
  if (code != 0) return code;

  return finishRun(options, world, *drivers, run->replay);
}

}  // namespace rw

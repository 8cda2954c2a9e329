#include "platform/desktop/DesktopLoop.h"

#include <SDL.h>

#include <chrono>
#include <iostream>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/desktop/DesktopSession.h"
#include "platform/ui/DisplaySettings.h"

namespace rw {

int runDesktop(World& world, const DesktopOptions& options) {
  DesktopOptions opened = options;
  // --frames counts simulated frames, as a headless run does.
  opened.beforeStep = [&world, &options] {
    if (options.maxFrames > 0 && world.time().frameCount() >= options.maxFrames) return false;
    return !options.beforeStep || options.beforeStep();
  };
  std::string error;
  std::unique_ptr<DesktopSession> session = DesktopSession::open(world, opened, error);
  if (!session) {
    std::cerr << "rotwave: " << error << "\n";
    return 1;
  }
  Log::info("Desktop window open: OpenGL " + session->window().glDescription());
  if (options.start && !options.start()) return 2;

  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  double dt = options.stepSeconds;  // the first frame has no predecessor to measure
  while (session->frame(dt)) {
    // The cap is read each frame: the options screen may change it.
    const int cap = DisplaySettings::of(world).frameCap;
    const auto minFrame = std::chrono::duration<double>(cap > 0 ? 1.0 / cap : 0.0);
    if (minFrame.count() > 0) {
      const auto spent = Clock::now() - last;
      if (spent < minFrame) std::this_thread::sleep_for(minFrame - spent);
    }
    const auto now = Clock::now();
    dt = std::chrono::duration<double>(now - last).count();
    last = now;
  }
  if (!options.screenshotPath.empty()) {
    // The picture of the state the run ended in (also when it ended by
    // closing the window).
    RgbaImage picture;
    session->captureNextFrame(&picture);
    session->frame(0);
    if (!PngWriter::write(picture, options.screenshotPath))
      Log::warning("Cannot write the screenshot " + options.screenshotPath);
  }
  return 0;
}

}  // namespace rw

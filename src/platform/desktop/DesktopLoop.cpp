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
  std::string error;
  std::unique_ptr<DesktopSession> session = DesktopSession::open(world, options, error);
  if (!session) {
    std::cerr << "rotwave: " << error << "\n";
    return 1;
  }
  Log::info("Desktop window open: OpenGL " + session->window().glDescription());
  if (options.start && !options.start()) return 2;

  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  double dt = 1.0 / 60.0;  // the first frame has no predecessor to measure
  RgbaImage lastPicture;
  for (long frame = 0; options.maxFrames <= 0 || frame < options.maxFrames; ++frame) {
    const bool finalFrame = options.maxFrames > 0 && frame + 1 == options.maxFrames;
    if (!options.screenshotPath.empty() && finalFrame) session->captureNextFrame(&lastPicture);
    if (!session->frame(dt)) break;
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
    // A run that ended by closing the window still leaves a picture: the
    // frame it is showing.
    if (lastPicture.pixels.empty()) {
      session->captureNextFrame(&lastPicture);
      session->frame(0);
    }
    if (!PngWriter::write(lastPicture, options.screenshotPath))
      Log::warning("Cannot write the screenshot " + options.screenshotPath);
  }
  return 0;
}

}  // namespace rw

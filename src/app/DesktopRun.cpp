#include "app/DesktopRun.h"

#include <iostream>

#include "app/GameSession.h"
#include "platform/desktop/DesktopLoop.h"

namespace rw {

int runDesktopGame(const Options& options) {
  GameSession session(options);
  if (!session.loadStartScene(options.scene)) return 2;
  DesktopOptions desktop;
  desktop.fullscreen = options.fullscreen;
  desktop.screenshotPath = options.screenshotPath;
  desktop.maxFrames = options.frames.value_or(0);
  const int code = runDesktop(session.world(), desktop);
  if (code == 1) std::cerr << "rotwave: to play without a window, run: rotwave --headless\n";
  return code;
}

}  // namespace rw

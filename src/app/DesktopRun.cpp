#include "app/DesktopRun.h"

#include <iostream>

#include "app/GameSession.h"
#include "platform/desktop/DesktopLoop.h"
#include "platform/sdk/GameSettings.h"

namespace rw {

int runDesktopGame(const Options& options) {
  GameSession session(options);
  if (!session.ready()) return 1;
  const GameSettings& settings = GameSettings::of(session.world());
  DesktopOptions desktop;
  desktop.fullscreen = options.fullscreen || settings.getBool("video.fullscreen");
  desktop.shadows = settings.getBool("video.shadows", true);
  desktop.lookSensitivity = static_cast<float>(settings.getNumber("controls.look_sensitivity"));
  desktop.invertLook = settings.getBool("controls.invert_look");
  desktop.screenshotPath = options.screenshotPath;
  desktop.maxFrames = options.frames.value_or(0);
  desktop.start = [&session, &options] { return session.loadStartScene(options.scene); };
  const int code = runDesktop(session.world(), desktop);
  if (code == 1) std::cerr << "rotwave: to play without a window, run: rotwave --headless\n";
  return code;
}

}  // namespace rw

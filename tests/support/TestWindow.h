#pragma once
// A window for a test: no sound, no vsync, and off screen (EGL) where there
// is no display, which serves a test as well as a window does.
#include <memory>
#include <string>

#include "platform/desktop/DesktopSession.h"

namespace rw::test {

inline DesktopOptions quietWindow() {
  DesktopOptions options;
  options.sound = false;
  options.vsync = false;
  return options;
}

inline std::unique_ptr<DesktopSession> openTestWindow(World& world, std::string& error,
                                                      const DesktopOptions& options = quietWindow()) {
  std::unique_ptr<DesktopSession> session = DesktopSession::open(world, options, error);
  if (!session) session = DesktopSession::open(world, options, error, {.allowOffscreen = true});
  return session;
}

}  // namespace rw::test

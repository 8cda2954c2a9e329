#pragma once
// The real game in a window on the virtual display, for tests that look at
// what a player sees: frames read back, regions measured, buttons clicked by
// name. Each frame can also go to /tmp/rotwave-screens-<name>.png to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/GameSession.h"
#include <SDL.h>

#include "platform/core/World.h"
#include "platform/desktop/DesktopSession.h"
#include "support/TestWindow.h"
#include "platform/store/ProgressStore.h"
#include "platform/ui/EventSystem.h"

namespace rw::test {

class ScreensWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::filesystem::path temp = std::filesystem::temp_directory_path();
    storePath_ = (temp / ("rotwave-screens-" + std::to_string(::getpid()) + ".db")).string();
    removeStore();
    // The options screen saves what it changes: into a folder of the test's
    // own, never the player's settings.
    configHome_ = temp / ("rotwave-screens-config-" + std::to_string(::getpid()));
    std::filesystem::remove_all(configHome_);
    if (const char* home = std::getenv("XDG_CONFIG_HOME")) oldConfigHome_ = home;
    ::setenv("XDG_CONFIG_HOME", configHome_.c_str(), 1);
    Options options;
    options.storePath = storePath_;
    options.offline = true;
    game_ = std::make_unique<GameSession>(options);
    std::string error;
    session_ = test::openTestWindow(world(), error);
    if (!session_) GTEST_SKIP() << "no display to open a window on: " << error;
  }
  void TearDown() override {
    session_.reset();
    game_.reset();
    removeStore();
    std::filesystem::remove_all(configHome_);
    if (oldConfigHome_)
      ::setenv("XDG_CONFIG_HOME", oldConfigHome_->c_str(), 1);
    else
      ::unsetenv("XDG_CONFIG_HOME");
  }
  void removeStore() {
    for (const char* suffix : {"", ".services.db", ".analytics.db", "-journal", "-wal", "-shm", ".lock"}) {
      std::error_code ec;
      std::filesystem::remove(storePath_ + suffix, ec);
    }
  }

  World& world() { return game_->world(); }
  ProgressStore& store() { return game_->store(); }
  DesktopSession& session() { return *session_; }
  void frames(int n) {
    for (int i = 0; i < n; ++i) session_->frame(1.0 / 60.0);
  }
  void load(const std::string& scene) {
    ASSERT_TRUE(game_->loadStartScene(scene));
    frames(3);
  }
  void click(const std::string& name) {
    ASSERT_TRUE(EventSystem::click(world(), name)) << name;
    frames(2);
  }
  // A key as SDL would report it: pressed, then let go.
  static void pushKey(SDL_Keycode sym, SDL_Scancode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = code;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
  }
  static void pushMouseMove(int dx, int dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    SDL_PushEvent(&e);
  }
  // The next frame as a player sees it.
  RgbaImage shot(const std::string& name) {
    RgbaImage image;
    session_->captureNextFrame(&image);
    session_->frame(1.0 / 60.0);
    PngWriter::write(image, "/tmp/rotwave-screens-" + name + ".png");
    return image;
  }
  // The mean brightness (0 to 1) of a region given by its centre in layout
  // units (from the screen's centre, y up) and its size.
  static float brightness(const RgbaImage& image, Vec2 centre, Vec2 size) {
    const int x0 = int(float(image.width) / 2 + centre.x - size.x / 2);
    const int y0 = int(float(image.height) / 2 - centre.y - size.y / 2);
    double sum = 0;
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(image.height, y0 + int(size.y)); ++y)
      for (int x = std::max(0, x0); x < std::min(image.width, x0 + int(size.x)); ++x) {
        const std::uint8_t* p = &image.pixels[(std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 4];
        sum += (0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2]) / 255.0;
        ++n;
      }
    return n ? float(sum / n) : 0.0f;
  }

 private:
  std::string storePath_;
  std::filesystem::path configHome_;
  std::optional<std::string> oldConfigHome_;
  std::unique_ptr<GameSession> game_;
  std::unique_ptr<DesktopSession> session_;
};

}  // namespace rw::test

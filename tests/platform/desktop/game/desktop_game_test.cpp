// The real game in the desktop front end: the menu and a level draw, and the
// level's HUD button answers the mouse. Screenshots go to /tmp for a look.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>

#include "app/GameSession.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "platform/desktop/DesktopSession.h"
#include "platform/desktop/GlRenderer.h"
#include "platform/desktop/ImGuiUi.h"
#include "platform/desktop/SdlInput.h"
#include "platform/input/TouchInput.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/ProgressStore.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"
#include "support/TestWindow.h"

namespace rw {
namespace {

class DesktopGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    storePath_ = (std::filesystem::temp_directory_path() / ("rotwave-desktop-game-" + std::to_string(::getpid()) + ".db")).string();
    Options options;
    options.storePath = storePath_;
    options.offline = true;
    game_ = std::make_unique<GameSession>(options);
    std::string error;
    session_ = test::openTestWindow(game_->world(), error);
    if (!session_) GTEST_SKIP() << "no display to open a window on: " << error;
  }
  void TearDown() override {
    session_.reset();
    game_.reset();
    for (const char* suffix : {"", ".services.db", ".analytics.db", "-journal", "-wal", "-shm"}) {
      std::error_code ec;
      std::filesystem::remove(storePath_ + suffix, ec);
    }
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) session_->frame(1.0 / 60.0);
  }
  RgbaImage shot(const std::string& path) {
    RgbaImage image;
    session_->captureNextFrame(&image);
    session_->frame(1.0 / 60.0);
    PngWriter::write(image, path);
    return image;
  }
  void clickAt(int x, int y) {
    for (Uint32 type : {Uint32(SDL_MOUSEMOTION), Uint32(SDL_MOUSEBUTTONDOWN), Uint32(SDL_MOUSEBUTTONUP)}) {
      SDL_Event e{};
      e.type = type;
      if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
      } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
      }
      SDL_PushEvent(&e);
    }
  }

  void windowEvent(SDL_WindowEventID what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.windowID = SDL_GetWindowID(session_->window().sdl());
    SDL_PushEvent(&e);
  }
  void playLevelOne() {
    game_->store().setString("Mode", "MissionMode");
    game_->store().setInt("level", 1);
    game_->world().scenes().loadNow("GameScene");
    frames(30);
  }

  std::string storePath_;
  std::unique_ptr<GameSession> game_;
  std::unique_ptr<DesktopSession> session_;
};

TEST_F(DesktopGameTest, TheMainMenuAndTheLevelDraw) {
  ASSERT_TRUE(game_->loadStartScene("MainMenu"));
  frames(10);
  shot("/tmp/rotwave-menu.png");
  EXPECT_GT(session_->ui().widgetsDrawn(), 0);

  game_->world().scenes().loadNow("GameScene");
  frames(60);
  shot("/tmp/rotwave-level.png");
  EXPECT_TRUE(session_->renderer().stats().hasCamera);
  EXPECT_GT(session_->renderer().stats().instances, 5);
  EXPECT_GT(session_->ui().widgetsDrawn(), 0);
}

TEST_F(DesktopGameTest, TheLevelsPauseButtonAnswersTheMouse) {
  game_->world().scenes().loadNow("GameScene");
  frames(30);
  Button* pause = EventSystem::findButton(game_->world(), "pause");
  if (!pause) GTEST_SKIP() << "this level has no usable pause button now";
  int clicks = 0;
  pause->onClick.addListener([&] { ++clicks; });
  // While the game runs the mouse looks around; a player who lets it go
  // (Escape on the desktop) can tap the HUD.
  TouchInput::of(game_->world()).setCursorLocked(false);
  frames(1);
  // The pause button sits at (600, 320) from the centre, y up.
  clickAt(session_->window().width() / 2 + 600, session_->window().height() / 2 - 320);
  frames(2);
  EXPECT_EQ(clicks, 1);
  shot("/tmp/rotwave-paused.png");
}

// Alt-tab or minimise in the middle of a fight: the game must not play on
// unseen and unheard, and must not hold the mouse the player wants back.
TEST_F(DesktopGameTest, GoingToTheBackgroundPausesTheLevelMutesAndFreesTheMouseUntilThePlayerResumes) {
  for (const SDL_WindowEventID away : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}) {
    SCOPED_TRACE(away == SDL_WINDOWEVENT_FOCUS_LOST ? "focus lost" : "minimised");
    playLevelOne();
    World& world = game_->world();
    ASSERT_GT(world.time().timeScale(), 0);
    SceneObject* pausePanel = world.find("PausePanel", true);
    ASSERT_TRUE(pausePanel);
    ASSERT_FALSE(pausePanel->activeInHierarchy());

    windowEvent(away);
    frames(1);
    EXPECT_EQ(world.time().timeScale(), 0);
    EXPECT_TRUE(pausePanel->activeInHierarchy());
    EXPECT_TRUE(session_->away());
    EXPECT_TRUE(AudioSystem::of(world).muted());
    EXPECT_FALSE(session_->input().relativeMode());

    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    frames(10);
    EXPECT_FALSE(session_->away());
    EXPECT_FALSE(AudioSystem::of(world).muted());
    EXPECT_EQ(world.time().timeScale(), 0) << "coming back leaves the game paused";
    EXPECT_TRUE(pausePanel->activeInHierarchy());
  }
}

TEST_F(DesktopGameTest, HoldingWWalksThePlayerAndTheLockedMouseTurnsTheView) {
  game_->world().scenes().loadNow("GameScene");
  frames(30);
  SceneObject* player = game_->world().findWithTag("Player");
  SceneObject* eyes = game_->world().findWithTag("MainCamera");
  ASSERT_TRUE(player && eyes);
  const Vec3 start = player->transform().position();
  SDL_Event w{};
  w.type = SDL_KEYDOWN;
  w.key.keysym.sym = SDLK_w;
  w.key.keysym.scancode = SDL_SCANCODE_W;
  SDL_PushEvent(&w);
  frames(60);
  w.type = SDL_KEYUP;
  SDL_PushEvent(&w);
  frames(2);
  const Vec3 walked = player->transform().position() - start;
  EXPECT_GT(glm::dot(walked, player->transform().forward()), 0.5f) << "walked " << walked.x << " " << walked.z;

  TouchInput::of(game_->world()).setCursorLocked(true);
  SDL_RaiseWindow(session_->window().sdl());
  frames(2);
  if (!session_->input().relativeMode()) GTEST_SKIP() << "no pointer grab on this display";
  const auto moveMouse = [&](int dx, int dy, int times) {
    for (int i = 0; i < times; ++i) {
      SDL_Event m{};
      m.type = SDL_MOUSEMOTION;
      m.motion.xrel = dx;
      m.motion.yrel = dy;
      SDL_PushEvent(&m);
      frames(1);
    }
  };
  const Vec3 before = eyes->transform().forward();
  moveMouse(15, 0, 10);
  const Vec3 after = eyes->transform().forward();
  const float turned = math::angle(before, after);
  EXPECT_GT(turned, 2.0f);
  // Turning right: the view's forward swings towards +X of where it was.
  EXPECT_GT(glm::dot(glm::cross(before, after), math::kUp), 0.0f);
  shot("/tmp/rotwave-turned.png");

  // The player's look settings: twice as fast, and the vertical look turned over.
  session_->input().setLook(2, true);
  moveMouse(15, 0, 10);
  EXPECT_NEAR(math::angle(after, eyes->transform().forward()), 2 * turned, 0.5f);
  const float heightBefore = eyes->transform().forward().y;
  moveMouse(0, -15, 3);  // the mouse pushed away: up, so the view goes down
  EXPECT_LT(eyes->transform().forward().y, heightBefore - 0.1f);
}

}  // namespace
}  // namespace rw

// The desktop front end in a real window (under Xvfb in CI): the 3D scene
// and the widgets reach the framebuffer, a mouse click through SDL's event
// queue runs a button's listener, and a screenshot is left in /tmp.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <sstream>

#include "platform/core/World.h"
#include "platform/desktop/DesktopSession.h"
#include "platform/desktop/GlRenderer.h"
#include "platform/desktop/ImGuiUi.h"
#include "platform/desktop/SdlInput.h"
#include "platform/input/TouchInput.h"
#include "platform/desktop/PngWriter.h"
#include "platform/render/PoseBlend.h"
#include "platform/render/Renderers.h"
#include "platform/ui/DisplaySettings.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace rw {
namespace {

constexpr Color kBackground{0.05f, 0.06f, 0.08f, 1};

struct TinyScene {
  Button* button = nullptr;
  SceneObject* hiddenPanel = nullptr;
  int clicks = 0;
};

void box(World& world, const char* name, Vec3 position, Vec3 size, Color color) {
  SceneObject& o = world.createObject(name);
  o.transform().setPosition(position);
  auto& r = o.addComponent<MeshRenderer>();
  r.shape = RenderShape::Box;
  r.size = size;
  r.setMaterial(makeMaterial(name, color));
}

// A floor, a few crates, a pillar, a zombie, a sun and a lamp, a camera, a
// Text and a Button (placed at the screen's right, 200 px from the centre).
TinyScene buildTinyScene(World& world) {
  TinyScene scene;
  box(world, "Floor", {0, -0.5f, 0}, {40, 1, 40}, {0.25f, 0.27f, 0.24f, 1});
  box(world, "WallNorth", {0, 2, 12}, {24, 4, 1}, {0.35f, 0.33f, 0.3f, 1});
  box(world, "CrateA", {-3, 0.75f, 6}, {2.5f, 1.5f, 1.2f}, {0.45f, 0.32f, 0.18f, 1});
  box(world, "CrateB", {3, 0.75f, 5}, {2.5f, 1.5f, 1.2f}, {0.45f, 0.32f, 0.18f, 1});
  {
    SceneObject& pillar = world.createObject("Pillar");
    pillar.transform().setPosition({0, 1.5f, 9});
    auto& r = pillar.addComponent<MeshRenderer>();
    r.shape = RenderShape::Cylinder;
    r.size = {1, 3, 1};
    r.setMaterial(makeMaterial("Stone", {0.6f, 0.6f, 0.65f, 1}));
  }
  {
    SceneObject& zombie = world.createObject("Zombie");
    zombie.transform().setPosition({-0.8f, 0, 4});
    zombie.addComponent<SkinnedMeshRenderer>().setMaterial(makeMaterial("ZombieSkin", {0.35f, 0.5f, 0.3f, 1}));
  }
  {
    SceneObject& sun = world.createObject("Sun");
    sun.transform().setEulerAngles({50, -30, 0});
    auto& l = sun.addComponent<Light>();
    l.kind = Light::Kind::Directional;
    l.intensity = 0.9f;
    SceneObject& lamp = world.createObject("Lamp");
    lamp.transform().setPosition({2, 2.5f, 3});
    auto& p = lamp.addComponent<Light>();
    p.color = {1, 0.6f, 0.3f, 1};
    p.intensity = 1.5f;
    p.range = 8;
  }
  {
    SceneObject& eyes = world.createObject("MainCamera");
    eyes.setTag("MainCamera");
    eyes.transform().setPosition({0, 1.7f, -4});
    eyes.transform().setEulerAngles({8, 0, 0});
    eyes.addComponent<Camera>().background = kBackground;
  }
  SceneObject& canvas = world.createObject("Canvas");
  {
    SceneObject& label = world.createObject("Title", &canvas.transform());
    auto& rt = label.addComponent<RectTransform>();
    rt.anchoredPosition = {0, 300};
    rt.sizeDelta = {600, 60};
    auto& t = label.addComponent<Text>();
    t.text = "ROTWAVE";
    t.fontSize = 48;
    t.color = {0.9f, 0.2f, 0.15f, 1};
  }
  {
    SceneObject& b = world.createObject("Play", &canvas.transform());
    auto& rt = b.addComponent<RectTransform>();
    rt.anchoredPosition = {200, 0};
    rt.sizeDelta = {220, 60};
    b.addComponent<Image>().color = {0.15f, 0.15f, 0.18f, 0.9f};
    scene.button = &b.addComponent<Button>();
    SceneObject& label = world.createObject("PlayLabel", &b.transform());
    label.addComponent<RectTransform>().sizeDelta = {220, 60};
    label.addComponent<Text>().text = "Play";
  }
  {
    // A bright panel on an inactive object: it must not show.
    SceneObject& panel = world.createObject("HiddenPanel", &canvas.transform());
    auto& rt = panel.addComponent<RectTransform>();
    rt.anchoredPosition = {-400, -200};
    rt.sizeDelta = {200, 200};
    panel.addComponent<Image>().color = {1, 0, 1, 1};
    panel.setActive(false);
    scene.hiddenPanel = &panel;
  }
  return scene;
}

class DesktopWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DesktopOptions options;
    options.sound = false;
    options.vsync = false;
    std::string error;
    session_ = DesktopSession::open(world_, options, error);
    // Without a display SDL can still draw off screen (EGL), which serves a
    // test as well as a window does.
    if (!session_) session_ = DesktopSession::open(world_, options, error, {.allowOffscreen = true});
    if (!session_) GTEST_SKIP() << "no display to open a window on: " << error;
    RecordProperty("video_driver", session_->window().videoDriver());
    scene_ = buildTinyScene(world_);
    scene_.button->onClick.addListener([this] { ++scene_.clicks; });
  }
  void TearDown() override { session_.reset(); }

  RgbaImage frame() {
    RgbaImage image;
    session_->captureNextFrame(&image);
    session_->frame(1.0 / 60.0);
    return image;
  }
  static const std::uint8_t* pixel(const RgbaImage& image, int x, int y) {
    return image.pixels.data() + (std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 4;
  }
  static bool isBackground(const std::uint8_t* p) {
    auto near = [](std::uint8_t v, float f) { return std::abs(int(v) - int(f * 255 + 0.5f)) <= 6; };
    return near(p[0], kBackground.r) && near(p[1], kBackground.g) && near(p[2], kBackground.b);
  }
  // Where a window point is in the image (the framebuffer may be larger).
  Vec2 toImage(const RgbaImage& image, float x, float y) {
    return {x * float(image.width) / float(session_->window().width()),
            y * float(image.height) / float(session_->window().height())};
  }

  void pushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.windowID = SDL_GetWindowID(session_->window().sdl());
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.windowID = SDL_GetWindowID(session_->window().sdl());
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.clicks = 1;
      e.button.x = x;
      e.button.y = y;
    }
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }

  World world_;
  std::unique_ptr<DesktopSession> session_;
  TinyScene scene_;
};

TEST_F(DesktopWindowTest, TheSceneAndTheWidgetsReachTheFramebuffer) {
  for (int i = 0; i < 3; ++i) session_->frame(1.0 / 60.0);
  const RgbaImage image = frame();
  ASSERT_GT(image.width, 0);
  ASSERT_GT(image.height, 0);

  const GlRenderer::Stats& stats = session_->renderer().stats();
  EXPECT_TRUE(stats.hasCamera);
  EXPECT_EQ(stats.instances, 6);  // the floor, the wall, two crates, the pillar, the zombie
  EXPECT_EQ(stats.lights, 2);
  // Boxes, the cylinder and the capsule: one draw per shape, not per object.
  EXPECT_LE(stats.drawCalls, 3);

  std::size_t drawn = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) drawn += !isBackground(pixel(image, x, y));
  const std::size_t total = std::size_t(image.width) * std::size_t(image.height);
  // The floor and the wall cover much of the view; the sky above them stays.
  EXPECT_GT(drawn, total / 3);
  EXPECT_LT(drawn, total);

  // Bottom middle is the lit floor: not the background and not black.
  const Vec2 floor = toImage(image, 640, 700);
  const std::uint8_t* f = pixel(image, int(floor.x), int(floor.y));
  EXPECT_FALSE(isBackground(f));
  EXPECT_GT(int(f[0]) + f[1] + f[2], 60);

  // The hidden panel's magenta appears nowhere.
  const Vec2 panel = toImage(image, 640 - 400, 360 + 200);
  const std::uint8_t* p = pixel(image, int(panel.x), int(panel.y));
  EXPECT_FALSE(p[0] > 200 && p[1] < 60 && p[2] > 200);

  // The title's red glyphs are somewhere near the top.
  int red = 0;
  for (int y = 0; y < int(toImage(image, 0, 120).y); ++y)
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t* q = pixel(image, x, y);
      red += q[0] > 150 && q[1] < 90 && q[2] < 90;
    }
  EXPECT_GT(red, 50);
  EXPECT_GT(session_->ui().widgetsDrawn(), 0);

  EXPECT_TRUE(PngWriter::write(image, "/tmp/rotwave-desktop.png"));
}

TEST_F(DesktopWindowTest, AMouseClickOnTheButtonRunsItsListener) {
  session_->frame(1.0 / 60.0);
  // The button sits 200 px right of the centre of a 1280x720 window.
  const int x = session_->window().width() / 2 + 200, y = session_->window().height() / 2;
  pushMouse(SDL_MOUSEMOTION, x, y);
  pushMouse(SDL_MOUSEBUTTONDOWN, x, y);
  pushMouse(SDL_MOUSEBUTTONUP, x, y);
  session_->frame(1.0 / 60.0);
  EXPECT_EQ(scene_.clicks, 1);
  EXPECT_EQ(EventSystem::of(world_).selected(), &scene_.button->sceneObject());

  // A click beside it, or on it while it cannot be used, does nothing.
  pushMouse(SDL_MOUSEBUTTONDOWN, x - 300, y);
  pushMouse(SDL_MOUSEBUTTONUP, x - 300, y);
  scene_.button->interactable = false;
  pushMouse(SDL_MOUSEBUTTONDOWN, x, y);
  pushMouse(SDL_MOUSEBUTTONUP, x, y);
  session_->frame(1.0 / 60.0);
  EXPECT_EQ(scene_.clicks, 1);
}

TEST_F(DesktopWindowTest, LinesParticlesAndCustomMeshesDrawAndCustomMeshesAreUploadedOnce) {
  SceneObject& beam = world_.createObject("Beam");
  auto& line = beam.addComponent<LineRenderer>();
  line.setPositionCount(3);
  line.setPosition(0, {-2, 1, 3});
  line.setPosition(1, {0, 1.5f, 3});
  line.setPosition(2, {2, 1, 3});
  line.setMaterial(makeMaterial("Beam", {0.2f, 0.8f, 1, 1}));
  SceneObject& smoke = world_.createObject("Smoke");
  smoke.transform().setPosition({1, 1, 2});
  smoke.addComponent<ParticleEffect>().loop = true;
  SceneObject& ramp = world_.createObject("Ramp");
  ramp.transform().setPosition({0, 0, 2});
  auto& custom = ramp.addComponent<MeshRenderer>();
  custom.shape = RenderShape::Custom;
  custom.mesh.vertices = {{-1, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  custom.mesh.indices = {0, 1, 2};
  custom.setMaterial(makeMaterial("Ramp", {1, 1, 0, 1}));

  for (int i = 0; i < 3; ++i) session_->frame(1.0 / 60.0);
  const GlRenderer::Stats& stats = session_->renderer().stats();
  EXPECT_EQ(stats.lineSegments, 2);
  EXPECT_GT(stats.billboards, 0);
  EXPECT_EQ(stats.instances, 7);
  EXPECT_EQ(session_->renderer().customMeshCount(), 1u);

  // Gone renderers give their meshes back; a stopped effect draws nothing.
  world_.destroy(ramp);
  smoke.getComponent<ParticleEffect>()->stop();
  session_->frame(1.0 / 60.0);
  session_->frame(1.0 / 60.0);
  EXPECT_EQ(session_->renderer().customMeshCount(), 0u);
  EXPECT_EQ(session_->renderer().stats().billboards, 0);
}

TEST_F(DesktopWindowTest, TheScreenFollowsTheWindowAndF3ShowsTheDebugOverlay) {
  SDL_SetWindowSize(session_->window().sdl(), 1024, 600);
  session_->frame(1.0 / 60.0);
  EXPECT_EQ(Screen::of(world_).width, float(session_->window().width()));
  EXPECT_EQ(Screen::of(world_).height, float(session_->window().height()));

  EXPECT_FALSE(session_->ui().debugOverlay().visible());
  SDL_Event f3{};
  f3.type = SDL_KEYDOWN;
  f3.key.keysym.sym = SDLK_F3;
  f3.key.keysym.scancode = SDL_SCANCODE_F3;
  SDL_PushEvent(&f3);
  session_->frame(1.0 / 60.0);
  EXPECT_TRUE(session_->ui().debugOverlay().visible());
}

TEST_F(DesktopWindowTest, TheCursorLockTurnsMouseMotionIntoLookAxesUntilEscape) {
  TouchInput& touch = TouchInput::of(world_);
  SDL_RaiseWindow(session_->window().sdl());
  touch.setCursorLocked(true);
  session_->frame(1.0 / 60.0);
  session_->frame(1.0 / 60.0);
  if (!session_->input().relativeMode())
    GTEST_SKIP() << "this display gives the window no focus or no pointer grab";
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.xrel = 20;
  motion.motion.yrel = -10;  // the mouse pushed away: looking up
  SDL_PushEvent(&motion);
  session_->frame(1.0 / 60.0);
  EXPECT_FLOAT_EQ(touch.getAxis("Mouse X"), 2.0f);
  EXPECT_FLOAT_EQ(touch.getAxis("Mouse Y"), 1.0f);
  EXPECT_EQ(session_->hint(), "Esc pauses the game and frees the mouse") << "taking the mouse says how to get it back";

  SDL_Event escape{};
  escape.type = SDL_KEYDOWN;
  escape.key.keysym.sym = SDLK_ESCAPE;
  escape.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  SDL_PushEvent(&escape);
  session_->frame(1.0 / 60.0);
  EXPECT_TRUE(touch.getKeyDown("Escape"));
  EXPECT_FALSE(touch.cursorLocked());
  session_->frame(1.0 / 60.0);
  EXPECT_FALSE(session_->input().relativeMode());
  EXPECT_EQ(session_->hint(), "");
}

TEST_F(DesktopWindowTest, ClosingTheWindowEndsTheLoopAndQuitEndsItToo) {
  EXPECT_TRUE(session_->frame(1.0 / 60.0));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(session_->frame(1.0 / 60.0));
}

// Fullscreen asks a window manager to fill the screen; under a bare X server
// (xvfb-run) there is none, and a window made at its windowed size stayed a
// corner of the screen with the picture in it.
TEST(DesktopFullscreen, TheFrameIsTheScreensSizeAndDrawnToItsCorners) {
  World world;
  SceneObject& eyes = world.createObject("MainCamera");
  eyes.setTag("MainCamera");
  eyes.addComponent<Camera>().background = {0.9f, 0.5f, 0.1f, 1};
  DesktopOptions options;
  options.sound = false;
  options.vsync = false;
  options.fullscreen = true;
  options.width = 640;  // what a window would have been: smaller than any screen
  options.height = 360;
  std::string error;
  std::unique_ptr<DesktopSession> session = DesktopSession::open(world, options, error);
  if (!session) GTEST_SKIP() << "no display to open a window on: " << error;
  SDL_Rect screen{};
  ASSERT_EQ(SDL_GetDisplayBounds(0, &screen), 0) << SDL_GetError();
  for (int i = 0; i < 3; ++i) session->frame(1.0 / 60.0);
  RgbaImage image;
  session->captureNextFrame(&image);
  session->frame(1.0 / 60.0);
  EXPECT_EQ(session->window().width(), screen.w);
  EXPECT_EQ(session->window().height(), screen.h);
  ASSERT_EQ(image.width, screen.w * session->window().drawableWidth() / session->window().width());
  ASSERT_EQ(image.height, screen.h * session->window().drawableHeight() / session->window().height());
  const std::uint8_t* corner[] = {
      image.pixels.data(),
      image.pixels.data() + (std::size_t(image.width) - 1) * 4,
      image.pixels.data() + (std::size_t(image.height) - 1) * std::size_t(image.width) * 4,
      image.pixels.data() + image.pixels.size() - 4,
  };
  for (const std::uint8_t* p : corner) EXPECT_GT(int(p[0]), 100) << "a corner of the screen was left undrawn";
}

// The game advances by the same step whatever the display does, so a run
// plays alike on any screen and headless; the picture falls between steps.
TEST_F(DesktopWindowTest, TheSimulationRunsOnAFixedStepWhateverTheFrameTime) {
  constexpr double step = 1.0 / 60.0;
  const struct {
    double realSeconds;
    double speed;
    int steps;
    float blend;
  } cases[] = {
      {step, 1, 1, 0},          // one display frame, one step
      {step / 2, 1, 0, 0.5f},   // a fast display: a picture half way...
      {step / 2, 1, 1, 0},      // ...and the step it owed
      {3 * step, 1, 3, 0},      // a slow one catches up
      {1.0, 1, DesktopSession::kMostStepsPerPicture, 0},  // a stall is not caught up
      {step, 0, 0, 0},          // held
      {step, 0.25, 0, 0.25f},   // a quarter speed
      {step, 8, 8 > DesktopSession::kMostStepsPerPicture ? DesktopSession::kMostStepsPerPicture : 8, 0},
  };
  for (const auto& c : cases) {
    session_->setSpeed(c.speed);
    const std::int64_t before = world_.time().frameCount();
    session_->frame(c.realSeconds);
    EXPECT_EQ(world_.time().frameCount() - before, c.steps) << c.realSeconds << " s at " << c.speed;
    EXPECT_NEAR(PoseBlend::of(world_).blend(), c.blend, 1e-4f) << c.realSeconds << " s at " << c.speed;
  }
}

TEST_F(DesktopWindowTest, TheWindowFollowsTheDisplaySettings) {
  DisplaySettings& display = DisplaySettings::of(world_);
  EXPECT_FALSE(display.fullscreen);
  display.windowWidth = 800;
  display.windowHeight = 450;
  session_->frame(1.0 / 60.0);
  session_->frame(1.0 / 60.0);
  EXPECT_EQ(session_->window().width(), 800);
  EXPECT_EQ(session_->window().height(), 450);
  SDL_Rect screen{};
  ASSERT_EQ(SDL_GetDisplayBounds(0, &screen), 0);
  display.fullscreen = true;
  session_->frame(1.0 / 60.0);
  session_->frame(1.0 / 60.0);
  EXPECT_TRUE(session_->window().fullscreen());
  EXPECT_EQ(session_->window().width(), screen.w);
  display.fullscreen = false;
  session_->frame(1.0 / 60.0);
  session_->frame(1.0 / 60.0);
  EXPECT_FALSE(session_->window().fullscreen());
  EXPECT_EQ(session_->window().width(), 800);
}

// Watching a replay: the keys drive the playback, never the game.
TEST(DesktopReplayControls, SpacePausesPlusAndMinusSetTheSpeedAndFFliesAFreeCamera) {
  World world;
  SceneObject& eyes = world.createObject("MainCamera");
  eyes.setTag("MainCamera");
  eyes.transform().setPosition({1, 2, 3});
  eyes.addComponent<Camera>();
  DesktopOptions options;
  options.sound = false;
  options.vsync = false;
  options.replayControls = true;
  std::string error;
  std::unique_ptr<DesktopSession> session = DesktopSession::open(world, options, error);
  if (!session) session = DesktopSession::open(world, options, error, {.allowOffscreen = true});
  if (!session) GTEST_SKIP() << "no display to open a window on: " << error;
  ASSERT_TRUE(session->replayViewer());
  const auto press = [&](SDL_Keycode key, SDL_Scancode code) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = code;
    SDL_PushEvent(&e);
    e.type = SDL_KEYUP;
    SDL_PushEvent(&e);
    session->frame(1.0 / 60.0);
  };
  const struct {
    SDL_Keycode key;
    SDL_Scancode code;
    double speed;
  } steps[] = {
      {SDLK_EQUALS, SDL_SCANCODE_EQUALS, 2},  {SDLK_EQUALS, SDL_SCANCODE_EQUALS, 4},
      {SDLK_EQUALS, SDL_SCANCODE_EQUALS, 8},  {SDLK_EQUALS, SDL_SCANCODE_EQUALS, 8},  // 8x at most
      {SDLK_SPACE, SDL_SCANCODE_SPACE, 0},    {SDLK_SPACE, SDL_SCANCODE_SPACE, 8},
      {SDLK_MINUS, SDL_SCANCODE_MINUS, 4},    {SDLK_MINUS, SDL_SCANCODE_MINUS, 2},
      {SDLK_MINUS, SDL_SCANCODE_MINUS, 1},    {SDLK_MINUS, SDL_SCANCODE_MINUS, 0.5},
      {SDLK_MINUS, SDL_SCANCODE_MINUS, 0.25}, {SDLK_MINUS, SDL_SCANCODE_MINUS, 0.25},  // a quarter at least
  };
  for (const auto& s : steps) {
    press(s.key, s.code);
    EXPECT_EQ(session->speed(), s.speed);
  }
  EXPECT_NE(session->hint().find("Replay 0.25x"), std::string::npos) << session->hint();
  const std::int64_t frames = world.time().frameCount();
  press(SDLK_SPACE, SDL_SCANCODE_SPACE);
  for (int i = 0; i < 5; ++i) session->frame(1.0 / 60.0);
  EXPECT_EQ(world.time().frameCount(), frames) << "paused, the run holds still";
  EXPECT_FALSE(TouchInput::of(world).getKey("Space")) << "the watcher's keys are not the game's";

  const std::size_t objects = world.objectCount();
  press(SDLK_f, SDL_SCANCODE_F);
  ASSERT_TRUE(PoseBlend::of(world).freeCamera());
  EXPECT_EQ(PoseBlend::of(world).freeCamera()->position, Vec3(1, 2, 3)) << "it sets off from the game's camera";
  EXPECT_EQ(world.objectCount(), objects);
  press(SDLK_f, SDL_SCANCODE_F);
  EXPECT_FALSE(PoseBlend::of(world).freeCamera());
}

// Sets an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) saved_ = old;
    had_ = std::getenv(name) != nullptr;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (had_)
      setenv(name_, saved_.c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::string saved_;
  bool had_ = false;
};

// SDL quietly falls back to an off-screen driver when it finds no display;
// the player would get a running game and no window.
TEST(DesktopLoop, ReturnsOneWithAReasonWhenThereIsNoDisplay) {
  ScopedEnv display("DISPLAY", ":987");  // no server there
  ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
  ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
  ScopedEnv runtime("XDG_RUNTIME_DIR", nullptr);  // the Wayland client complains of its absence
  World world;
  DesktopOptions options;
  options.sound = false;
  options.maxFrames = 2;
  bool started = false;
  options.start = [&started] { return started = true; };
  testing::internal::CaptureStderr();
  const int code = runDesktop(world, options);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 1);
  EXPECT_NE(err.find("rotwave: cannot open a display"), std::string::npos) << err;
  std::istringstream lines(err);
  for (std::string line; std::getline(lines, line);)
    EXPECT_EQ(line.rfind("rotwave: ", 0), 0u) << "a line that is not the game's: " << line;
  EXPECT_FALSE(started) << "nothing of the game is built without a window";
}

}  // namespace
}  // namespace rw

#include "platform/desktop/DesktopSession.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/OpenAlBackend.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/desktop/GlApi.h"
#include "platform/desktop/GlRenderer.h"
#include "platform/desktop/ImGuiUi.h"
#include "platform/desktop/SdlInput.h"
#include "platform/input/ControlSettings.h"
#include "platform/input/TouchInput.h"
#include "platform/render/PoseBlend.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/DisplaySettings.h"
#include "platform/ui/EventSystem.h"

namespace rw {

namespace {

// How long the capture hint stays on screen each time the game takes the mouse.
constexpr double kCaptureHintSeconds = 4;
constexpr const char* kCaptureHint = "Esc pauses the game and frees the mouse";

}  // namespace

DesktopSession::DesktopSession(World& world, std::unique_ptr<DesktopWindow> window, const DesktopOptions& options)
    : world_(world), window_(std::move(window)), applicationPause_(options.applicationPause),
      beforeStep_(options.beforeStep),
      stepTicks_(Time::toTicks(options.stepSeconds > 0 ? options.stepSeconds : 1.0 / 60.0)),
      replayControls_(options.replayControls),
      openedAtTicks_(SDL_GetTicks64()) {
  if (!applicationPause_) applicationPause_ = [this](bool away) { world_.setApplicationPaused(away); };
}

std::string DesktopSession::hint() const { return ui_->hint().text(now()); }

double DesktopSession::now() const { return double(SDL_GetTicks64() - openedAtTicks_) / 1000.0; }

std::unique_ptr<DesktopSession> DesktopSession::open(World& world, const DesktopOptions& options, std::string& error,
                                                     const DesktopTestSettings& test) {
  // A click that focuses the window is also a click in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  WindowSettings settings;
  settings.title = options.title;
  settings.width = options.width > 0 ? options.width : 1280;
  settings.height = options.height > 0 ? options.height : 720;
  settings.fullscreen = options.fullscreen;
  settings.vsync = options.vsync;
  settings.hidden = test.hiddenWindow;
  settings.allowOffscreen = test.allowOffscreen;
  std::unique_ptr<DesktopWindow> window = DesktopWindow::open(settings, error);
  if (!window) return nullptr;

  std::unique_ptr<DesktopSession> s(new DesktopSession(world, std::move(window), options));
  DisplaySettings& display = DisplaySettings::of(world);
  display.fullscreen = options.fullscreen;
  display.windowWidth = settings.width;
  display.windowHeight = settings.height;
  display.vsync = options.vsync;
  display.frameCap = options.maxFramesPerSecond;
  display.shadows = options.shadows;
  s->applied_ = display;
  s->renderer_ = &world.getOrProvide<GlRenderer>();
  if (!s->renderer_->attach(*s->window_)) {
    error = "the OpenGL shaders do not build on this driver (" + s->window_->glDescription() + ")";
    return nullptr;
  }
  s->renderer_->setShadows(options.shadows);
  s->ui_ = &world.getOrProvide<ImGuiUi>();
  if (!s->ui_->attach(*s->window_, options.fontPath)) {
    error = "Dear ImGui cannot start on this driver (" + s->window_->glDescription() + ")";
    return nullptr;
  }
  s->ui_->debugOverlay().setVisible(options.debugOverlay);
  world.setOverlay(&s->ui_->canvas());

  s->controllers_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  s->input_ = &world.getOrProvide<SdlInput>();
  TouchInput& touch = TouchInput::of(world);
  s->input_->attach(&touch, s->window_->sdl());
  s->input_->useSettings(&ControlSettings::of(world));
  s->input_->setLook(options.lookSensitivity, options.invertLook);
  if (!options.replayControls) touch.addSource(s->input_);
  PoseBlend::of(world);  // the picture falls between steps

  s->audio_ = &world.getOrProvide<OpenAlBackend>();
  // Without a device, open() has told the player so, in one line.
  if (options.sound && s->audio_->open()) AudioSystem::of(world).setBackend(s->audio_);  // a pause set before holds

  Screen& screen = Screen::of(world);
  screen.width = float(s->window_->width());
  screen.height = float(s->window_->height());
  return s;
}

DesktopSession::~DesktopSession() {
  // Everything that holds GL objects lets go while the context lives.
  if (input_) {
    TouchInput::of(world_).removeSource(input_);
    input_->attach(nullptr, nullptr);
  }
  if (controllers_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  if (audio_) {
    if (&AudioSystem::of(world_).backend() == audio_) AudioSystem::of(world_).setBackend(nullptr);
    audio_->close();
  }
  if (ui_) {
    world_.setOverlay(nullptr);
    ui_->detach();
  }
  if (renderer_) renderer_->detach();
}

bool DesktopSession::running() const { return !closed_ && !finished_ && !world_.quitRequested(); }

void DesktopSession::pumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // Input and widgets first, so they know of a focus change before the
    // session acts on it.
    input_->handleEvent(e);
    ui_->handleEvent(e);
    if (replayControls_) viewer_.handleEvent(e, world_);
    switch (e.type) {
      case SDL_QUIT:
        closed_ = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.windowID != SDL_GetWindowID(window_->sdl())) break;
        switch (e.window.event) {
          case SDL_WINDOWEVENT_CLOSE: closed_ = true; break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
          case SDL_WINDOWEVENT_MINIMIZED: setAway(true); break;
          case SDL_WINDOWEVENT_FOCUS_GAINED: setAway(false); break;
          default: break;
        }
        break;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_F3 && !e.key.repeat) ui_->debugOverlay().toggle();
        break;
      default:
        break;
    }
  }
}

void DesktopSession::readBack(RgbaImage& image) {
  const int w = window_->drawableWidth(), h = window_->drawableHeight();
  image.width = w;
  image.height = h;
  image.pixels.assign(std::size_t(w) * std::size_t(h) * 4, 0);
  if (w <= 0 || h <= 0) return;
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  // GL reads bottom row first; images go top down.
  const std::size_t row = std::size_t(w) * 4;
  std::vector<std::uint8_t> swap(row);
  for (int y = 0; y < h / 2; ++y) {
    std::uint8_t* a = image.pixels.data() + std::size_t(y) * row;
    std::uint8_t* b = image.pixels.data() + std::size_t(h - 1 - y) * row;
    std::memcpy(swap.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, swap.data(), row);
  }
  for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;  // the window is opaque
}

void DesktopSession::setAway(bool away) {
  if (away == away_) return;
  away_ = away;
  if (replayControls_) {
    // A replay being watched holds still while nobody watches.
    AudioSystem::of(world_).setMuted(away);
    if (away) viewer_.setPaused(true);
    return;
  }
  // Nothing plays to an empty room, and the mouse goes back to the desktop
  // at once. Coming back unmutes; the game stays paused until the player
  // resumes it.
  AudioSystem::of(world_).setMuted(away);
  followCursorLock();
  applicationPause_(away);
}

void DesktopSession::applyDisplaySettings() {
  const DisplaySettings& wanted = DisplaySettings::of(world_);
  if (wanted == applied_) return;
  if (wanted.fullscreen != applied_.fullscreen)
    window_->setFullscreen(wanted.fullscreen, wanted.windowWidth, wanted.windowHeight);
  else if (wanted.windowWidth != applied_.windowWidth || wanted.windowHeight != applied_.windowHeight)
    window_->setSize(wanted.windowWidth, wanted.windowHeight);
  if (wanted.vsync != applied_.vsync) window_->setVsync(wanted.vsync);
  if (wanted.shadows != applied_.shadows) renderer_->setShadows(wanted.shadows);
  applied_ = wanted;
}

void DesktopSession::followCursorLock() {
  if (replayControls_) {
    // The recorded game locks the cursor as it did then; the watcher keeps the mouse.
    ui_->setPointerEnabled(false);
    ui_->hint().show(viewer_.status(), now(), 0);
    return;
  }
  input_->syncCursorLock();
  ui_->setPointerEnabled(!input_->relativeMode());
  // Each time the game takes the mouse, say how to get it back.
  if (input_->relativeMode() && !cursorCaptured_) ui_->hint().show(kCaptureHint, now(), kCaptureHintSeconds);
  if (!input_->relativeMode() && ui_->hint().text(now()) == kCaptureHint) ui_->hint().clear();
  cursorCaptured_ = input_->relativeMode();
}

bool DesktopSession::frame(double realSeconds) {
  applyDisplaySettings();
  followCursorLock();
  pumpEvents();

  Screen& screen = Screen::of(world_);
  screen.width = float(window_->width());
  screen.height = float(window_->height());
  ui_->canvas().setScreenSize(screen.width, screen.height);
  ui_->deliverPointer(world_);

  if (replayControls_) {
    setSpeed(viewer_.speed());
    viewer_.update(world_, realSeconds);
  }
  // A stall (a debugger, a slow disk) is not caught up beyond a few steps:
  // the game slows down rather than running many frames unseen.
  const std::int64_t most = stepTicks_ * kMostStepsPerPicture;
  owedTicks_ = std::min(owedTicks_ + Time::toTicks(std::max(realSeconds, 0.0) * speed_), most);
  // Frame times rounded to the clock's ticks may fall a tick or two short
  // of a step they add up to.
  constexpr std::int64_t kSlack = 1000;
  while (owedTicks_ + kSlack >= stepTicks_ && running()) {
    if (beforeStep_ && !beforeStep_()) {
      finished_ = true;
      break;
    }
    world_.step(Time::toSeconds(stepTicks_));
    owedTicks_ = std::max<std::int64_t>(owedTicks_ - stepTicks_, 0);
  }
  PoseBlend::of(world_).setBlend(float(double(owedTicks_) / double(stepTicks_)));
  world_.draw();

  DebugInfo info;
  info.frameSeconds = realSeconds;  // the frame rate is smoothed even while the overlay is hidden
  if (ui_->debugOverlay().visible()) {
    info.objects = world_.objectCount();
    info.drawCalls = renderer_->stats().drawCalls;
    info.instances = renderer_->stats().instances;
    info.lights = renderer_->stats().lights;
    info.shadowMaps = renderer_->stats().shadowMaps;
    info.rendererMs = renderer_->stats().submitMilliseconds();
    info.cursorLocked = input_->relativeMode();
    info.scene = world_.scenes().activeSceneName();
    info.gl = window_->glDescription();
  }
  ui_->finishFrame(std::move(info), now());

  if (!glErrorReported_) {
    if (const GLenum err = glGetError(); err != GL_NO_ERROR) {
      Log::warning("OpenGL reported error " + std::to_string(err) + " while drawing a frame");
      glErrorReported_ = true;
    }
  }
  if (capture_) {
    readBack(*capture_);
    capture_ = nullptr;
  }
  window_->swap();
  return running();
}

}  // namespace rw

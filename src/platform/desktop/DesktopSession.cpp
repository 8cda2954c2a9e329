#include "platform/desktop/DesktopSession.h"

#include <SDL.h>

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
#include "platform/input/TouchInput.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/EventSystem.h"

namespace rw {

DesktopSession::DesktopSession(World& world, std::unique_ptr<DesktopWindow> window)
    : world_(world), window_(std::move(window)) {}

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

  std::unique_ptr<DesktopSession> s(new DesktopSession(world, std::move(window)));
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
  s->input_->setLook(options.lookSensitivity, options.invertLook);
  touch.addSource(s->input_);

  s->audio_ = &world.getOrProvide<OpenAlBackend>();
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

bool DesktopSession::running() const { return !closed_ && !world_.quitRequested(); }

void DesktopSession::pumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        closed_ = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE && e.window.windowID == SDL_GetWindowID(window_->sdl()))
          closed_ = true;
        break;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_F3 && !e.key.repeat) ui_->debugOverlay().toggle();
        break;
      default:
        break;
    }
    input_->handleEvent(e);
    ui_->handleEvent(e);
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

bool DesktopSession::frame(double realSeconds) {
  input_->syncCursorLock();
  ui_->setPointerEnabled(!input_->relativeMode());
  pumpEvents();

  Screen& screen = Screen::of(world_);
  screen.width = float(window_->width());
  screen.height = float(window_->height());

  world_.step(realSeconds);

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
  ui_->finishFrame(std::move(info));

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

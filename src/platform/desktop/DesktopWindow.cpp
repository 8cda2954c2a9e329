#include "platform/desktop/DesktopWindow.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

#include "platform/core/QuietStderr.h"
#include "platform/desktop/GlApi.h"

namespace rw {
namespace {

struct ContextRequest {
  int major, minor;
  int profile;
  const char* label;
};

// Core 3.3 first; some drivers only hand out 3.3 without naming a profile.
constexpr ContextRequest kRequests[] = {
    {3, 3, SDL_GL_CONTEXT_PROFILE_CORE, "core"},
    {3, 3, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY, "compatibility"},
};

// The screen the window sits on (the first one before it exists).
SDL_Rect screenBounds(SDL_Window* window) {
  SDL_Rect r{0, 0, 0, 0};
  const int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
  if (SDL_GetDisplayBounds(display < 0 ? 0 : display, &r) != 0) r = {0, 0, 0, 0};
  return r;
}

bool applyVsync(bool on) {
  if (!on) return SDL_GL_SetSwapInterval(0) == 0;
  return SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
}

void applyRequest(const ContextRequest& r) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, r.major);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, r.minor);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, r.profile);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

}  // namespace

std::unique_ptr<DesktopWindow> DesktopWindow::open(const WindowSettings& settings, std::string& error) {
  int started = 0;
  {
    // Display clients tried along the way print their own failures (no
    // Wayland runtime folder, ...); the game says what it found in one line.
    QuietStderr quiet;
    started = SDL_InitSubSystem(SDL_INIT_VIDEO);
  }
  if (started != 0) {
    error = std::string("cannot open a display: ") + SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<DesktopWindow> w(new DesktopWindow());
  const char* driver = SDL_GetCurrentVideoDriver();
  w->videoDriver_ = driver ? driver : "";
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  const bool invisible = w->videoDriver_ == "offscreen" || w->videoDriver_ == "dummy" || w->videoDriver_ == "evdev";
  if (invisible && !settings.allowOffscreen && !(asked && w->videoDriver_ == asked)) {
    error = "cannot open a display: no X11 or Wayland display to show a window on (is DISPLAY set?)";
    return nullptr;  // the destructor gives the video subsystem back
  }
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
  flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED, width = settings.width, height = settings.height;
  if (settings.fullscreen) {
    // Fullscreen is asked of the window manager; on an X server without one
    // nobody answers and a window made at the default size stays a corner
    // of the screen. Made borderless at the screen's size and place, it
    // fills the screen either way, and the GL surface has that size from
    // the start.
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS;
    if (const SDL_Rect screen = screenBounds(nullptr); screen.w > 0 && screen.h > 0) {
      x = screen.x;
      y = screen.y;
      width = screen.w;
      height = screen.h;
    }
  }

  std::string lastError = "no GL context";
  for (const ContextRequest& request : kRequests) {
    applyRequest(request);
    w->window_ = SDL_CreateWindow(settings.title.c_str(), x, y, width, height, flags);
    if (!w->window_) {
      lastError = std::string("cannot open a window: ") + SDL_GetError();
      continue;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (w->context_) {
      w->glDescription_ = std::to_string(request.major) + "." + std::to_string(request.minor) + " " + request.label;
      break;
    }
    lastError = std::string("cannot make an OpenGL 3.3 context: ") + SDL_GetError();
    SDL_DestroyWindow(w->window_);
    w->window_ = nullptr;
  }
  if (!w->context_) {
    error = lastError;
    return nullptr;  // the destructor gives the video subsystem back
  }
  SDL_GL_MakeCurrent(w->window_, w->context_);
  applyVsync(settings.vsync);
  if (const GLubyte* renderer = glGetString(GL_RENDERER))
    w->glDescription_ += std::string(" (") + reinterpret_cast<const char*>(renderer) + ")";
  return w;
}

DesktopWindow::~DesktopWindow() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

int DesktopWindow::width() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return w;
}

int DesktopWindow::height() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return h;
}

int DesktopWindow::drawableWidth() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int DesktopWindow::drawableHeight() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

bool DesktopWindow::hasFocus() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) != 0; }

bool DesktopWindow::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void DesktopWindow::setFullscreen(bool on, int windowedWidth, int windowedHeight) {
  if (on == fullscreen()) return;
  if (on) {
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    // Where no window manager takes the request, place it by hand.
    if (const SDL_Rect screen = screenBounds(window_); screen.w > 0 && screen.h > 0) {
      SDL_SetWindowPosition(window_, screen.x, screen.y);
      SDL_SetWindowSize(window_, screen.w, screen.h);
    }
  } else {
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowBordered(window_, SDL_TRUE);
    setSize(windowedWidth, windowedHeight);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
}

void DesktopWindow::setSize(int width, int height) {
  if (width <= 0 || height <= 0 || fullscreen()) return;
  SDL_SetWindowSize(window_, width, height);
}

bool DesktopWindow::setVsync(bool on) { return applyVsync(on); }

void DesktopWindow::swap() { SDL_GL_SwapWindow(window_); }

}  // namespace rw

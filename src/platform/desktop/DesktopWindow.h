#pragma once
// The game's window: an SDL2 window with an OpenGL 3.3 core context (or the
// nearest context the driver offers). Opening fails with a readable reason
// when there is no display, so the caller can point at --headless.
#include <memory>
#include <string>

struct SDL_Window;

namespace rw {

struct WindowSettings {
  std::string title = "Rotwave";
  int width = 1280;
  int height = 720;
  bool resizable = true;
  bool fullscreen = false;
  bool vsync = true;
  bool hidden = false;  // for tests that only read the framebuffer back
  // SDL falls back to drawing off screen when it finds no display; a player
  // would see nothing, so that counts as no display unless allowed here (or
  // asked for by name in SDL_VIDEODRIVER).
  bool allowOffscreen = false;
};

class DesktopWindow {
 public:
  // Null with `error` set when no window or GL context can be made.
  static std::unique_ptr<DesktopWindow> open(const WindowSettings& settings, std::string& error);
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  SDL_Window* sdl() const { return window_; }
  // Size in window points (what the mouse reports) and in framebuffer pixels.
  int width() const;
  int height() const;
  int drawableWidth() const;
  int drawableHeight() const;
  bool hasFocus() const;
  bool fullscreen() const;

  // Changes while the window is open. Fullscreen fills the screen at its
  // own size (also without a window manager); leaving it restores the
  // window at `windowedWidth` x `windowedHeight`, centred.
  void setFullscreen(bool on, int windowedWidth, int windowedHeight);
  void setSize(int width, int height);
  // -1 adaptive where the driver has it, else 1; false: 0. False when the
  // driver refuses.
  bool setVsync(bool on);
  // "x11", "wayland", "offscreen", ...
  const std::string& videoDriver() const { return videoDriver_; }
  // "3.3 core (llvmpipe ...)": what the driver gave us.
  const std::string& glDescription() const { return glDescription_; }
  void swap();

 private:
  DesktopWindow() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::string glDescription_;
  std::string videoDriver_;
};

}  // namespace rw

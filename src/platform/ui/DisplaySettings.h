#pragma once
// How the player wants the game shown: fullscreen or a window of a size,
// vsync, a frame cap, and shadows. The options screen changes it; the desktop window
// applies a change at its next frame. Headless runs keep it and ignore it.
namespace rw {

class World;

struct DisplaySettings {
  static DisplaySettings& of(World& world);

  bool fullscreen = false;
  int windowWidth = 1280;  // the window's size when not fullscreen
  int windowHeight = 720;
  bool vsync = true;
  // Frames per second at most when vsync is off or the driver ignores it;
  // 0 lets the loop run free.
  int frameCap = 240;
  bool shadows = true;  // shadow maps (a slow machine may do without)

  bool operator==(const DisplaySettings&) const = default;
};

}  // namespace rw

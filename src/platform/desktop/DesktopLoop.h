#pragma once
// The desktop game: a window, keyboard, mouse and gamepad, OpenGL drawing,
// Dear ImGui widgets and OpenAL sound around a World.
#include <functional>
#include <string>

namespace rw {

class World;

struct DesktopOptions {
  std::string title = "Rotwave";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool vsync = true;
  // Without vsync (or where the driver ignores it) frames are held to this
  // rate so the loop does not spin; 0 lets it run free.
  int maxFramesPerSecond = 240;
  bool sound = true;  // false: no sound device is opened (the volumes are the AudioSystem's)
  float lookSensitivity = 1;   // factor on the look from mouse and right stick
  bool invertLook = false;     // the mouse up looks down
  bool debugOverlay = false;  // F3 toggles it at any time
  bool shadows = true;        // shadow maps (a slow machine may turn them off)
  long maxFrames = 0;         // 0: until the window closes or the game quits
  std::string screenshotPath;  // a PNG of the last frame drawn, written on exit
  std::string fontPath;        // empty: a system sans font, else ImGui's own
  // Runs once the window is open, before the first frame (the game loads its
  // start scene here, so a machine without a display builds nothing and
  // writes nothing). False ends the run with 2.
  std::function<bool()> start;
};

// Opens the window, hands the World its desktop input, renderer, UI and
// sound, and runs World::step with the real frame time until the window is
// closed or the game asks to quit. Returns 0; returns 1 with the reason on
// stderr when no window can be opened (no display), 2 when `start` fails.
int runDesktop(World& world, const DesktopOptions& options);

}  // namespace rw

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
  long maxFrames = 0;         // simulated frames; 0: until the window closes or the game quits
  // The simulation's fixed step: every World::step is this long, whatever
  // the display's rate, so a run plays the same in the window and headless.
  double stepSeconds = 1.0 / 60.0;
  // The keyboard, mouse and pad play the game. A replay being watched
  // leaves them to the window's replay controls (ReplayViewer): pause,
  // speed and a free camera; the mouse is never grabbed.
  bool replayControls = false;
  std::string screenshotPath;  // a PNG of the last frame drawn, written on exit
  std::string fontPath;        // empty: a system sans font, else ImGui's own
  // Runs once the window is open, before the first frame (the game loads its
  // start scene here, so a machine without a display builds nothing and
  // writes nothing). False ends the run with 2.
  std::function<bool()> start;
  // The window went to the background (focus lost, minimised: true) or came
  // back (false). Unset, the World takes its application-pause path.
  std::function<void(bool away)> applicationPause;
  // Before each simulated frame (a script's or the bot's actions); false
  // ends the run.
  std::function<bool()> beforeStep;
};

// Opens the window, hands the World its desktop input, renderer, UI and
// sound, and runs World::step on the fixed step as real time passes, drawing
// between steps, until the window is closed or the game asks to quit. Returns 0; returns 1 with the reason on
// stderr when no window can be opened (no display), 2 when `start` fails.
int runDesktop(World& world, const DesktopOptions& options);

}  // namespace rw

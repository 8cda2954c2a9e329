#pragma once
// One desktop run of a World: the window, and the desktop systems provided to
// the World (SdlInput, GlRenderer, ImGuiUi, OpenAlBackend). frame() is one turn of
// the loop; runDesktop() calls it until the end, tests call it a few times.
//
// The systems belong to the World (they are its services). Closing the
// session detaches them: they free their GL objects while the context still
// lives and do nothing afterwards, so the World may outlive the window.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/desktop/DesktopLoop.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/PngWriter.h"
#include "platform/desktop/ReplayViewer.h"
#include "platform/ui/DisplaySettings.h"

namespace rw {

class World;
class SdlInput;
class GlRenderer;
class ImGuiUi;
class OpenAlBackend;

// How tests open a session: a hidden window, or drawing off screen where
// there is no display at all.
struct DesktopTestSettings {
  bool hiddenWindow = false;
  bool allowOffscreen = false;
};

class DesktopSession {
 public:
  // Null with `error` set when there is no display or no usable GL context.
  static std::unique_ptr<DesktopSession> open(World& world, const DesktopOptions& options, std::string& error,
                                              const DesktopTestSettings& test = {});
  ~DesktopSession();
  DesktopSession(const DesktopSession&) = delete;
  DesktopSession& operator=(const DesktopSession&) = delete;

  // Events, then as many World::step(stepSeconds) as `realSeconds` (times
  // the speed) and what was left over from the last call owe, at most
  // kMostStepsPerPicture; then the picture, blended between the last two
  // steps, is shown. frame(stepSeconds) is exactly one step, frame(0) only
  // draws. False once the window was closed, the game asked to quit or
  // beforeStep said to end.
  bool frame(double realSeconds);
  static constexpr int kMostStepsPerPicture = 5;
  // Game time per real second (a replay watched slower or faster); 0 holds
  // the simulation while the picture goes on.
  void setSpeed(double speed) { speed_ = speed < 0 ? 0 : speed; }
  double speed() const { return speed_; }
  // The replay controls, when the session was opened with them.
  ReplayViewer* replayViewer() { return replayControls_ ? &viewer_ : nullptr; }
  bool running() const;
  // True while the window is in the background (focus lost or minimised):
  // the sound is muted and the mouse is free.
  bool away() const { return away_; }
  // The line of help at the bottom of the window now, or empty.
  std::string hint() const;

  // The next frame() reads its finished picture into `image` just before
  // showing it.
  void captureNextFrame(RgbaImage* image) { capture_ = image; }

  DesktopWindow& window() { return *window_; }
  SdlInput& input() { return *input_; }
  GlRenderer& renderer() { return *renderer_; }
  ImGuiUi& ui() { return *ui_; }
  OpenAlBackend& audio() { return *audio_; }

 private:
  DesktopSession(World& world, std::unique_ptr<DesktopWindow> window, const DesktopOptions& options);
  void pumpEvents();
  void setAway(bool away);
  void applyDisplaySettings();
  void followCursorLock();
  double now() const;
  void readBack(RgbaImage& image);

  World& world_;
  std::unique_ptr<DesktopWindow> window_;
  SdlInput* input_ = nullptr;
  GlRenderer* renderer_ = nullptr;
  ImGuiUi* ui_ = nullptr;
  OpenAlBackend* audio_ = nullptr;
  std::function<void(bool)> applicationPause_;
  std::function<bool()> beforeStep_;
  std::int64_t stepTicks_ = 0;
  std::int64_t owedTicks_ = 0;  // real time not yet simulated
  double speed_ = 1;
  bool finished_ = false;
  bool replayControls_ = false;
  ReplayViewer viewer_;
  DisplaySettings applied_;
  std::uint64_t openedAtTicks_ = 0;
  bool controllers_ = false;
  bool closed_ = false;
  bool away_ = false;
  bool cursorCaptured_ = false;
  bool glErrorReported_ = false;
  RgbaImage* capture_ = nullptr;
};

}  // namespace rw

#pragma once
// One desktop run of a World: the window, and the desktop systems provided to
// the World (SdlInput, GlRenderer, ImGuiUi, OpenAlBackend). frame() is one turn of
// the loop; runDesktop() calls it until the end, tests call it a few times.
//
// The systems belong to the World (they are its services). Closing the
// session detaches them: they free their GL objects while the context still
// lives and do nothing afterwards, so the World may outlive the window.
#include <memory>
#include <string>

#include "platform/desktop/DesktopLoop.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/PngWriter.h"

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

  // Events, World::step(realSeconds), drawing, then the frame is shown.
  // False once the window was closed or the game asked to quit.
  bool frame(double realSeconds);
  bool running() const;

  // The next frame() reads its finished picture into `image` just before
  // showing it.
  void captureNextFrame(RgbaImage* image) { capture_ = image; }

  DesktopWindow& window() { return *window_; }
  SdlInput& input() { return *input_; }
  GlRenderer& renderer() { return *renderer_; }
  ImGuiUi& ui() { return *ui_; }
  OpenAlBackend& audio() { return *audio_; }

 private:
  DesktopSession(World& world, std::unique_ptr<DesktopWindow> window);
  void pumpEvents();
  void readBack(RgbaImage& image);

  World& world_;
  std::unique_ptr<DesktopWindow> window_;
  SdlInput* input_ = nullptr;
  GlRenderer* renderer_ = nullptr;
  ImGuiUi* ui_ = nullptr;
  OpenAlBackend* audio_ = nullptr;
  bool controllers_ = false;
  bool closed_ = false;
  bool glErrorReported_ = false;
  RgbaImage* capture_ = nullptr;
};

}  // namespace rw

#pragma once
// Draws the scene's widgets (Text, Image, RawImage, Button, Slider,
// Scrollbar) with ImGui after the 3D scene, lets the mouse use them, and
// hosts the overlay canvas and the F3 debug overlay.
//
// Pointer events gathered from SDL reach the widgets between frames
// (deliverPointer), where a script's and the bot's taps land too, so a
// replay can make each tap again in its place. Each frame the overlay pass
// draws into the canvas. Each picture (World::draw): the
// widgets, then what the canvas kept; finishFrame() puts it on the screen.
//
// Looks: a Text is centred in its rect, word-wrapped to its width (a word
// longer than the width runs over), in its colour times its fade; an Image
// is its rect in its colour, filled from the left by its fill amount (a
// named sprite, which has no picture yet, is a darker plate with its name,
// see UiPainter); a Button tints the Image on its object (lighter under the
// pointer, darker held) and draws a plain button face when it has no Image;
// a button that cannot be used is grey and faint, with its label and
// everything on it; a Slider draws its track, fill and knob (no knob when
// it cannot be moved: a gauge); a Scrollbar its track and handle.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/FrameSystem.h"
#include "platform/desktop/DebugOverlay.h"
#include "platform/desktop/HintBanner.h"
#include "platform/desktop/ImGuiBackend.h"
#include "platform/desktop/ImGuiCanvas.h"
#include "platform/desktop/UiLayout.h"
#include "platform/desktop/UiPointer.h"

namespace rw {

class DesktopWindow;

class ImGuiUi final : public FrameSystem {
 public:
  static constexpr int kOrder = 2000;  // after the 3D scene

  ImGuiUi();
  ~ImGuiUi() override;

  int order() const override { return kOrder; }
  // Needs the window's GL context current. False when ImGui cannot start.
  bool attach(DesktopWindow& window, const std::string& fontPath = {});
  void detach();
  bool attached() const { return window_ != nullptr; }

  // Mouse events for the widgets and ImGui.
  void handleEvent(const SDL_Event& event);
  // While the game holds the cursor locked the pointer is the game's.
  void setPointerEnabled(bool on);

  // Between frames: the mouse's presses, moves and releases on the widgets.
  void deliverPointer(World& world);
  void draw(World& world) override;
  // After World::step: the debug overlay and the hint (at `now`, real
  // seconds), then ImGui's frame to the screen.
  void finishFrame(DebugInfo info, double now = 0);

  ImGuiCanvas& canvas() { return canvas_; }
  DebugOverlay& debugOverlay() { return debug_; }
  HintBanner& hint() { return hint_; }
  int widgetsDrawn() const { return widgetsDrawn_; }
  int clicks() const { return clicks_; }

 private:
  struct PointerEvent {
    enum class Kind { Press, Move, Release } kind;
    Vec2 point;
  };
  void drawWidgets(World& world, const std::vector<WidgetBox>& boxes);

  DesktopWindow* window_ = nullptr;
  ImGuiBackend backend_;
  ImGuiCanvas canvas_{backend_};
  DebugOverlay debug_;
  HintBanner hint_;
  UiPointer pointer_;
  std::vector<PointerEvent> pending_;
  Vec2 pointerPosition_{-1, -1};
  bool pointerEnabled_ = true;
  int widgetsDrawn_ = 0;
  int clicks_ = 0;
};

}  // namespace rw

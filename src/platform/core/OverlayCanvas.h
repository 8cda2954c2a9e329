#pragma once
// The immediate-mode overlay: components draw textures and labels in their
// onGui hook. The desktop build draws them; headless, a recording canvas keeps
// what was drawn so tests can ask where things went.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Math.h"

namespace rw {

struct LabelStyle {
  int fontSize = 14;
  Color color = Color::white();
  enum class Align { UpperLeft, MiddleCenter, UpperCenter, LowerCenter } align = Align::UpperLeft;
};

class OverlayCanvas {
 public:
  virtual ~OverlayCanvas() = default;
  virtual void beginFrame() = 0;
  virtual float screenWidth() const = 0;
  virtual float screenHeight() const = 0;
  // Screen rectangles in pixels, origin top left, y down.
  virtual void drawTexture(const Rect& rect, std::string_view texture, const Color& tint = Color::white()) = 0;
  virtual void drawLabel(const Rect& rect, std::string_view text, const LabelStyle& style = {}) = 0;
  // A texture turned by `degrees` counter-clockwise about its rect's centre
  // (a marker's arrow); a canvas that cannot turn pictures draws it upright.
  virtual void drawTurned(const Rect& rect, std::string_view texture, const Color& tint, float degrees) {
    (void)degrees;
    drawTexture(rect, texture, tint);
  }

  // Where the HUD's own words and buttons stand (screen pixels, y down), as
  // its layout last placed them: what the overlay can move (a marker's
  // label) keeps clear of them. Empty where nothing tells.
  void setKeepClear(std::vector<Rect> rects) { keepClear_ = std::move(rects); }
  const std::vector<Rect>& keepClear() const { return keepClear_; }

 private:
  std::vector<Rect> keepClear_;
};

}  // namespace rw

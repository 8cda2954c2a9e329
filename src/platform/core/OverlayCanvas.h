#pragma once
// The immediate-mode overlay: components draw textures and labels in their
// onGui hook. The desktop build draws them; headless, a recording canvas keeps
// what was drawn so tests can ask where things went.
#include <string>
#include <string_view>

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
};

}  // namespace rw

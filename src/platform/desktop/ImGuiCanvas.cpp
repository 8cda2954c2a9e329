#include "platform/desktop/ImGuiCanvas.h"

#include <imgui.h>

#include "platform/desktop/ImGuiBackend.h"
#include "platform/desktop/UiPainter.h"

namespace rw {
namespace {

TextAlign alignOf(LabelStyle::Align a) {
  switch (a) {
    case LabelStyle::Align::MiddleCenter: return TextAlign::MiddleCenter;
    case LabelStyle::Align::UpperCenter: return TextAlign::UpperCenter;
    case LabelStyle::Align::LowerCenter: return TextAlign::LowerCenter;
    case LabelStyle::Align::UpperLeft:
    default: return TextAlign::UpperLeft;
  }
}

}  // namespace

void ImGuiCanvas::drawTexture(const Rect& rect, std::string_view, const Color& tint) {
  ++draws_;
  if (!backend_.frameOpen()) return;
  UiPainter(ImGui::GetBackgroundDrawList(), backend_).fillRect(rect, tint);
}

void ImGuiCanvas::drawLabel(const Rect& rect, std::string_view text, const LabelStyle& style) {
  ++draws_;
  if (!backend_.frameOpen()) return;
  UiPainter(ImGui::GetBackgroundDrawList(), backend_)
      .text(rect, text, float(style.fontSize), style.color, alignOf(style.align));
}

}  // namespace rw

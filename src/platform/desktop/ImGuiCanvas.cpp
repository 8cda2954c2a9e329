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
  draws_.push_back({false, rect, {}, tint, {}});
}

void ImGuiCanvas::drawLabel(const Rect& rect, std::string_view text, const LabelStyle& style) {
  draws_.push_back({true, rect, std::string(text), style.color, style});
}

void ImGuiCanvas::paint() const {
  if (!backend_.frameOpen()) return;
  UiPainter painter(ImGui::GetBackgroundDrawList(), backend_);
  for (const Draw& d : draws_) {
    if (d.label)
      painter.text(d.rect, d.text, float(d.style.fontSize), d.color, alignOf(d.style.align));
    else
      painter.fillRect(d.rect, d.color);
  }
}

}  // namespace rw

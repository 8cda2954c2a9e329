/*
 * Records overlay drawing as a list and replays it when an ImGui frame is open. The draw calls
 * only append to draws_, copying their strings, so callers need not keep the text alive. paint()
 * leaves the list as it is, and the same picture can be painted again until beginFrame() empties
 * it.
 */
#include "platform/desktop/ImGuiCanvas.h"

#include <imgui.h>

#include "platform/core/SceneObject.h"
#include "platform/desktop/ImGuiBackend.h"
#include "platform/desktop/MarkerArt.h"
#include "platform/desktop/UiLayout.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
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

void ImGuiCanvas::drawTexture(const Rect& rect, std::string_view texture, const Color& tint) {
  draws_.push_back({false, rect, std::string(texture), tint, {}});
}

void ImGuiCanvas::drawTurned(const Rect& rect, std::string_view texture, const Color& tint, float degrees) {
  draws_.push_back({false, rect, std::string(texture), tint, {}, degrees});
}

// Collects the rectangles of fixed widgets that hold non-empty text or can be selected, and hands
// them over as a whole list. An empty result is passed on too. Plain images do not count.
void ImGuiCanvas::keepClearOf(const std::vector<WidgetBox>& boxes) {
  std::vector<Rect> taken;
  for (const WidgetBox& b : boxes) {
    if (b.floating) continue;  // a zombie's bar moves with him
    const Text* words = b.object->getComponent<Text>();
    if ((words && !words->text.empty()) || b.object->getComponent<Selectable>()) taken.push_back(b.rect);
  }
  setKeepClear(std::move(taken));
}

void ImGuiCanvas::drawLabel(const Rect& rect, std::string_view text, const LabelStyle& style) {
  draws_.push_back({true, rect, std::string(text), style.color, style});
}

// Entries are painted in the order they were recorded, so later ones cover earlier ones. Without
// an open frame nothing is drawn and the list is kept.
void ImGuiCanvas::paint() const {
  if (!backend_.frameOpen()) return;
  UiPainter painter(ImGui::GetBackgroundDrawList(), backend_);
  for (const Draw& d : draws_) {
    // For anything but a label, text holds the texture's name. MarkerArt is asked first whether it
    // draws that name, and only the names it declines become a filled rectangle, which ignores the
    // turn.
    if (d.label)
      painter.text(d.rect, d.text, float(d.style.fontSize), d.color, alignOf(d.style.align));
    else if (MarkerArt::draws(d.text))
      MarkerArt::draw(*ImGui::GetBackgroundDrawList(), d.rect, d.text, d.color, d.degrees);
    else
      painter.fillRect(d.rect, d.color);
  }
}

}  // namespace rw

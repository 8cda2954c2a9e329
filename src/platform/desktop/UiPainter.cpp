/*
 * Turns rectangles, sprites and text blocks into ImGui draw list commands. Invisible or empty
 * input is dropped before anything is drawn. sprite() builds on the other two: an unnamed image
 * goes to fillRect(), and the caption a drawing returns goes to text().
 */
#include "platform/desktop/UiPainter.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "platform/desktop/DrawListMath.h"
#include "platform/desktop/ImGuiBackend.h"
#include "platform/desktop/SpriteArt.h"

namespace rw {
namespace {

using draw::packed;
using draw::turn;

}  // namespace

void UiPainter::fillRect(const Rect& r, const Color& color, float rotation, Vec2 pivot) {
  if (color.a <= 0 || r.width <= 0 || r.height <= 0) return;
  const ImU32 col = packed(color);
  // Whole turns count as upright too: 360 degrees leaves a remainder of 0 and takes the plain
  // rectangle path.
  if (std::abs(rotation) < 0.01f || std::abs(std::fmod(rotation, 360.0f)) < 0.01f) {
    list_->AddRectFilled(ImVec2(r.x, r.y), ImVec2(r.x + r.width, r.y + r.height), col);
    return;
  }
  const float a = rotation * 3.14159265f / 180.0f, c = std::cos(a), s = std::sin(a);
  list_->AddQuadFilled(turn(r.x, r.y, pivot, c, s), turn(r.x + r.width, r.y, pivot, c, s),
                       turn(r.x + r.width, r.y + r.height, pivot, c, s), turn(r.x, r.y + r.height, pivot, c, s), col);
}

void UiPainter::outlineRect(const Rect& r, const Color& color, float thickness) {
  if (color.a <= 0 || r.width <= 0 || r.height <= 0) return;
  list_->AddRect(ImVec2(r.x, r.y), ImVec2(r.x + r.width, r.y + r.height), packed(color), 0, 0, thickness);
}

void UiPainter::sprite(const Rect& r, std::string_view name, const Color& color, float fill, float rotation,
                       Vec2 pivot) {
  if (color.a <= 0 || r.width <= 0 || r.height <= 0 || fill <= 0) return;
  // A fill of 0.25 on a rect 200 wide leaves 50 pixels, measured from the left edge; values above
  // 1 count as full.
  const Rect filled{r.x, r.y, r.width * std::min(fill, 1.0f), r.height};
  if (name.empty()) {
    fillRect(filled, color, rotation, pivot);
    return;
  }
  const std::string_view caption = SpriteArt::draw(*list_, filled, name, color, rotation, pivot);
  // text() draws upright only, so a turned sprite goes without its words.
  if (caption.empty() || std::abs(rotation) >= 0.01f) return;
  // The caption is laid out in the whole rect, so it stays put as fill changes. "HEADSHOT" in a
  // 200 by 60 rect gets min(30, 200 / 4.96), which is 30.
  text(r, caption, std::min(r.height * 0.5f, r.width / (0.62f * float(caption.size()))), {1, 1, 1, color.a});
}

void UiPainter::text(const Rect& r, std::string_view text, float size, const Color& color, TextAlign align,
                     bool shadow) {
  if (text.empty() || color.a <= 0 || size <= 0) return;
  ImFont* font = fonts_.fontFor(size);
  if (!font) return;
  const float scale = size / font->FontSize;
  // A rect no wider than the font size turns wrapping off.
  const float wrap = r.width > size ? r.width : FLT_MAX;

  // Paragraphs split at newlines, each word-wrapped to the rect's width.
  std::vector<std::pair<const char*, const char*>> lines;
  const char* p = text.data();
  const char* end = text.data() + text.size();
  while (true) {
    const char* lineEnd = std::find(p, end, '\n');
    const char* s = p;
    // An empty paragraph still takes a line, so blank lines keep their height.
    if (s == lineEnd) lines.push_back({s, s});
    while (s < lineEnd) {
      const char* cut = wrap < FLT_MAX ? font->CalcWordWrapPositionA(scale, s, lineEnd, wrap) : lineEnd;
      // Lines break between words only: a word wider than the rect runs
      // over its sides instead of being cut in two.
      const char* firstSpace = std::find(s, lineEnd, ' ');
      if (cut < firstSpace) cut = firstSpace;
      // Guarantees progress when the paragraph starts with a space, where both cuts can equal s.
      if (cut <= s) cut = s + 1;
      const char* trimmed = cut;
      while (trimmed > s && trimmed[-1] == ' ') --trimmed;
      lines.push_back({s, trimmed});
      s = cut;
      while (s < lineEnd && *s == ' ') ++s;
    }
    if (lineEnd == end) break;
    p = lineEnd + 1;
  }

  const float lineHeight = size * 1.15f;
  const float total = lineHeight * float(lines.size());
  float y = r.y;
  // At size 20 three lines take 69 pixels, so in a rect 100 high they start 15.5 below its top.
  // Text taller than the rect spills over evenly at both ends.
  if (align == TextAlign::MiddleCenter) y = r.y + (r.height - total) * 0.5f;
  if (align == TextAlign::LowerCenter) y = r.y + r.height - total;
  const ImU32 col = packed(color);
  const ImU32 shade = packed({0, 0, 0, color.a * 0.6f});
  const float offset = std::max(1.0f, size / 16.0f);
  for (const auto& [b, e] : lines) {
    float x = r.x;
    // Every alignment but UpperLeft centres each line by its own width.
    if (align != TextAlign::UpperLeft) {
      const float w = font->CalcTextSizeA(size, FLT_MAX, 0, b, e).x;
      x = r.x + (r.width - w) * 0.5f;
    }
    if (b != e) {
      // The shadow goes first so that the letters cover it.
      if (shadow) list_->AddText(font, size, ImVec2(x + offset, y + offset), shade, b, e);
      list_->AddText(font, size, ImVec2(x, y), col, b, e);
    }
    y += lineHeight;
  }
}

}  // namespace rw

#pragma once
// Drawing primitives of the UI on an ImGui draw list: filled and rotated
// rectangles, text blocks aligned and word-wrapped in a rect, and sprites
// (drawn by SpriteArt).
#include <string_view>

#include "platform/core/Math.h"

struct ImDrawList;

namespace rw {

class ImGuiBackend;

enum class TextAlign { UpperLeft, UpperCenter, MiddleCenter, LowerCenter };

class UiPainter {
 public:
  UiPainter(ImDrawList* list, const ImGuiBackend& fonts) : list_(list), fonts_(fonts) {}

  // `rotation` turns the rect counter-clockwise about `pivot` (screen pixels).
  void fillRect(const Rect& rect, const Color& color, float rotation = 0, Vec2 pivot = {0, 0});
  void outlineRect(const Rect& rect, const Color& color, float thickness = 1);
  // An image: with no sprite, the rect in its colour; a named sprite is
  // SpriteArt's drawing of it, with the words it carries. `fill` cuts the
  // picture from the right.
  void sprite(const Rect& rect, std::string_view name, const Color& color, float fill = 1, float rotation = 0,
              Vec2 pivot = {0, 0});
  void text(const Rect& rect, std::string_view text, float size, const Color& color,
            TextAlign align = TextAlign::MiddleCenter, bool shadow = true);

 private:
  ImDrawList* list_;
  const ImGuiBackend& fonts_;
};

}  // namespace rw

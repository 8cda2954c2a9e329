/*
 * Builds each marker from a few flat ImGui shapes, dark ones first so that the coloured ones on
 * top leave a dark rim. draw() picks the shape by name: the plate fills the rect as it stands,
 * while the diamond and the arrow take their points from a Frame, which scales, places and turns
 * them. Every colour's alpha is multiplied by the tint's, so a marker fades as a whole.
 */
#include "platform/desktop/MarkerArt.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "platform/desktop/DrawListMath.h"

namespace rw {
namespace {

Color withAlpha(Color c, float alpha) {
  c.a = alpha;
  return c;
}
Color darker(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Points given in the rect's own frame, -1..1 each way about its centre
// (y down), turned and scaled onto the screen.
struct Frame {
  Vec2 centre;
  // Half the rect's shorter side, so a shape keeps its proportions in an oblong rect: 40 by 20
  // pixels gives 10.
  float half;
  float cosA, sinA;
  ImVec2 at(float u, float v) const {
    return draw::turn(centre.x + u * half, centre.y + v * half, centre, cosA, sinA);
  }
};

void diamond(ImDrawList& list, const Frame& f, const Color& tint) {
  const float a = tint.a;
  // The points run top, right, bottom, left; the lit half below picks its corners by index and
  // relies on this order.
  const ImVec2 outer[4] = {f.at(0, -1), f.at(1, 0), f.at(0, 1), f.at(-1, 0)};
  const ImVec2 inner[4] = {f.at(0, -0.72f), f.at(0.72f, 0), f.at(0, 0.72f), f.at(-0.72f, 0)};
  const ImVec2 core[4] = {f.at(0, -0.26f), f.at(0.26f, 0), f.at(0, 0.26f), f.at(-0.26f, 0)};
  list.AddConvexPolyFilled(outer, 4, draw::packed({0.04f, 0.03f, 0.03f, 0.85f * a}));
  list.AddConvexPolyFilled(inner, 4, draw::packed(withAlpha(darker(tint, 0.55f), 0.9f * a)));
  // The lit upper half, as if struck from above.
  const ImVec2 top[3] = {inner[3], inner[0], inner[1]};
  list.AddConvexPolyFilled(top, 3, draw::packed(withAlpha(tint, a)));
  list.AddConvexPolyFilled(core, 4, draw::packed({0.06f, 0.05f, 0.04f, 0.9f * a}));
  // The outline comes last so no fill covers it. Its width follows the size but stays at least a
  // pixel: half 20 gives 1.4, half 10 would give 0.7 and gets 1.
  list.AddPolyline(inner, 4, draw::packed(withAlpha({1, 0.95f, 0.85f, 1}, 0.7f * a)), ImDrawFlags_Closed,
                   std::max(1.0f, f.half * 0.07f));
}

// Pointing along +u: a broad head with a notch, so it reads at a glance.
void arrow(ImDrawList& list, const Frame& f, const Color& tint) {
  const float a = tint.a;
  // The notch makes the arrow concave, which AddConvexPolyFilled cannot fill, so it is cut from
  // tip to notch into two triangles. The second half's darker colour also gives it a ridge.
  const ImVec2 outerL[3] = {f.at(1.0f, 0), f.at(-0.85f, -0.95f), f.at(-0.35f, 0)};
  const ImVec2 outerR[3] = {f.at(1.0f, 0), f.at(-0.35f, 0), f.at(-0.85f, 0.95f)};
  const ImVec2 innerL[3] = {f.at(0.72f, 0), f.at(-0.6f, -0.68f), f.at(-0.22f, 0)};
  const ImVec2 innerR[3] = {f.at(0.72f, 0), f.at(-0.22f, 0), f.at(-0.6f, 0.68f)};
  const ImU32 dark = draw::packed({0.04f, 0.03f, 0.03f, 0.85f * a});
  list.AddConvexPolyFilled(outerL, 3, dark);
  list.AddConvexPolyFilled(outerR, 3, dark);
  list.AddConvexPolyFilled(innerL, 3, draw::packed(withAlpha(tint, a)));
  list.AddConvexPolyFilled(innerR, 3, draw::packed(withAlpha(darker(tint, 0.6f), a)));
}

void plate(ImDrawList& list, const Rect& r, const Color& tint) {
  const float a = tint.a;
  const ImVec2 lo(r.x, r.y), hi(r.x + r.width, r.y + r.height);
  list.AddRectFilled(lo, hi, draw::packed({0.05f, 0.045f, 0.04f, 0.72f * a}), 3);
  list.AddRect(lo, hi, draw::packed(withAlpha(darker(tint, 0.8f), 0.8f * a)), 3, 0, 1.5f);
  // A short bar in the marker's colour down the plate's left edge.
  list.AddRectFilled(ImVec2(r.x + 2, r.y + 3), ImVec2(r.x + 5, r.y + r.height - 3), draw::packed(withAlpha(tint, a)));
}

}  // namespace

// draw() does not check the name: one that is neither the plate's nor the arrow's comes out as a
// diamond. This is the test to make first.
bool MarkerArt::draws(std::string_view name) {
  return name == "marker_location" || name == "marker_arrow" || name == "marker_plate";
}

void MarkerArt::draw(ImDrawList& list, const Rect& rect, std::string_view name, const Color& tint, float degrees) {
  if (name == "marker_plate") {
    // The plate stays upright; `degrees` has no effect on it.
    plate(list, rect, tint);
    return;
  }
  const float angle = glm::radians(degrees);
  const Frame f{{rect.x + rect.width / 2, rect.y + rect.height / 2},
                std::min(rect.width, rect.height) / 2,
                std::cos(angle),
                std::sin(angle)};
  if (name == "marker_arrow")
    arrow(list, f, tint);
  else
    diamond(list, f, tint);
}

}  // namespace rw

/*
 * Turns the object's world position into a diamond or an edge arrow with a plate of text, in
 * pixels with y down. Each onGui calls look, which calls place: place projects the point or finds
 * the edge in its direction, look fits icon and plate around the HUD, and onGui draws the result.
 * Nothing is kept between frames, so changed fields show at the next draw.
 */
#include "platform/sdk/ScreenMarkerLocation.h"

#include <algorithm>
#include <cmath>

#include "platform/core/OverlayCanvas.h"
#include "platform/core/World.h"
#include "platform/render/Renderers.h"
#include "platform/ui/Graphic.h"

namespace rw {
// The empty string is static because a reference is returned and must outlive the call.
const std::string& ScreenMarkerLocation::firstText() const {
  static const std::string empty;
  return displayTexts.empty() ? empty : displayTexts.front();
}

void ScreenMarkerLocation::setFirstText(std::string text) {
  // The label is set first, because the branches below move `text` away.
  if (Text* shown = label.get()) shown->setText(text);
  if (displayTexts.empty())
    displayTexts.push_back(std::move(text));
  else
    displayTexts.front() = std::move(text);
}

std::optional<ScreenMarkerLocation::Placement> ScreenMarkerLocation::place(float width, float height) const {
  const Camera* camera = Camera::main(world());
  if (!camera || width <= 0 || height <= 0) return std::nullopt;
  // Camera space: +Z ahead, +X right, +Y up.
  const Vec3 p = camera->transform().inverseTransformPoint(transform().position());
  // Pixels per unit of x/z: a view 720 high with a 60 degree field gives 360 / tan(30°), about
  // 624, so a point 1 right and 10 ahead lands about 62 pixels right of the centre.
  const float focal = (height / 2) / std::tan(glm::radians(camera->fieldOfView) / 2);
  const Vec2 centre(width / 2, height / 2);
  // Also keeps the division away from a depth of zero.
  if (p.z > camera->nearClip) {
    const Vec2 s(centre.x + p.x / p.z * focal, centre.y - p.y / p.z * focal);
    if (s.x >= 0 && s.x <= width && s.y >= 0 && s.y <= height) return Placement{s, true};
  }
  if (!showOffScreen) return std::nullopt;
  // Off screen: along the location's direction from the centre, up to the
  // edge (less the margin). Straight behind points down.
  Vec2 dir(p.x, -p.y);
  // Ahead of the camera the direction follows the perspective. Behind it the raw x and y are kept,
  // since dividing by a negative depth would swap the sides.
  if (p.z > 0) dir = Vec2(p.x / p.z, -p.y / p.z);
  if (glm::length(dir) < 1e-6f) dir = Vec2(0, 1);
  const float halfW = std::max(1.0f, width / 2 - edgeMargin);
  const float halfH = std::max(1.0f, height / 2 - edgeMargin);
  // The smaller scale meets its edge first; 1e30 rules out an axis the direction does not move
  // along. At 1280 by 720 with a margin of 24, direction (1, 0.5) gives 616 and 672, so the point
  // lies (616, 308) from the centre.
  const float scale = std::min(std::abs(dir.x) > 1e-6f ? halfW / std::abs(dir.x) : 1e30f,
                               std::abs(dir.y) > 1e-6f ? halfH / std::abs(dir.y) : 1e30f);
  return Placement{centre + dir * scale, false};
}

namespace {

constexpr float kInset = 8;       // pixels kept free between the marker and the view's edge
constexpr float kPad = 6;         // the plate's border round its words
constexpr float kLetterWidth = 0.75f;  // of the font size: a bold capital's width, rounded up

// Strict comparisons: rectangles that merely touch do not overlap.
bool overlaps(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Each taken rectangle is grown by 4 pixels on every side, so a gap of exactly 4 passes.
bool clearOf(const Rect& r, const std::vector<Rect>& taken) {
  for (const Rect& t : taken)
    if (overlaps(r, {t.x - 4, t.y - 4, t.width + 8, t.height + 8})) return false;
  return true;
}

Rect around(Vec2 centre, float width, float height) { return {centre.x - width / 2, centre.y - height / 2, width, height}; }

// The inner max keeps the clamp's bounds in order when the rectangle is larger than the view; it
// then sits at the left or top inset.
Rect insideView(Rect r, float width, float height) {
  r.x = std::clamp(r.x, kInset, std::max(kInset, width - kInset - r.width));
  r.y = std::clamp(r.y, kInset, std::max(kInset, height - kInset - r.height));
  return r;
}

std::string metresText(float metres) { return std::to_string(long(std::lround(metres))) + " m"; }

}  // namespace

// Counts bytes, not letters. "FUEL  24 m" at size 14 and scale 1 gets 10 * 14 * 0.75 = 105 pixels.
float ScreenMarkerLocation::lineWidth(const std::string& line, float scale) const {
  return float(line.size()) * float(fontSize) * scale * kLetterWidth;
}

// A height of 1080 gives 1.5, while 360 is raised from 0.5 to 0.6.
float ScreenMarkerLocation::scaleFor(float screenHeight) { return std::clamp(screenHeight / 720.0f, 0.6f, 2.0f); }

std::optional<ScreenMarkerLocation::Look> ScreenMarkerLocation::look(float width, float height,
                                                                     const std::vector<Rect>& keepClear) const {
  const auto placed = place(width, height);
  if (!placed) return std::nullopt;
  Look out{};
  // The camera needs no check here: place returns nothing without one.
  out.metres = glm::length(transform().position() - Camera::main(world())->transform().position());
  // The max avoids dividing by zero when both distances are equal. With 1.5 and 5, a camera 2.375
  // metres away gives 0.25, which the smooth curve below turns into an alpha of about 0.16.
  const float fade = std::clamp((out.metres - fadeNear) / std::max(1e-3f, fadeFar - fadeNear), 0.0f, 1.0f);
  out.alpha = fade * fade * (3 - 2 * fade);
  for (std::size_t i = 0; i < displayTexts.size(); ++i) {
    std::string line = displayTexts[i];
    if (i == 0 && showDistance) line = line.empty() ? metresText(out.metres) : line + "  " + metresText(out.metres);
    if (!line.empty()) out.lines.push_back(std::move(line));
  }
  float widest = 0;
  const float scale = scaleFor(height);
  for (const std::string& line : out.lines) widest = std::max(widest, lineWidth(line, scale));
  // onGui repeats this formula, and the two must agree or the words drift off the plate.
  const float lineHeight = float(fontSize) * scale + 6;
  const float plateW = out.lines.empty() ? 0 : widest + 2 * kPad;
  const float plateH = out.lines.empty() ? 0 : float(out.lines.size()) * lineHeight + kPad;
  const float size = iconSize * scale, half = size / 2;
  const Vec2 centre(width / 2, height / 2);
  const Vec2 at = placed->position;

  // A place so near the edge that the diamond would be cut is pointed at
  // from inside instead.
  out.onScreen = placed->onScreen && at.x >= kInset + half && at.x <= width - kInset - half &&
                 at.y >= kInset + half && at.y <= height - kInset - half;
  if (out.onScreen) {
    out.point = at;
    out.icon = around(at, size, size);
    const float gap = half + 4;
    const Rect below{at.x - plateW / 2, at.y + gap, plateW, plateH};
    const Rect above{at.x - plateW / 2, at.y - gap - plateH, plateW, plateH};
    const Rect right{at.x + gap, at.y - plateH / 2, plateW, plateH};
    const Rect left{at.x - gap - plateW, at.y - plateH / 2, plateW, plateH};
    // The fallback when none of the four sides is free.
    out.plate = insideView(below, width, height);
    for (const Rect& option : {below, above, right, left}) {
      const Rect r = insideView(option, width, height);
      // The icon is tested too, because insideView may have pushed the plate back over the
      // diamond.
      if (clearOf(r, keepClear) && !overlaps(r, out.icon)) {
        out.plate = r;
        break;
      }
    }
    return out;
  }

  Vec2 dir = at - centre;
  if (glm::length(dir) < 1e-3f) dir = Vec2(0, 1);
  const Vec2 unit = glm::normalize(dir);
  // y is negated because the screen's y runs down: straight up is 90 degrees.
  out.arrowDegrees = glm::degrees(std::atan2(-unit.y, unit.x));
  // The arrow on a frame inset from the view's edge, the plate inwards of it.
  const float inset = std::max(edgeMargin, half + kInset);
  const float halfW = std::max(1.0f, width / 2 - inset), halfH = std::max(1.0f, height / 2 - inset);
  const float sx = std::abs(unit.x) > 1e-6f ? halfW / std::abs(unit.x) : 1e30f;
  const float sy = std::abs(unit.y) > 1e-6f ? halfH / std::abs(unit.y) : 1e30f;
  const Vec2 onFrame = centre + unit * std::min(sx, sy);
  // Where the HUD stands on that spot, slide along the edge to the nearest
  // free one; the arrow still points the same way.
  const Vec2 along = sx <= sy ? Vec2(0, 1) : Vec2(1, 0);
  // The plate's half size along the arrow's direction: half its width for a sideways arrow, half
  // its height for a vertical one.
  const float extent = std::abs(unit.x) * plateW / 2 + std::abs(unit.y) * plateH / 2;
  bool first = true;
  for (int step = 0; step <= 40; ++step) {
    // Tries 0, then +1, -1, +2, -2 and so on in steps of half an icon, up to 20 either way, so
    // nearer spots come first.
    const float offset = float((step + 1) / 2) * half * (step % 2 ? 1.0f : -1.0f);
    Vec2 p = onFrame + along * offset;
    p.x = std::clamp(p.x, centre.x - halfW, centre.x + halfW);
    p.y = std::clamp(p.y, centre.y - halfH, centre.y + halfH);
    const Rect arrowRect = around(p, size, size);
    const Rect plate = insideView(around(p - unit * (half + 6 + extent), plateW, plateH), width, height);
    const bool free = clearOf(arrowRect, keepClear) && (out.lines.empty() || clearOf(plate, keepClear));
    // The first spot is recorded even if taken, so the arrow stays at its true place when no step
    // finds room.
    if (first || free) {
      out.point = p;
      out.icon = arrowRect;
      out.plate = plate;
      first = false;
    }
    if (free) break;
  }
  return out;
}

void ScreenMarkerLocation::onGui(OverlayCanvas& canvas) {
  // `this->` is needed because the local variable hides the method's name.
  const auto look = this->look(canvas.screenWidth(), canvas.screenHeight(), canvas.keepClear());
  if (!look || look->alpha <= 0.01f) return;
  Color tint = color;
  // Multiplied, so a colour that is already translucent keeps its share.
  tint.a *= look->alpha;
  if (look->onScreen)
    canvas.drawTexture(look->icon, icon, tint);
  else
    canvas.drawTurned(look->icon, "marker_arrow", tint, look->arrowDegrees);
  if (look->lines.empty()) return;
  canvas.drawTexture(look->plate, "marker_plate", tint);
  const float scale = scaleFor(canvas.screenHeight());
  LabelStyle style;
  style.fontSize = int(std::lround(float(fontSize) * scale));
  style.color = tint;
  style.align = LabelStyle::Align::MiddleCenter;
  const float lineHeight = float(fontSize) * scale + 6;
  // Half the padding goes above the first line; the other half remains under the last.
  float y = look->plate.y + kPad / 2;
  for (const std::string& line : look->lines) {
    canvas.drawLabel({look->plate.x + kPad, y, look->plate.width - 2 * kPad, lineHeight}, line, style);
    y += lineHeight;
  }
}

}  // namespace rw

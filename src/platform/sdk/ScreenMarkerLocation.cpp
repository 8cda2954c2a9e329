#include "platform/sdk/ScreenMarkerLocation.h"

#include <algorithm>
#include <cmath>

#include "platform/core/OverlayCanvas.h"
#include "platform/core/World.h"
#include "platform/render/Renderers.h"
#include "platform/ui/Graphic.h"

namespace rw {
const std::string& ScreenMarkerLocation::firstText() const {
  static const std::string empty;
  return displayTexts.empty() ? empty : displayTexts.front();
}

void ScreenMarkerLocation::setFirstText(std::string text) {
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
  const float focal = (height / 2) / std::tan(glm::radians(camera->fieldOfView) / 2);
  const Vec2 centre(width / 2, height / 2);
  if (p.z > camera->nearClip) {
    const Vec2 s(centre.x + p.x / p.z * focal, centre.y - p.y / p.z * focal);
    if (s.x >= 0 && s.x <= width && s.y >= 0 && s.y <= height) return Placement{s, true};
  }
  if (!showOffScreen) return std::nullopt;
  // Off screen: along the location's direction from the centre, up to the
  // edge (less the margin). Straight behind points down.
  Vec2 dir(p.x, -p.y);
  if (p.z > 0) dir = Vec2(p.x / p.z, -p.y / p.z);
  if (glm::length(dir) < 1e-6f) dir = Vec2(0, 1);
  const float halfW = std::max(1.0f, width / 2 - edgeMargin);
  const float halfH = std::max(1.0f, height / 2 - edgeMargin);
  const float scale = std::min(std::abs(dir.x) > 1e-6f ? halfW / std::abs(dir.x) : 1e30f,
                               std::abs(dir.y) > 1e-6f ? halfH / std::abs(dir.y) : 1e30f);
  return Placement{centre + dir * scale, false};
}

void ScreenMarkerLocation::onGui(OverlayCanvas& canvas) {
  const auto placement = place(canvas.screenWidth(), canvas.screenHeight());
  if (!placement) return;
  const Vec2 at = placement->position;
  canvas.drawTexture({at.x - iconSize / 2, at.y - iconSize / 2, iconSize, iconSize}, icon, color);
  LabelStyle style;
  style.fontSize = fontSize;
  style.color = color;
  style.align = LabelStyle::Align::UpperCenter;
  float y = at.y + iconSize / 2;
  for (const std::string& line : displayTexts) {
    if (!line.empty()) canvas.drawLabel({at.x - 100, y, 200, float(fontSize) + 6}, line, style);
    y += float(fontSize) + 6;
  }
}

}  // namespace rw

#include "platform/desktop/UiLayout.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/desktop/ComponentKinds.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace rw {
namespace {

constexpr float kStackMargin = 8;

struct Walker {
  std::vector<WidgetBox>& out;
  float stackY = kStackMargin;

  void visit(SceneObject& o, const WidgetBox& parent) {
    if (!o.alive() || !o.activeInHierarchy()) return;
    WidgetBox box = parent;
    box.object = &o;
    box.automatic = false;
    bool widget = false;
    const unsigned kinds = objectKinds(o);
    const RectTransform* rt = kinds & kKindRectTransform ? o.getComponent<RectTransform>() : nullptr;
    if (rt) {
      box = UiLayout::place(*rt, parent);
      box.object = &o;
      widget = true;
    } else if (kinds & (kKindGraphic | kKindSelectable)) {
      box = automaticBox(o);
      widget = true;
    }
    if (widget) out.push_back(box);
    // A plain object (a "Canvas" root) passes its parent's rect on.
    const WidgetBox& inner = widget ? box : parent;
    for (Transform* child : o.transform().children()) visit(child->sceneObject(), inner);
  }

  WidgetBox automaticBox(SceneObject& o) {
    float height = 64, width = 64;
    if (const Text* t = o.getComponent<Text>()) {
      height = float(std::max(t->fontSize, 1)) + 8;
      width = std::max(120.0f, float(t->text.size()) * float(t->fontSize) * 0.6f);
    }
    WidgetBox box;
    box.object = &o;
    box.rect = {kStackMargin, stackY, width, height};
    box.pivotPoint = {kStackMargin + width * 0.5f, stackY + height * 0.5f};
    box.automatic = true;
    stackY += height + 4;
    return box;
  }
};

}  // namespace

bool UiLayout::isWidget(const SceneObject& o) {
  return objectKinds(o) & (kKindRectTransform | kKindGraphic | kKindSelectable);
}

WidgetBox UiLayout::place(const RectTransform& rt, const WidgetBox& parent) {
  const Vec3 local = rt.transform().localScale();
  WidgetBox box;
  box.scale = parent.scale * Vec2(local.x, local.y);
  const float cx = parent.rect.x + parent.rect.width * 0.5f;
  const float cy = parent.rect.y + parent.rect.height * 0.5f;
  // The parent's scale carries its children's offsets with it.
  box.pivotPoint = {cx + rt.anchoredPosition.x * parent.scale.x, cy - rt.anchoredPosition.y * parent.scale.y};
  const float w = rt.sizeDelta.x * box.scale.x, h = rt.sizeDelta.y * box.scale.y;
  box.rect = {box.pivotPoint.x - rt.pivot.x * w, box.pivotPoint.y - (1 - rt.pivot.y) * h, w, h};
  box.rotation = parent.rotation + rt.rotationZ();
  return box;
}

std::vector<WidgetBox> UiLayout::build(const World& world, float screenWidth, float screenHeight) {
  std::vector<WidgetBox> out;
  WidgetBox screen;
  screen.rect = {0, 0, screenWidth, screenHeight};
  screen.pivotPoint = {screenWidth * 0.5f, screenHeight * 0.5f};
  Walker walker{out};
  for (SceneObject* root : world.rootObjects()) walker.visit(*root, screen);
  return out;
}

}  // namespace rw

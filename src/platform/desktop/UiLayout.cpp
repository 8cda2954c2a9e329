#include "platform/desktop/UiLayout.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_set>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PoseBlend.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/WidgetRegistry.h"

namespace rw {
namespace {

constexpr float kStackMargin = 8;

// Nearer than this a floating widget stops growing; farther it shrinks.
constexpr float kFloatingFullSize = 6;
constexpr float kFloatingSmallest = 0.35f;

bool onDrawn3DObject(const WidgetRegistry& widgets, const SceneObject& o) {
  const Transform* parent = o.transform().parent();
  if (!parent) return false;
  const SceneObject& p = parent->sceneObject();
  if (widgets.hasRect(p)) return false;
  return p.getComponent<MeshRenderer>() || p.getComponent<SkinnedMeshRenderer>();
}

struct Walker {
  std::vector<WidgetBox>& out;
  const WidgetRegistry& widgets;
  // The widget objects and every object above one: the only branches the
  // walk needs to enter.
  const std::unordered_set<const SceneObject*>& branches;
  const Camera* camera;
  Vec2 screen;
  float stackY = kStackMargin;

  void visit(SceneObject& o, const WidgetBox& parent) {
    if (!o.alive() || !o.activeInHierarchy() || !branches.count(&o)) return;
    WidgetBox box = parent;
    box.object = &o;
    box.automatic = false;
    bool widget = false;
    const RectTransform* rt = widgets.hasRect(o) ? o.getComponent<RectTransform>() : nullptr;
    if (rt && onDrawn3DObject(widgets, o)) {
      const std::optional<WidgetBox> anchor = floatingAnchor(o);
      if (!anchor) return;
      box = UiLayout::place(*rt, *anchor);
      box.object = &o;
      box.floating = true;
      widget = true;
    } else if (rt) {
      box = UiLayout::place(*rt, parent);
      box.object = &o;
      box.floating = parent.floating;
      widget = true;
    } else if (widgets.isWidget(o)) {
      box = automaticBox(o);
      widget = true;
    }
    if (widget) out.push_back(box);
    // A plain object (a "Canvas" root) passes its parent's rect on.
    const WidgetBox& inner = widget ? box : parent;
    for (Transform* child : o.transform().children()) visit(child->sceneObject(), inner);
  }

  // Where the camera sees the object, as an empty rect scaled for its distance.
  std::optional<WidgetBox> floatingAnchor(const SceneObject& o) const {
    if (!camera) return std::nullopt;
    // Where the picture looks from (blended between steps, or a free camera).
    const PoseBlend::Pose eye = viewPose(camera->world(), camera->transform());
    const Vec3 local = glm::conjugate(eye.rotation) * (picturePose(camera->world(), o.transform()).position - eye.position);
    const float distance = glm::length(local);
    if (local.z <= std::max(camera->nearClip, 1e-3f) || distance > UiLayout::kFloatingReach) return std::nullopt;
    const float tanHalf = std::tan(glm::radians(std::clamp(camera->fieldOfView, 1.0f, 179.0f)) * 0.5f);
    const float x = local.x / (local.z * tanHalf * (screen.x / screen.y));
    const float y = local.y / (local.z * tanHalf);
    if (std::abs(x) > 1 || std::abs(y) > 1) return std::nullopt;
    WidgetBox anchor;
    anchor.pivotPoint = {(x + 1) * 0.5f * screen.x, (1 - y) * 0.5f * screen.y};
    anchor.rect = {anchor.pivotPoint.x, anchor.pivotPoint.y, 0, 0};
    anchor.scale = Vec2(std::clamp(kFloatingFullSize / distance, kFloatingSmallest, 1.0f));
    anchor.floating = true;
    return anchor;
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
  const WidgetRegistry* widgets = WidgetRegistry::find(o.world());
  return widgets && widgets->isWidget(o);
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

std::vector<WidgetBox> UiLayout::build(World& world, float screenWidth, float screenHeight) {
  std::vector<WidgetBox> out;
  WidgetBox screen;
  screen.rect = {0, 0, screenWidth, screenHeight};
  screen.pivotPoint = {screenWidth * 0.5f, screenHeight * 0.5f};
  const WidgetRegistry* widgets = WidgetRegistry::find(world);
  if (!widgets) return out;
  // The branches that hold widgets, and their roots in creation order (the
  // order the whole tree was walked in).
  std::unordered_set<const SceneObject*> branches;
  std::vector<SceneObject*> roots;
  for (const SceneObject* w : widgets->objects()) {
    const Transform* t = &w->transform();
    for (; t->parent(); t = t->parent())
      if (!branches.insert(&t->sceneObject()).second) break;
    if (!t->parent() && branches.insert(&t->sceneObject()).second)
      roots.push_back(&t->sceneObject());
  }
  std::sort(roots.begin(), roots.end(), [](const SceneObject* a, const SceneObject* b) { return a->serial() < b->serial(); });
  Walker walker{out, *widgets, branches,
                screenWidth > 0 && screenHeight > 0 ? Camera::main(world) : nullptr, {screenWidth, screenHeight}};
  for (SceneObject* root : roots) walker.visit(*root, screen);
  // What floats over the 3D view goes under the screen's own widgets.
  std::stable_partition(out.begin(), out.end(), [](const WidgetBox& b) { return b.floating; });
  return out;
}

}  // namespace rw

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
  // [begin, end) of each group of floating widgets in `out`.
  std::vector<std::pair<std::size_t, std::size_t>> floatingGroups;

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
      // The widget and what is inside it float as one group.
      const std::size_t first = out.size();
      out.push_back(box);
      for (Transform* child : o.transform().children()) visit(child->sceneObject(), box);
      floatingGroups.push_back({first, out.size()});
      return;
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

bool overlaps(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Roughly where a text's letters stand in its box: centred, as wide as its
// longest line at about 0.6 of the font size a letter, as tall as its lines.
std::optional<Rect> inkOf(const WidgetBox& box) {
  for (const Text* t : box.object->getComponents<Text>()) {
    if (!t->enabled() || t->text.empty() || t->color.a * t->fadeAlpha() <= 0) continue;
    std::size_t longest = 0, lines = 1, run = 0;
    for (char c : t->text) {
      if (c == '\n') {
        ++lines;
        run = 0;
      } else {
        longest = std::max(longest, ++run);
      }
    }
    const float size = float(std::max(t->fontSize, 1)) * box.scale.y;
    const float w = std::min(box.rect.width, float(longest) * size * 0.6f);
    const float h = std::min(box.rect.height, float(lines) * size * 1.15f);
    return Rect{box.rect.x + (box.rect.width - w) * 0.5f, box.rect.y + (box.rect.height - h) * 0.5f, w, h};
  }
  return std::nullopt;
}

// Floating widgets (a zombie's health bar) never cover the screen's own
// words: a group that would touch one is left out while it would.
void dropFloatingOverText(std::vector<WidgetBox>& out,
                          const std::vector<std::pair<std::size_t, std::size_t>>& groups) {
  if (groups.empty()) return;
  std::vector<Rect> words;
  for (const WidgetBox& b : out)
    if (!b.floating)
      if (const std::optional<Rect> ink = inkOf(b)) words.push_back(*ink);
  std::vector<bool> dropped(out.size(), false);
  for (const auto& [begin, end] : groups)
    for (std::size_t i = begin; i < end && !dropped[begin]; ++i)
      for (const Rect& w : words)
        if (overlaps(out[i].rect, w)) {
          std::fill(dropped.begin() + std::ptrdiff_t(begin), dropped.begin() + std::ptrdiff_t(end), true);
          break;
        }
  std::size_t kept = 0;
  for (std::size_t i = 0; i < out.size(); ++i)
    if (!dropped[i]) out[kept++] = out[i];
  out.resize(kept);
}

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
  // Objects that outlive their scene (the device's own panels: an advert,
  // the game services' screens) go over every scene's widgets, even those
  // of a scene made after them.
  std::sort(roots.begin(), roots.end(), [](const SceneObject* a, const SceneObject* b) {
    if (a->persistent() != b->persistent()) return b->persistent();
    return a->serial() < b->serial();
  });
  Walker walker{out, *widgets, branches,
                screenWidth > 0 && screenHeight > 0 ? Camera::main(world) : nullptr, {screenWidth, screenHeight},
                kStackMargin, {}};
  for (SceneObject* root : roots) walker.visit(*root, screen);
  dropFloatingOverText(out, walker.floatingGroups);
  // What floats over the 3D view goes under the screen's own widgets.
  std::stable_partition(out.begin(), out.end(), [](const WidgetBox& b) { return b.floating; });
  return out;
}

}  // namespace rw

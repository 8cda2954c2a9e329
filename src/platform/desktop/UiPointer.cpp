/*
 * Turns a mouse press, drag and release into widget actions, given the laid-out boxes in draw
 * order. press() and release() both ask pick(), which walks the boxes from last to first; press()
 * keeps a usable hit in pressed_. Later moves act on pressed_ and not on what lies under the
 * pointer, so a slider keeps following outside its own box. release() ends the hold before it
 * decides on a tap.
 */
#include "platform/desktop/UiPointer.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace rw {
namespace {

// The low edges count and the far ones do not, so of two boxes that share an edge just one takes
// the point: x 10 with width 5 covers 10 up to but not including 15.
bool contains(const Rect& r, Vec2 p) {
  return r.width > 0 && r.height > 0 && p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height;
}

bool showsImage(const SceneObject& o) {
  for (const Graphic* g : o.getComponents<Graphic>()) {
    if (!g->enabled() || dynamic_cast<const Text*>(g)) continue;
    if (g->color.a * g->fadeAlpha() > 0) return true;
  }
  return false;
}

// Faded out on purpose (a touch control while the player uses a mouse):
// every picture on it has its fade at nothing.
bool fadedOut(const SceneObject& o) {
  // Stays false when no graphic is enabled, so a Selectable without a picture is not taken for a
  // faded one and can still be picked.
  bool any = false;
  for (const Graphic* g : o.getComponents<Graphic>()) {
    if (!g->enabled()) continue;
    if (g->fadeAlpha() > 0.01f) return false;
    any = true;
  }
  return any;
}

const WidgetBox* boxOf(const std::vector<WidgetBox>& boxes, const SceneObject* o) {
  for (const WidgetBox& b : boxes)
    if (b.object == o) return &b;
  return nullptr;
}

}  // namespace

Selectable* UiPointer::pick(const std::vector<WidgetBox>& boxes, Vec2 point, bool* blocked) {
  if (blocked) *blocked = false;
  for (auto it = boxes.rbegin(); it != boxes.rend(); ++it) {
    const SceneObject& o = *it->object;
    if (it->floating || !contains(it->rect, point) || fadedOut(o)) continue;
    Selectable* own = nullptr;
    for (Selectable* s : o.getComponents<Selectable>())
      if (s->enabled()) {
        own = s;
        break;
      }
    if (own) {
      if (blocked) *blocked = true;
      return own;
    }
    if (!showsImage(o)) continue;
    if (blocked) *blocked = true;
    // The parents' own boxes are not tested: a picture that sticks out of its button still presses
    // it.
    for (const Transform* t = o.transform().parent(); t; t = t->parent())
      for (Selectable* s : t->sceneObject().getComponents<Selectable>())
        if (s->enabled()) return s;
    return nullptr;
  }
  return nullptr;
}

void UiPointer::press(const std::vector<WidgetBox>& boxes, Vec2 point) {
  Selectable* target = pick(boxes, point, &overUi_);
  pressed_ = Ref<Selectable>(target && target->usable() ? target : nullptr);
  drag(boxes, point);
}

void UiPointer::move(const std::vector<WidgetBox>& boxes, Vec2 point) { drag(boxes, point); }

void UiPointer::drag(const std::vector<WidgetBox>& boxes, Vec2 point) {
  Selectable* held = pressed_.get();
  if (!held || !held->usable()) return;
  const WidgetBox* box = boxOf(boxes, &held->sceneObject());
  if (!box || box->rect.width <= 0 || box->rect.height <= 0) return;
  const Rect& r = box->rect;
  if (auto* slider = dynamic_cast<Slider*>(held)) {
    const float t = std::clamp((point.x - r.x) / r.width, 0.0f, 1.0f);
    slider->setValue(slider->minValue + t * (slider->maxValue - slider->minValue));
  } else if (auto* bar = dynamic_cast<Scrollbar*>(held)) {
    // The handle's centre follows the pointer; a vertical bar counts from
    // the bottom, as its value does.
    const bool vertical = r.height > r.width;
    const float length = vertical ? r.height : r.width;
    const float handle = std::clamp(bar->size, 0.0f, 1.0f) * length;
    const float along = vertical ? (r.y + r.height - point.y) : (point.x - r.x);
    const float travel = length - handle;
    // For a horizontal bar 200 long with size 0.2, handle is 40 and travel 160, so a pointer 100
    // along gives (100 - 20) / 160 = 0.5. A handle as long as the bar leaves no travel, and the
    // value is 0 instead of a division by zero.
    bar->setValue(travel > 0 ? std::clamp((along - handle * 0.5f) / travel, 0.0f, 1.0f) : 0.0f);
  }
}

bool UiPointer::release(const std::vector<WidgetBox>& boxes, Vec2 point) {
  Selectable* held = pressed_.get();
  pressed_.reset();
  auto* button = dynamic_cast<Button*>(held);
  if (!button) return false;
  if (pick(boxes, point) != button) return false;  // slid off before letting go
  return EventSystem::tap(*button);  // the player's tap, which a recorder keeps
}

}  // namespace rw

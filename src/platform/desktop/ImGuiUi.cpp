#include "platform/desktop/ImGuiUi.h"

#include <imgui.h>

#include <algorithm>

#include "platform/core/World.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/UiPainter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace rw {
namespace {

Color times(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
Color faded(const Color& c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

// Colour multipliers of a button's states.
constexpr float kHover = 1.12f, kHeld = 0.75f;

// A button that cannot be used is drawn grey and faint, its label and
// everything on it too, so it never reads as one that can be tapped.
Color disabled(const Color& c) {
  const float grey = (0.3f * c.r + 0.59f * c.g + 0.11f * c.b) * 0.6f;
  return {grey, grey, grey, c.a * 0.55f};
}

// The button a widget belongs to: its own, or the nearest one it sits on.
const Button* owningButton(const SceneObject& o) {
  for (const Transform* t = &o.transform(); t; t = t->parent())
    if (const Button* b = t->sceneObject().getComponent<Button>(); b && b->enabled()) return b;
  return nullptr;
}

}  // namespace

ImGuiUi::ImGuiUi() = default;
ImGuiUi::~ImGuiUi() = default;  // detach() runs while the GL context lives

bool ImGuiUi::attach(DesktopWindow& window, const std::string& fontPath) {
  detach();
  if (!backend_.create(window, fontPath)) return false;
  window_ = &window;
  return true;
}

void ImGuiUi::detach() {
  backend_.destroy();
  window_ = nullptr;
  pending_.clear();
  pointer_.cancel();
}

void ImGuiUi::setPointerEnabled(bool on) {
  if (on == pointerEnabled_) return;
  pointerEnabled_ = on;
  if (!on) pointer_.cancel();
}

void ImGuiUi::handleEvent(const SDL_Event& e) {
  if (!window_) return;
  backend_.handleEvent(e);
  if (!pointerEnabled_) return;
  switch (e.type) {
    case SDL_MOUSEMOTION:
      pointerPosition_ = {float(e.motion.x), float(e.motion.y)};
      pending_.push_back({PointerEvent::Kind::Move, pointerPosition_});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.button != SDL_BUTTON_LEFT) break;
      pointerPosition_ = {float(e.button.x), float(e.button.y)};
      pending_.push_back({e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Press : PointerEvent::Kind::Release,
                          pointerPosition_});
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_LEAVE) pointerPosition_ = {-1, -1};
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) pointer_.cancel();
      break;
    default:
      break;
  }
}

void ImGuiUi::deliverPointer(World& world) {
  if (pending_.empty()) return;
  // The widgets as they stand now: a press lands on what is there.
  const Screen& screen = Screen::of(world);
  const std::vector<WidgetBox> boxes = UiLayout::build(world, screen.width, screen.height);
  const auto events = std::move(pending_);
  pending_.clear();
  for (const PointerEvent& e : events) {
    switch (e.kind) {
      case PointerEvent::Kind::Press: pointer_.press(boxes, e.point); break;
      case PointerEvent::Kind::Move: pointer_.move(boxes, e.point); break;
      case PointerEvent::Kind::Release:
        if (pointer_.release(boxes, e.point)) ++clicks_;
        break;
    }
  }
}

void ImGuiUi::draw(World& world) {
  if (!window_) return;
  backend_.newFrame(world.time().unscaledDeltaTime(), pointerEnabled_);
  const Screen& screen = Screen::of(world);
  canvas_.setScreenSize(screen.width, screen.height);
  // The overlay pass (the guns' crosshair, the screen markers) belongs to the
  // view, so the widgets go over it: a panel covers and a pause dims it as it
  // does the scene, and a marker never hides the words of a card.
  canvas_.paint();
  const std::vector<WidgetBox> boxes = UiLayout::build(world, screen.width, screen.height);
  canvas_.keepClearOf(boxes);
  drawWidgets(world, boxes);
}

void ImGuiUi::drawWidgets(World&, const std::vector<WidgetBox>& boxes) {
  widgetsDrawn_ = 0;
  UiPainter paint(ImGui::GetBackgroundDrawList(), backend_);
  Selectable* hovered = pointerEnabled_ ? UiPointer::pick(boxes, pointerPosition_) : nullptr;
  Selectable* held = pointer_.pressed();

  for (const WidgetBox& box : boxes) {
    SceneObject& o = *box.object;
    const Rect& r = box.rect;
    Button* button = o.getComponent<Button>();
    if (button && !button->enabled()) button = nullptr;
    const Button* owner = button ? button : owningButton(o);
    const bool off = owner && !owner->usable();
    const auto look = [off](const Color& c) { return off ? disabled(c) : c; };
    // The tint a button puts on its own image.
    float shade = 1;
    if (button && !off) {
      if (held == button)
        shade = kHeld;
      else if (hovered == button)
        shade = kHover;
    }
    bool drewFace = false;
    for (Graphic* g : o.getComponents<Graphic>()) {
      if (!g->enabled() || dynamic_cast<Text*>(g)) continue;
      const Color c = look(faded(times(g->color, shade), g->fadeAlpha()));
      if (auto* image = dynamic_cast<Image*>(g)) {
        paint.sprite(r, button ? std::string_view() : std::string_view(image->sprite), c, image->fillAmount(),
                     box.rotation, box.pivotPoint);
      } else if (auto* raw = dynamic_cast<RawImage*>(g)) {
        paint.sprite(r, raw->texture, c, 1, box.rotation, box.pivotPoint);
      }
      drewFace = true;
      ++widgetsDrawn_;
    }
    if (button && !drewFace) {
      paint.fillRect(r, look(times({0.22f, 0.24f, 0.28f, 0.92f}, shade)));
      paint.outlineRect(r, look({0.8f, 0.8f, 0.85f, 0.8f}));
      ++widgetsDrawn_;
    }
    if (button && hovered == button && !off) paint.outlineRect(r, {1, 1, 1, 0.55f}, 2);

    if (auto* slider = o.getComponent<Slider>(); slider && slider->enabled()) {
      // A slider the player cannot move is a gauge: drawn in full, without
      // the knob that would invite a drag.
      const float span = slider->maxValue - slider->minValue;
      const float t = span != 0 ? std::clamp((slider->value() - slider->minValue) / span, 0.0f, 1.0f) : 0.0f;
      const float trackH = std::max(4.0f, r.height * 0.3f);
      const Rect track{r.x, r.y + (r.height - trackH) * 0.5f, r.width, trackH};
      paint.fillRect(track, {0.15f, 0.15f, 0.18f, 0.9f});
      paint.fillRect({track.x, track.y, track.width * t, track.height}, {0.85f, 0.55f, 0.15f, 1});
      if (slider->usable()) {
        const float knob = std::max(r.height, 10.0f);
        paint.fillRect({r.x + r.width * t - knob * 0.25f, r.y + (r.height - knob) * 0.5f, knob * 0.5f, knob},
                       times({0.9f, 0.9f, 0.92f, 1}, held == slider ? kHeld : 1));
      }
      ++widgetsDrawn_;
    }
    if (auto* bar = o.getComponent<Scrollbar>(); bar && bar->enabled()) {
      const float a = bar->usable() ? 1.0f : 0.5f;
      paint.fillRect(r, {0.12f, 0.12f, 0.14f, 0.85f * a});
      const float size = std::clamp(bar->size, 0.05f, 1.0f), v = bar->value();
      Rect handle = r;
      if (r.height > r.width) {
        handle.height = r.height * size;
        handle.y = r.y + (r.height - handle.height) * (1 - v);
      } else {
        handle.width = r.width * size;
        handle.x = r.x + (r.width - handle.width) * v;
      }
      paint.fillRect(handle, faded(times({0.7f, 0.7f, 0.75f, 1}, held == bar ? kHeld : 1), a));
      ++widgetsDrawn_;
    }
    for (Text* text : o.getComponents<Text>()) {
      if (!text->enabled()) continue;
      paint.text(r, text->text, float(std::max(text->fontSize, 1)), look(faded(text->color, text->fadeAlpha())),
                 box.automatic ? TextAlign::UpperLeft : TextAlign::MiddleCenter);
      ++widgetsDrawn_;
    }
  }
}

void ImGuiUi::finishFrame(DebugInfo info, double now) {
  if (!window_ || !backend_.frameOpen()) return;
  info.widgets = widgetsDrawn_;
  debug_.draw(info);
  hint_.draw(now, float(window_->height()));
  backend_.render();
}

}  // namespace rw

/*
 * Registers interactive widgets and passes taps and value changes to their listeners, which run
 * inside the call that caused them.
 */
#include "platform/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/WidgetRegistry.h"

namespace rw {

void Selectable::awake() { WidgetRegistry::of(world()).add(sceneObject(), WidgetRegistry::kSelectable); }
void Selectable::onDestroy() {
  if (WidgetRegistry* widgets = WidgetRegistry::find(world()))
    widgets->remove(sceneObject(), WidgetRegistry::kSelectable);
}

bool Button::click() {
  if (!usable()) return false;
  EventSystem::of(world()).setSelected(&sceneObject());
  onClick.invoke();
  return true;
}

void Slider::setValue(float v) {
  // Sorting the two limits first keeps the clamp valid even when minValue is above maxValue.
  v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (wholeNumbers) v = std::round(v);
  // An unchanged value tells nobody, so a listener that sets the same value again does not
  // recurse.
  if (v == value_) return;
  value_ = v;
  onValueChanged.invoke(v);
}

void Scrollbar::setValue(float v) {
  v = std::clamp(v, 0.0f, 1.0f);
  if (v == value_) return;
  value_ = v;
  onValueChanged.invoke(v);
}

}  // namespace rw

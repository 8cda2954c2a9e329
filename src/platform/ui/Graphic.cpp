/*
 * Counts drawing widgets in the world's WidgetRegistry and works out a fade on demand from its
 * stored ends, start time and duration.
 */
#include "platform/ui/Graphic.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/ui/WidgetRegistry.h"

namespace rw {

void Graphic::awake() { WidgetRegistry::of(world()).add(sceneObject(), WidgetRegistry::kGraphic); }
void Graphic::onDestroy() {
  if (WidgetRegistry* widgets = WidgetRegistry::find(world())) widgets->remove(sceneObject(), WidgetRegistry::kGraphic);
}

double Graphic::clockNow() const {
  const Time& time = world().time();
  return fadeUnscaled_ ? time.realtimeSinceStartup() : time.time();
}

float Graphic::fadeAlpha() const {
  if (!fading_) return fadeTo_;
  const double t = (clockNow() - fadeStart_) / fadeDuration_;
  if (t >= 1) return fadeTo_;
  return fadeFrom_ + (fadeTo_ - fadeFrom_) * static_cast<float>(std::max(t, 0.0));
}

// The current alpha is read before the target is overwritten, so a new fade takes over without a
// jump: interrupted halfway from 1 to 0, it starts at 0.5. A duration of zero or less applies the
// target at once.
void Graphic::crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  const float now = fadeAlpha();
  fadeTo_ = alpha;
  fading_ = duration > 0;
  if (!fading_) return;
  fadeFrom_ = now;
  fadeDuration_ = duration;
  fadeUnscaled_ = ignoreTimeScale;
  fadeStart_ = clockNow();
}

}  // namespace rw

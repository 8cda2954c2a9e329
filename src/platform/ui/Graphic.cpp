#include "platform/ui/Graphic.h"

#include "platform/core/World.h"

namespace rw {

void Graphic::crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  if (duration <= 0) {
    fadeAlpha_ = alpha;
    fading_ = false;
    return;
  }
  fadeFrom_ = fadeAlpha_;
  fadeTo_ = alpha;
  fadeDuration_ = duration;
  fadeElapsed_ = 0;
  fadeUnscaled_ = ignoreTimeScale;
  fading_ = true;
}

void Graphic::update() {
  if (!fading_) return;
  fadeElapsed_ += fadeUnscaled_ ? world().time().unscaledDeltaTime() : world().time().deltaTime();
  const float t = fadeElapsed_ / fadeDuration_;
  if (t >= 1) {
    fadeAlpha_ = fadeTo_;
    fading_ = false;
  } else {
    fadeAlpha_ = fadeFrom_ + (fadeTo_ - fadeFrom_) * t;
  }
}

}  // namespace rw

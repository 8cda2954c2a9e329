#pragma once
// Easing curves for tweens: each maps the fraction of the tween's time that
// has passed (0 to 1) to the fraction of the way travelled (0 at 0, 1 at 1;
// Back and Elastic overshoot on the way).
namespace rw {

enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InBack, OutBack, InOutBack,
  OutBounce,
  OutElastic,
};

// t is clamped to [0, 1].
float evaluateEase(Ease ease, float t);

}  // namespace rw

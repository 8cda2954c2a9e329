#pragma once
// What an animator plays, and from which of its parameters: a standing
// clip and gaits blended by a speed parameter (each gait played at the rate
// that keeps its planted feet still), one-shot actions started by triggers
// and faded over a bone mask (an attack swing), a flinch on the bone that
// was hit started by a trigger, and a final clip a bool fades to (a death).
// Shared, read-only data: one per kind of character, not per character.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/Skeleton.h"

namespace rw {

struct Gait {
  ClipHandle clip;
  float groundSpeed = 0;  // body speed at playback rate 1 (see measureGaits)
  // Distance the body covers in one cycle of the clip.
  float cycleDistance() const { return clip ? groundSpeed * clip->duration() : 0.0f; }
};

struct AnimatorAction {
  std::string trigger;
  ClipHandle clip;
  std::vector<float> mask;  // weight per bone; empty: the whole body
  float fadeIn = 0.1f;      // seconds of clip time
  float fadeOut = 0.2f;
  // The marker an animator may time against the game (Animator::setActionTiming).
  std::string timedMarker;
};

struct AnimatorFlinch {
  std::string trigger;
  // Additive clips by the bone they answer for; a hit below a bone takes
  // that bone's clip, the nearest one up the chain. The first is the default.
  std::vector<std::pair<int, ClipHandle>> byBone;
};

struct AnimatorFinal {
  std::string boolParameter;
  ClipHandle clip;
  float fadeIn = 0.2f;  // seconds
};

class AnimatorController {
 public:
  SkeletonHandle skeleton;
  std::string speedParameter = "Speed";
  ClipHandle idle;
  std::vector<Gait> gaits;  // slowest first
  // Below this share of the slowest gait's speed the standing clip shows.
  float idleBlendShare = 0.35f;
  std::vector<AnimatorAction> actions;
  AnimatorFlinch flinch;
  AnimatorFinal final;

  // Measures each gait's ground speed from how the feet travel in it, and
  // orders the gaits slowest first.
  void measureGaits(const std::vector<int>& feet);
  // 1 for the given bones and everything below them, 0 elsewhere.
  std::vector<float> maskBelow(const std::vector<int>& roots) const;
  // The flinch answering for a hit on `bone` (-1: the default).
  const AnimationClip* flinchFor(int bone) const;
  int actionIndex(std::string_view trigger) const;
};

using ControllerHandle = std::shared_ptr<const AnimatorController>;

}  // namespace rw

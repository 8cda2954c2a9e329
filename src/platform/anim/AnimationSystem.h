#pragma once
// Plays every animator that has a controller, once a frame after LateUpdate
// (the game has set this frame's parameters by then), so the drawn pose and
// the hit zones on the limbs agree with what the game decided. Animators
// join while enabled; a paused game (time scale 0) holds every pose.
#include <vector>

#include "platform/anim/SkeletonPose.h"
#include "platform/core/FrameSystem.h"

namespace rw {

class Animator;
class World;

class AnimationSystem final : public FrameSystem {
 public:
  static AnimationSystem& of(World& world);

  void add(Animator& animator);
  void remove(Animator& animator);
  std::size_t playing() const { return animators_.size(); }
  // Plays every animator by `dt` seconds (the frame does this with its own delta).
  void playAll(float dt);

  void afterLateUpdate(World& world) override;

 private:
  std::vector<Animator*> animators_;
  SkeletonPose scratch_;
};

}  // namespace rw

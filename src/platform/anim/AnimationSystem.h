#pragma once
// Plays every animator that has a controller, once a frame after LateUpdate
// (the game has set this frame's parameters by then), so the drawn pose and
// the hit zones on the limbs agree with what the game decided. Animators
// join while enabled; a paused game (time scale 0) holds every pose.
//
// With a main camera, animators far from it or out of its view are played
// every few frames (AnimationView), each on a frame of its own so the work
// spreads evenly, and by the whole time since its last play; one that comes
// into view is played at once.
#include <cstdint>
#include <vector>

#include "platform/anim/SkeletonPose.h"
#include "platform/core/FrameSystem.h"

namespace rw {

class Animator;
class World;
struct AnimationView;

class AnimationSystem final : public FrameSystem {
 public:
  static AnimationSystem& of(World& world);

  void add(Animator& animator);
  void remove(Animator& animator);
  std::size_t playing() const { return animators_.size(); }
  // Plays every animator by `dt` seconds (the frame does this with its own
  // delta); with a view, those it shows small or not at all only on their turn.
  void playAll(float dt, const AnimationView* view = nullptr);
  // Animators played by the last playAll.
  std::size_t playedLastFrame() const { return played_; }

  void afterLateUpdate(World& world) override;

 private:
  std::vector<Animator*> animators_;
  SkeletonPose scratch_;
  std::uint32_t frame_ = 0;
  std::uint32_t joined_ = 0;  // animators added so far: each one's turn
  std::size_t played_ = 0;
};

}  // namespace rw

/*
 * Animators are kept in an unordered list and played from there, each by the time it is owed.
 * Skipped frames add to owed_, so an animator played every fourth frame moves on by all four
 * deltas at once. play() must not add or remove animators, since the list is being walked.
 */
#include "platform/anim/AnimationSystem.h"

#include "platform/anim/AnimationView.h"
#include "platform/anim/Animator.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace rw {

AnimationSystem& AnimationSystem::of(World& world) { return world.getOrProvide<AnimationSystem>(); }

void AnimationSystem::add(Animator& animator) {
  if (animator.systemSlot_ >= 0) return;
  animator.systemSlot_ = static_cast<int>(animators_.size());
  // The turn comes from a running count, not the slot, because remove() moves the last animator
  // into the freed slot.
  animator.turn_ = joined_++;
  animator.owed_ = 0;
  animator.seen_ = false;
  animators_.push_back(&animator);
}

void AnimationSystem::remove(Animator& animator) {
  const int slot = animator.systemSlot_;
  if (slot < 0 || static_cast<std::size_t>(slot) >= animators_.size() || animators_[static_cast<std::size_t>(slot)] != &animator) return;
  Animator* last = animators_.back();
  animators_[static_cast<std::size_t>(slot)] = last;
  last->systemSlot_ = slot;
  animators_.pop_back();
  animator.systemSlot_ = -1;
}

void AnimationSystem::playAll(float dt, const AnimationView* view) {
  ++frame_;
  played_ = 0;
  for (Animator* a : animators_) {
    a->owed_ += dt;
    if (view) {
      const Vec3 at = a->transform().position();
      const bool seen = view->sees(at);
      const int every = view->framesPerPlay(at, seen);
      const bool cameIntoView = seen && !a->seen_;
      a->seen_ = seen;
      // With every at 4, animators of turns 0 to 3 each play on a different frame.
      if (every > 1 && !cameIntoView && (frame_ + a->turn_) % static_cast<std::uint32_t>(every) != 0) continue;
    }
    a->play(a->owed_, scratch_);
    a->owed_ = 0;
    ++played_;
  }
}

void AnimationSystem::afterLateUpdate(World& world) {
  const std::optional<AnimationView> view = AnimationView::of(world);
  playAll(world.time().deltaTime(), view ? &*view : nullptr);
}

}  // namespace rw

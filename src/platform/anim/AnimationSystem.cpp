#include "platform/anim/AnimationSystem.h"

#include "platform/anim/Animator.h"
#include "platform/core/World.h"

namespace rw {

AnimationSystem& AnimationSystem::of(World& world) { return world.getOrProvide<AnimationSystem>(); }

void AnimationSystem::add(Animator& animator) {
  if (animator.systemSlot_ >= 0) return;
  animator.systemSlot_ = static_cast<int>(animators_.size());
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

void AnimationSystem::playAll(float dt) {
  for (Animator* a : animators_) a->play(dt, scratch_);
}

void AnimationSystem::afterLateUpdate(World& world) { playAll(world.time().deltaTime()); }

}  // namespace rw

/*
 * Named parameters set by the game are stored in maps and fed to the animation state from there.
 * bindParameters() looks up the entries the controller reads once and keeps pointers to them,
 * gatherInputs() copies their values through those pointers on each play, and play() runs the
 * state, converts the pose to the model frame and hands it to the renderer and the linked objects.
 * play() needs a controller with a skeleton, which onEnable() checks before joining the system.
 */
#include "platform/anim/Animator.h"

#include <algorithm>

#include "platform/anim/AnimationSystem.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"

namespace rw {


double Animator::triggerTime(std::string_view name) const {
  auto it = triggerTimes_.find(name);
  return it == triggerTimes_.end() ? 0.0 : it->second;
}

int Animator::triggerCount(std::string_view name) const {
  auto it = triggerCounts_.find(name);
  return it == triggerCounts_.end() ? 0 : it->second;
}

bool Animator::getBool(std::string_view name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

namespace {
// The entry for `name`, made on first use: a parameter set every frame
// builds no key string after its first time.
template <class V>
V& entry(std::map<std::string, V, std::less<>>& values, std::string_view name) {
  auto it = values.find(name);
  if (it == values.end()) it = values.emplace(std::string(name), V{}).first;
  return it->second;
}
}  // namespace

void Animator::setTrigger(std::string_view name) {
  ++entry(triggerCounts_, name);
  // The time is kept beside the count so that an action can start as far into its clip as the
  // trigger is old.
  entry(triggerTimes_, name) = world().time().time();
}

void Animator::setBool(std::string_view name, bool value) { entry(bools_, name) = value; }

void Animator::setFloat(std::string_view name, float value) { entry(floats_, name) = value; }

void Animator::setFloat(std::string_view name, float value, float dampTime, float deltaTime) {
  float& v = entry(floats_, name);
  // The spring's velocity is kept per name between calls; without it each call would start from a
  // standstill.
  float& vel = entry(velocities_, name);
  v = dampTime <= 0 ? value : math::smoothDamp(v, value, vel, dampTime, deltaTime);
}

float Animator::getFloat(std::string_view name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

// --- playing -------------------------------------------------------------------

int Animator::boneIndex(std::string_view name) const {
  return controller && controller->skeleton ? controller->skeleton->find(name) : -1;
}

bool Animator::link(Transform& part, std::string_view bone, const BoneTransform& offset) {
  const int b = boneIndex(bone);
  if (b < 0) return false;
  links.push_back({Ref<Transform>(part), b, offset});
  return true;
}

void Animator::setActionTiming(std::string_view trigger, float seconds) {
  // The bound timings are copies, so a changed value shows only after binding again.
  bound_.controller = nullptr;  // read again at the next play
  for (auto& [name, value] : timings_)
    if (name == trigger) {
      value = seconds;
      return;
    }
  timings_.emplace_back(std::string(trigger), seconds);
}

void Animator::noteHit(const Transform* part) {
  // Clearing first makes an unlinked or null part fall back to -1 instead of keeping the previous
  // hit's bone.
  hitBone_ = -1;
  for (const BoneLink& l : links)
    if (part && l.part.get() == part) hitBone_ = l.bone;
}

void Animator::onEnable() {
  if (!renderer) renderer = Ref<SkinnedMeshRenderer>(sceneObject().getComponent<SkinnedMeshRenderer>());
  if (controller && controller->skeleton) AnimationSystem::of(world()).add(*this);
}

void Animator::onDisable() {
  if (systemSlot_ >= 0) AnimationSystem::of(world()).remove(*this);
}

void Animator::bindParameters() {
  const AnimatorController& c = *controller;
  Bound& b = bound_;
  b.owner = this;
  b.controller = &c;
  // entry() creates a missing parameter with a zero value, so the pointer is valid before the game
  // first sets it. Nothing may erase entries from these maps while they are bound.
  b.speed = &entry(floats_, c.speedParameter);
  b.actionCounts.clear();
  b.actionTimes.clear();
  b.actionTimings.clear();
  for (const AnimatorAction& action : c.actions) {
    b.actionCounts.push_back(&entry(triggerCounts_, action.trigger));
    b.actionTimes.push_back(&entry(triggerTimes_, action.trigger));
    float timing = 0;
    for (const auto& [name, value] : timings_)
      if (name == action.trigger) timing = value;
    b.actionTimings.push_back(timing);
  }
  b.flinchCount = c.flinch.trigger.empty() ? nullptr : &entry(triggerCounts_, c.flinch.trigger);
  b.final = c.final.boolParameter.empty() ? nullptr : &entry(bools_, c.final.boolParameter);
}

void Animator::gatherInputs() {
  // The owner check catches a copied animator, whose pointers would still lead into the maps of
  // the one it was copied from.
  if (bound_.controller != controller.get() || bound_.owner != this) bindParameters();
  const Bound& b = bound_;
  const std::size_t actions = b.actionCounts.size();
  inputs_.speed = *b.speed;
  inputs_.actionTriggers.resize(actions);
  inputs_.actionAges.resize(actions);
  inputs_.actionTimings = b.actionTimings;
  const double now = world().time().time();
  for (std::size_t a = 0; a < actions; ++a) {
    inputs_.actionTriggers[a] = *b.actionCounts[a];
    // The subtraction is done in double and only the small age is narrowed, so precision holds up
    // late in a long game.
    inputs_.actionAges[a] = static_cast<float>(std::max(0.0, now - *b.actionTimes[a]));
  }
  inputs_.flinchTriggers = b.flinchCount ? *b.flinchCount : 0;
  inputs_.hitBone = hitBone_;
  inputs_.final = b.final && *b.final;
}

void Animator::play(float dt, SkeletonPose& scratch) {
  const AnimatorController& c = *controller;
  gatherInputs();
  // The animator's speed scales only this step; trigger ages come from the world clock unscaled.
  state_.advance(c, inputs_, dt * speed);
  state_.pose(c, pose_, scratch);
  pose_.toModel(*c.skeleton, model_);
  if (SkinnedMeshRenderer* r = renderer.get()) toMatrices(model_, r->bonePose);
  for (const BoneLink& l : links) {
    Transform* part = l.part.get();
    // A linked object may be gone by now, and a link may name a bone this skeleton lacks.
    if (!part || static_cast<std::size_t>(l.bone) >= model_.size()) continue;
    const BoneTransform& bone = model_[static_cast<std::size_t>(l.bone)];
    // The offset is given in the bone's frame, so it is turned before it is added: (0, 0.2, 0) on
    // a bone at (0, 1, 0) turned 90 degrees about x puts the part at (0, 1, 0.2).
    part->setLocalPose(bone.position + bone.rotation * l.offset.position, bone.rotation * l.offset.rotation);
  }
}

}  // namespace rw

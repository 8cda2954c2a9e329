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
  entry(triggerTimes_, name) = world().time().time();
}

void Animator::setBool(std::string_view name, bool value) { entry(bools_, name) = value; }

void Animator::setFloat(std::string_view name, float value) { entry(floats_, name) = value; }

void Animator::setFloat(std::string_view name, float value, float dampTime, float deltaTime) {
  float& v = entry(floats_, name);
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
  for (auto& [name, value] : timings_)
    if (name == trigger) {
      value = seconds;
      return;
    }
  timings_.emplace_back(std::string(trigger), seconds);
}

void Animator::noteHit(const Transform* part) {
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

void Animator::gatherInputs() {
  const AnimatorController& c = *controller;
  inputs_.speed = getFloat(c.speedParameter);
  inputs_.actionTriggers.resize(c.actions.size());
  inputs_.actionAges.resize(c.actions.size());
  inputs_.actionTimings.resize(c.actions.size());
  const double now = world().time().time();
  for (std::size_t a = 0; a < c.actions.size(); ++a) {
    inputs_.actionTriggers[a] = triggerCount(c.actions[a].trigger);
    inputs_.actionAges[a] = static_cast<float>(std::max(0.0, now - triggerTime(c.actions[a].trigger)));
    float timing = 0;
    for (const auto& [name, value] : timings_)
      if (name == c.actions[a].trigger) timing = value;
    inputs_.actionTimings[a] = timing;
  }
  inputs_.flinchTriggers = c.flinch.trigger.empty() ? 0 : triggerCount(c.flinch.trigger);
  inputs_.hitBone = hitBone_;
  inputs_.final = !c.final.boolParameter.empty() && getBool(c.final.boolParameter);
}

void Animator::play(float dt, SkeletonPose& scratch) {
  const AnimatorController& c = *controller;
  gatherInputs();
  state_.advance(c, inputs_, dt * speed);
  state_.pose(c, pose_, scratch);
  pose_.toModel(*c.skeleton, model_);
  if (SkinnedMeshRenderer* r = renderer.get()) toMatrices(model_, r->bonePose);
  for (const BoneLink& l : links) {
    Transform* part = l.part.get();
    if (!part || static_cast<std::size_t>(l.bone) >= model_.size()) continue;
    const BoneTransform& bone = model_[static_cast<std::size_t>(l.bone)];
    part->setLocalPose(bone.position + bone.rotation * l.offset.position, bone.rotation * l.offset.rotation);
  }
}

}  // namespace rw

#include "platform/anim/Animator.h"

#include "platform/core/Math.h"

namespace rw {

void Animator::setTrigger(std::string_view name) {
  triggers_[std::string(name)] = 1;
  ++triggerCounts_[std::string(name)];
}

void Animator::resetTrigger(std::string_view name) { triggers_.erase(std::string(name)); }

bool Animator::consumeTrigger(std::string_view name) {
  auto it = triggers_.find(name);
  if (it == triggers_.end()) return false;
  triggers_.erase(it);
  return true;
}

bool Animator::triggerSet(std::string_view name) const { return triggers_.count(name) != 0; }

int Animator::triggerCount(std::string_view name) const {
  auto it = triggerCounts_.find(name);
  return it == triggerCounts_.end() ? 0 : it->second;
}

bool Animator::getBool(std::string_view name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

void Animator::setFloat(std::string_view name, float value, float dampTime, float deltaTime) {
  const std::string key(name);
  float& v = floats_[key];
  float& vel = velocities_[key];
  v = dampTime <= 0 ? value : math::smoothDamp(v, value, vel, dampTime, deltaTime);
}

float Animator::getFloat(std::string_view name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

int Animator::getInteger(std::string_view name) const {
  auto it = ints_.find(name);
  return it == ints_.end() ? 0 : it->second;
}

}  // namespace rw

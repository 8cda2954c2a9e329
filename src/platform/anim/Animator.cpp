#include "platform/anim/Animator.h"

#include "platform/core/Math.h"

namespace rw {

void Animator::setTrigger(std::string_view name) { ++triggerCounts_[std::string(name)]; }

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

}  // namespace rw

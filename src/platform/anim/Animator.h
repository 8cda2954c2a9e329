#pragma once
// Animator parameters: triggers (counted each time they are set), bools and
// floats that can be damped towards a target. The animation itself is the backend's; the
// game only drives parameters, and tests read them.
#include <map>
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace rw {

class Animator final : public Component {
 public:
  void setTrigger(std::string_view name);
  int triggerCount(std::string_view name) const;

  void setBool(std::string_view name, bool value) { bools_[std::string(name)] = value; }
  bool getBool(std::string_view name) const;

  void setFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
  // Moves the float towards `value` with a critically damped spring.
  void setFloat(std::string_view name, float value, float dampTime, float deltaTime);
  float getFloat(std::string_view name) const;

  float speed = 1;

 private:
  std::map<std::string, int, std::less<>> triggerCounts_;
  std::map<std::string, bool, std::less<>> bools_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, float, std::less<>> velocities_;
};

}  // namespace rw

/*
 * Gathers what the registered sources and the direct setters hold into one state per frame, and
 * works out what went down or up since the last. sampleInput() builds the new state in next,
 * compares it with held_ and then puts it in its place, so the getters for axes, buttons and keys
 * answer the same until the next sample.
 */
#include "platform/input/TouchInput.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"

namespace rw {

TouchInput& TouchInput::of(World& world) {
  return world.getOrProvide<TouchInput>();
}

// Sources are kept as plain pointers and not owned, so each must be removed before it is
// destroyed. Adding one twice has no effect.
void TouchInput::addSource(InputSource* source) {
  if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void TouchInput::removeSource(InputSource* source) {
  sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
}

void TouchInput::setAxis(std::string_view name, float value) {
  if (value == 0)
    direct_.axes.erase(std::string(name));
  else
    direct_.axes[std::string(name)] = value;
}

void TouchInput::setButton(std::string_view name, bool held) {
  if (held)
    direct_.buttons.emplace(name);
  else
    direct_.buttons.erase(std::string(name));
}

void TouchInput::setKey(std::string_view name, bool held) {
  if (held)
    direct_.keys.emplace(name);
  else
    direct_.keys.erase(std::string(name));
}

void TouchInput::pressInput(InputDevice device, std::string name) { direct_.presses.emplace_back(device, std::move(name)); }

float TouchInput::getAxis(std::string_view name) const {
  auto it = held_.axes.find(name);
  return it == held_.axes.end() ? 0.0f : it->second;
}

namespace {
template <class Set>
void edges(const Set& before, const Set& now, Set& down, Set& up) {
  down.clear();
  up.clear();
  for (const auto& n : now)
    if (!before.count(n)) down.insert(n);
  for (const auto& n : before)
    if (!now.count(n)) up.insert(n);
}
}  // namespace

void TouchInput::sampleInput(World& world) {
  InputState next = direct_;
  direct_.presses.clear();  // a press is heard once
  // The last pointer position is carried over, so it does not jump to the origin in a frame where
  // no source reports one.
  next.pointer = held_.pointer;
  const double now = world.time().realtimeSinceStartup();
  for (InputSource* s : sources_) {
    InputState part;
    s->sample(part, now);
    for (const auto& [name, v] : part.axes) {
      float& a = next.axes[name];
      if (std::abs(v) > std::abs(a)) a = v;  // the strongest source wins
    }
    next.buttons.insert(part.buttons.begin(), part.buttons.end());
    next.keys.insert(part.keys.begin(), part.keys.end());
    if (part.pointerKnown) next.pointer = part.pointer;
    next.presses.insert(next.presses.end(), part.presses.begin(), part.presses.end());
  }
  // Edges need the old held_, so they come before the move below. Buttons are merged from all
  // sources, so one held by two goes up when the second lets go.
  edges(held_.buttons, next.buttons, buttonsDown_, buttonsUp_);
  edges(held_.keys, next.keys, keysDown_, keysUp_);
  held_ = std::move(next);
}

}  // namespace rw

#pragma once
// Interactive widgets: Button, Slider and Scrollbar.
#include <functional>
#include <vector>

#include "platform/core/Component.h"

namespace rw {

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;
  void addListener(Listener l) { listeners_.push_back(std::move(l)); }
  void removeAllListeners() { listeners_.clear(); }
  void invoke(Args... args) const {
    const auto copy = listeners_;  // a listener may add or remove others
    for (const auto& l : copy) l(args...);
  }
  std::size_t listenerCount() const { return listeners_.size(); }

 private:
  std::vector<Listener> listeners_;
};

class Selectable : public Component {
 public:
  bool interactable = true;
  // Can the player use it now: interactable, enabled, on an active object.
  bool usable() const { return interactable && isActiveAndEnabled(); }

  void awake() override;
  void onDestroy() override;
};

class Button final : public Selectable {
 public:
  UiEvent<> onClick;
  // A tap: the event system selects the button, then its listeners run.
  // Returns false (and does nothing) when the button cannot be used.
  bool click();
};

class Slider final : public Selectable {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  UiEvent<float> onValueChanged;
  float value() const { return value_; }
  void setValue(float v);

 private:
  float value_ = 0;
};

class Scrollbar final : public Selectable {
 public:
  float size = 0.2f;
  UiEvent<float> onValueChanged;
  float value() const { return value_; }
  void setValue(float v);

 private:
  float value_ = 0;
};

}  // namespace rw

#pragma once
// Records which of a scene's buttons the player presses: every press of a
// listed button sends one analytics event named after the pressed button.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class Button;

class AnalyticsManager final : public Component {
 public:
  // Editor value: the buttons whose presses are recorded. A button listed
  // twice records two events per press.
  std::vector<Ref<Button>> Buttons;

  void awake() override;
  // The event is named after the button whose press it records. The
  // button's own listeners may move the selection first (a purchase that
  // presses the mission button for the player), so the selection is not
  // asked.
  void AnalyticsEvent(const Button& pressed);
};

}  // namespace rw

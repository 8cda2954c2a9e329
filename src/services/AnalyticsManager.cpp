/*
 * Hooks a click listener onto each listed button on waking; a press then goes through
 * AnalyticsEvent to the analytics service.
 */
#include "services/AnalyticsManager.h"

#include "platform/core/World.h"
#include "platform/sdk/AnalyticsService.h"
#include "platform/ui/Selectable.h"

namespace rw {

void AnalyticsManager::awake() {
  Ref<AnalyticsManager> self(this);
  for (const Ref<Button>& button : Buttons)
    if (Button* b = button.get())
      b->onClick.addListener([self, button] {
        // Both references are looked up at the press, and one that comes back null means no event
        // is sent.
        AnalyticsManager* manager = self.get();
        const Button* pressed = button.get();
        if (manager && pressed) manager->AnalyticsEvent(*pressed);
      });
}

void AnalyticsManager::AnalyticsEvent(const Button& pressed) {
  AnalyticsService::of(world()).customEvent(pressed.name());  // the result is not needed
}

}  // namespace rw

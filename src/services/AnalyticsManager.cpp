#include "services/AnalyticsManager.h"

#include "platform/core/World.h"
#include "platform/sdk/AnalyticsService.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"

namespace rw {

void AnalyticsManager::awake() {
  Ref<AnalyticsManager> self(this);
  for (const Ref<Button>& button : Buttons)
    if (Button* b = button.get())
      b->onClick.addListener([self] {
        if (AnalyticsManager* manager = self.get()) manager->AnalyticsEvent();
      });
}

void AnalyticsManager::AnalyticsEvent() {
  SceneObject* pressed = EventSystem::of(world()).selected();
  if (!pressed) return;
  AnalyticsService::of(world()).customEvent(pressed->name());  // the result is not needed
}

}  // namespace rw

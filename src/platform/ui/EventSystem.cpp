#include "platform/ui/EventSystem.h"

#include "platform/core/World.h"
#include "platform/ui/DisplaySettings.h"
#include "platform/ui/Selectable.h"

namespace rw {

EventSystem& EventSystem::of(World& world) {
  return world.getOrProvide<EventSystem>();
}

Screen& Screen::of(World& world) {
  return world.getOrProvide<Screen>();
}

DisplaySettings& DisplaySettings::of(World& world) { return world.getOrProvide<DisplaySettings>(); }

Button* EventSystem::findButton(World& world, std::string_view objectName) {
  // Several objects may share a name (a grid of "Level" buttons): take the
  // first usable one.
  for (Button* b : world.findAll<Button>())
    if (b->name() == objectName && b->usable()) return b;
  return nullptr;
}

bool EventSystem::click(World& world, std::string_view objectName) {
  Button* b = findButton(world, objectName);
  return b && b->click();
}

bool EventSystem::tap(World& world, std::string_view objectName) {
  Button* b = findButton(world, objectName);
  return b && tap(*b);
}

bool EventSystem::tap(Button& button) {
  // Heard before the click runs: what the click starts comes after it.
  const std::string name = button.name();
  EventSystem& events = of(button.world());
  if (!button.usable()) return false;
  if (events.onTap) events.onTap(name);
  return button.click();
}

}  // namespace rw

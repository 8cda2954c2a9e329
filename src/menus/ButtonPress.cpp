/*
 * Selects the button, then invokes its click listeners; the selection is not undone here
 * afterwards.
 */
#include "menus/ButtonPress.h"

#include "platform/core/World.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"

namespace rw {

void runClickAction(Button& button) {
  EventSystem::of(button.world()).setSelected(&button.sceneObject());
  button.onClick.invoke();
}

}  // namespace rw

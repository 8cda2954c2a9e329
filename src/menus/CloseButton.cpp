/*
 * Hides the control on enable, then has Activate show it after the delay.
 */
#include "menus/CloseButton.h"

#include "platform/core/SceneObject.h"

namespace rw {

const MessageTable* CloseButton::messages() const {
  // The key must match the name passed to invoke in onEnable.
  static const MessageTable table{{"Activate", bindMessage(&CloseButton::Activate)}};
  return &table;
}

void CloseButton::onEnable() {
  if (Ref) Ref->setActive(false);
  invoke("Activate", kDelaySeconds);
}

void CloseButton::Activate() {
  if (Ref) Ref->setActive(true);
}

}  // namespace rw

/*
 * Enabling this component enables its own movers and disables the others; disabling it does the
 * reverse, skipping empty references.
 */
#include "player/ControlSetMovers.h"

namespace rw {

void ControlSetMovers::hand(bool toOwn) {
  for (const Ref<Component>& c : own)
    if (c) c->setEnabled(toOwn);
  for (const Ref<Component>& c : others)
    if (c) c->setEnabled(!toOwn);
}

void ControlSetMovers::onEnable() { hand(true); }
void ControlSetMovers::onDisable() { hand(false); }

}  // namespace rw

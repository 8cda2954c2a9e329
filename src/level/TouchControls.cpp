#include "level/TouchControls.h"

#include "platform/core/World.h"
#include "platform/input/ControlSettings.h"
#include "platform/input/TouchInput.h"
#include "platform/ui/Graphic.h"

namespace rw {

void TouchControls::start() {
  for (const Ref<SceneObject>& control : Controls)
    if (SceneObject* c = control.get())
      for (Graphic* g : c->getComponentsInChildren<Graphic>(true)) graphics_.emplace_back(*g);
  fadeTo(wanted(), 0);  // the level opens with them as they should be
}

void TouchControls::update() {
  if (wanted() != shown_) fadeTo(!shown_, kFadeSeconds);
}

bool TouchControls::wanted() const {
  return TouchInput::of(world()).lastDevice() == InputDevice::Touch || ControlSettings::of(world()).touchControlsAlways;
}

void TouchControls::fadeTo(bool on, float seconds) {
  shown_ = on;
  // In real time: a paused level still follows the player's hands.
  for (const Ref<Graphic>& g : graphics_)
    if (Graphic* graphic = g.get()) graphic->crossFadeAlpha(on ? 1.0f : 0.0f, seconds, true);
}

}  // namespace rw

/*
 * Each frame looks up the action's words for the last used device; empty words hide the key cap,
 * others show and fill it.
 */
#include "level/DeviceCue.h"

#include "platform/core/World.h"
#include "platform/input/ControlSettings.h"
#include "platform/input/TouchInput.h"
#include "platform/ui/Graphic.h"

namespace rw {

void DeviceCue::update() {
  const InputDevice device = TouchInput::of(world()).lastDevice();
  const std::string words = ControlSettings::of(world()).cue(Action, device);
  if (SceneObject* key = Key.get()) key->setActive(!words.empty());
  if (Text* t = KeyText.get()) t->text = words;
}

}  // namespace rw

#include "level/BackKeyPause.h"

#include "platform/core/World.h"
#include "platform/input/TouchInput.h"
#include "platform/ui/EventSystem.h"

namespace rw {

void BackKeyPause::update() {
  if (world().time().timeScale() > 0 && TouchInput::of(world()).backPressed()) EventSystem::click(world(), "pause");
}

}  // namespace rw

/*
 * The back key and the application's pause both lead to one guarded click on "pause".
 */
#include "level/BackKeyPause.h"

#include "platform/core/World.h"
#include "platform/input/TouchInput.h"
#include "platform/ui/EventSystem.h"

namespace rw {

void BackKeyPause::update() {
  if (TouchInput::of(world()).backPressed()) pauseIfRunning();
}

void BackKeyPause::onApplicationPause(bool paused) {
  if (paused) pauseIfRunning();
}

void BackKeyPause::pauseIfRunning() {
  // Scale 0 means time is already stopped, so nothing is clicked.
  if (world().time().timeScale() > 0) EventSystem::click(world(), "pause");
}

}  // namespace rw

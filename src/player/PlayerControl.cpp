/*
 * Chooses which of two control sets, each with its own interface, is shown, based on the weapon
 * family in the progress store. The choice is made once in start, which also publishes this
 * component for the static accessors.
 */
#include "player/PlayerControl.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/store/ProgressStore.h"

namespace rw {

namespace {
// What the class shares, kept by each World for itself.
struct PlayerControlShared {
  Ref<PlayerControl> live;
  bool isController = false;
};

// The static accessors take no world, so they use the current one; without a world or shared state
// they answer null or false.
const PlayerControlShared* currentShared() {
  const World* w = World::current();
  return w ? w->tryGet<PlayerControlShared>() : nullptr;
}
}  // namespace

PlayerControl* PlayerControl::playerController() {
  const PlayerControlShared* shared = currentShared();
  return shared ? shared->live.get() : nullptr;
}

bool PlayerControl::isController() {
  const PlayerControlShared* shared = currentShared();
  return shared && shared->isController;
}

void PlayerControl::Controller1() {
  // HarrowControl refers to a component, so its object is fetched only after the reference is
  // checked.
  showObject(HarrowControl ? &HarrowControl->sceneObject() : nullptr, true);
  showObject(KestrelControl.get(), false);
  showObject(HarrowControlUI.get(), true);
  showObject(KestrelControlUI.get(), false);
}

void PlayerControl::Controller2() {
  showObject(KestrelControl.get(), true);
  showObject(HarrowControl ? &HarrowControl->sceneObject() : nullptr, false);
  showObject(KestrelControlUI.get(), true);
  showObject(HarrowControlUI.get(), false);
}

void PlayerControl::ActiveControl() { startRoutine(activeControlSteps()); }

void PlayerControl::start() {
  // The last component to start in a world becomes the live one. A family other than the two below
  // leaves both sets as they are.
  world().getOrProvide<PlayerControlShared>().live = Ref<PlayerControl>(this);
  // The family names are matched exactly, letter case included.
  const std::string family = world().get<ProgressStore>().getString("Weapons");
  if (family == "Assault") {
    Controller1();
    Log::info("AssualtWeapon");
  } else if (family == "Exective") {
    ActiveControl();
    Log::info("ExectiveWeapon");
  }
}

// Runs as a routine so that the first set stays on for 0.1 seconds before the switch.
Routine PlayerControl::activeControlSteps() {
  co_await waitSeconds(0);
  // The framework set runs for a moment before the game's own replaces it.
  Controller1();
  co_await waitSeconds(0.1);
  Controller2();
}

}  // namespace rw

/*
 * Switches the scene entries by one stored key: awake applies a saved choice at once, while
 * SelectPlayer makes the same switch after two seconds but stores the choice without waiting for
 * it.
 */
#include "player/PlayerSelect.h"

#include "platform/core/World.h"
#include "platform/store/ProgressStore.h"

namespace rw {

namespace {
constexpr const char* kKey = "SelectPlayer";
constexpr const char* kChosen = "Select";
}  // namespace

void PlayerSelect::show(std::size_t index, bool on) {
  // A scene with fewer entries simply has less to switch.
  if (index < Refernce.size())
    if (SceneObject* o = Refernce[index].get()) o->setActive(on);
}

void PlayerSelect::awake() {
  ProgressStore& store = world().get<ProgressStore>();
  if (!store.hasKey(kKey)) {
    show(0, true);
    show(1, false);
    show(2, false);
  }
  // A key stored with some other value matches neither test, and the entries stay as the scene has
  // them.
  if (store.getString(kKey) == kChosen) {
    show(0, false);
    show(1, true);
    show(2, true);
  }
}

void PlayerSelect::SelectPlayer() {
  LoadingScreen();
  ProgressStore& store = world().get<ProgressStore>();
  if (!store.hasKey(kKey)) store.setString(kKey, kChosen);
}

void PlayerSelect::LoadingScreen() { startRoutine(loadingScreenSteps()); }

Routine PlayerSelect::loadingScreenSteps() {
  co_await waitSeconds(2);
  show(0, false);
  show(1, true);
  show(2, true);
}

}  // namespace rw

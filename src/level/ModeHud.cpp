#include "level/ModeHud.h"

#include "level/GameMode.h"
#include "platform/core/SceneObject.h"

namespace rw {

void ModeHud::start() {
  const GameMode mode = storedMode(world());
  if (mode == GameMode::None) return;  // the bare arena: as the scene has it
  for (const Ref<SceneObject>& o : MissionOnly)
    if (o) o->setActive(mode == GameMode::Mission);
  for (const Ref<SceneObject>& o : SurvivalOnly)
    if (o) o->setActive(mode == GameMode::Survival);
}

}  // namespace rw

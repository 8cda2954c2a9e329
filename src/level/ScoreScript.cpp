#include "level/ScoreScript.h"

#include <string>

#include "level/LevelRun.h"
#include "platform/core/World.h"
#include "platform/store/ProgressStore.h"
#include "platform/ui/Graphic.h"

namespace rw {

int ScoreScript::coins() { return LevelRun::ofCurrent().coins(); }

void ScoreScript::start() {
  text = Ref<Text>(sceneObject().getComponent<Text>());
  LevelRun::of(world()).startCount();
}

void ScoreScript::update() {
  const int count = LevelRun::of(world()).coins();
  if (text) text->text = std::to_string(count);
  // The store skips a set that changes nothing, so this costs nothing while
  // the count holds still.
  world().get<ProgressStore>().setInt("Coins", count);
}

}  // namespace rw

#include "content/menus/MenuScenes.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"

namespace rw::content {
namespace {

// The level scene under a second name: built by whatever is registered as
// the level scene when it loads, so the order of registration does not matter.
void buildLevelScene(World& world) {
  const SceneEntry* level = world.scenes().byName(scene::kLevelName);
  if (!level) {
    Log::error(std::string("The build table has no scene ") + scene::kLevelName);
    return;
  }
  level->build(world);
}

}  // namespace

void registerMenuScenes(SceneManager& scenes) {
  scenes.add(scene::kMainMenu, scene::kMainMenuName, buildMainMenu);
  scenes.add(scene::kLevelTwo, scene::kLevelTwoName, buildLevelScene);
  scenes.add(scene::kLevelsThreeToFive, scene::kLevelsThreeToFiveName, buildLevelScene);
  scenes.add(scene::kSplash, scene::kSplashName, buildSplash);
  scenes.add(scene::kLoading, scene::kLoadingName, buildLoading);
  scenes.add(scene::kTrainerMenu, scene::kTrainerMenuName, buildTrainerMenu);
}

}  // namespace rw::content

// The splash scene: the game's first screen, a title and the progress bar
// that SplashScene fills before it opens the main menu.
#include "content/MenuBuilder.h"
#include "content/menus/MenuScenes.h"
#include "menus/Scaler.h"
#include "menus/SplashScene.h"
#include "platform/core/World.h"
#include "platform/ui/Graphic.h"

namespace rw::content {

void buildSplash(World& world) {
  MenuBuilder ui(world);
  SceneObject& canvas = world.createObject("SplashCanvas");
  canvas.addComponent<Scaler>();
  Transform* root = &canvas.transform();
  ui.panel("SplashBackground", root, true, {1280, 720}, {0.02f, 0.02f, 0.03f, 1});
  ui.text("Title", root, "ROTWAVE", {0, 80}, 72);
  ui.image("ProgressBarFrame", root, "bar_frame", {0, -200}, {620, 28}, {0.2f, 0.2f, 0.2f, 1});
  ui.image("ProgressBar", root, "bar_fill", {0, -200}, {600, 20}, {0.55f, 0.1f, 0.1f, 1}).setFillAmount(0);

  world.createObject("SplashController").addComponent<SplashScene>();
}

}  // namespace rw::content

// The loading screen: a line of text while Loading waits to open the level.
#include "content/MenuBuilder.h"
#include "content/menus/MenuScenes.h"
#include "menus/Loading.h"
#include "menus/Scaler.h"
#include "platform/core/World.h"

namespace rw::content {

void buildLoading(World& world) {
  MenuBuilder ui(world);
  SceneObject& canvas = world.createObject("LoadingCanvas");
  canvas.addComponent<Scaler>();
  Transform* root = &canvas.transform();
  ui.panel("LoadingBackground", root, true, {1280, 720}, {0.02f, 0.02f, 0.03f, 1});
  ui.text("LoadingText", root, "Loading...", {0, 0}, 40);
  ui.text("LoadingTip", root, "Aim for the head: it saves ammunition.", {0, -120}, 22);

  world.createObject("LoadingController").addComponent<Loading>();
}

}  // namespace rw::content

#include "app/HeadlessRun.h"

#include <iostream>
#include <memory>

#include "app/GameSession.h"
#include "app/Script.h"
#include "content/levels/ZombieKills.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/TouchInput.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RecordingCanvas.h"

namespace rw {

int runHeadless(const Options& options) {
  ScriptParse script;
  if (!options.scriptPath.empty()) {
    script = loadScript(options.scriptPath);
    if (!script.error.empty()) {
      std::cerr << "rotwave: " << script.error << "\n";
      return 2;
    }
  }
  GameSession session(options);
  World& world = session.world();
  RecordingCanvas canvas;
  world.setOverlay(&canvas);
  ScriptPlayer player(std::move(script.events), content::killZombies);
  TouchInput::of(world).addSource(&player);
  if (!session.loadStartScene(options.scene)) return 2;

  // Without a limit a headless run stops after a minute; --seconds 0 runs
  // until the game or the script quits.
  const double seconds = options.seconds.value_or(options.frames ? 0.0 : 60.0);
  long frame = 0;
  while (true) {
    if (options.frames && frame >= *options.frames) break;
    if (!options.frames && seconds > 0 && world.time().realtimeSinceStartup() >= seconds - 1e-9) break;
    player.dispatch(world, world.time().realtimeSinceStartup());
    if (world.quitRequested()) break;
    world.step(options.dt);
    ++frame;
    if (world.quitRequested()) break;
  }
  TouchInput::of(world).removeSource(&player);
  std::cerr << "rotwave: headless run ended after " << frame << " frames (" << world.time().realtimeSinceStartup()
            << " s) in scene " << world.scenes().activeSceneName() << "\n";
  return 0;
}

}  // namespace rw

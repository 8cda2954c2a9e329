#include "app/HeadlessRun.h"

#include <iostream>
#include <memory>

#include "app/Autoplay.h"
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
  if (!session.ready()) return 1;
  World& world = session.world();
  RecordingCanvas canvas;
  world.setOverlay(&canvas);
  ScriptPlayer player(std::move(script.events), content::killZombies);
  TouchInput::of(world).addSource(&player);
  std::unique_ptr<Autoplay> bot;
  if (options.autoplay) {
    bot = std::make_unique<Autoplay>(world, options.seed);
    TouchInput::of(world).addSource(bot.get());
  }
  // The bot plays the level the store names: the level scene unless another is asked for.
  const std::string scene = options.autoplay && options.scene.empty() ? "GameScene" : options.scene;
  if (!session.loadStartScene(scene)) return 2;

  // Without a limit a headless run stops after a minute (the bot plays until
  // its level is over); --seconds 0 runs until the game or the script quits.
  const double seconds = options.seconds.value_or(options.frames || options.autoplay ? 0.0 : 60.0);
  long frame = 0;
  while (true) {
    if (options.frames && frame >= *options.frames) break;
    if (!options.frames && seconds > 0 && world.time().realtimeSinceStartup() >= seconds - 1e-9) break;
    player.dispatch(world, world.time().realtimeSinceStartup());
    if (bot) {
      bot->dispatch();
      if (bot->done()) break;
    }
    if (world.quitRequested()) break;
    world.step(options.dt);
    ++frame;
    if (world.quitRequested()) break;
  }
  TouchInput::of(world).removeSource(&player);
  if (bot) {
    TouchInput::of(world).removeSource(bot.get());
    std::cout << bot->summary().line() << std::endl;
  }
  std::cerr << "rotwave: headless run ended after " << frame << " frames (" << world.time().realtimeSinceStartup()
            << " s) in scene " << world.scenes().activeSceneName() << "\n";
  return 0;
}

}  // namespace rw

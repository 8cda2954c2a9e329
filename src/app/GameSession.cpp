#include "app/GameSession.h"

#include <cstdint>
#include <iostream>
#include <limits>

#include "app/Replay.h"
#include "app/SessionFiles.h"
#include "content/BuildTable.h"
#include "content/art/ArtLibrary.h"
#include "content/sound/SoundLibrary.h"
#include "menus/PlayerOptions.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/NumberText.h"
#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/DeviceClock.h"
#include "platform/sdk/DeviceServices.h"
#include "platform/sdk/LocalGameServices.h"
#include "platform/sdk/GameSettings.h"
#include "platform/sdk/NetworkReachability.h"
#include "platform/store/ProgressStore.h"

namespace rw {

GameSession::GameSession(const Options& options) {
  // The art is made on a thread of its own while the splash shows; a
  // window's sounds on a helper thread ahead of the player (a headless run
  // makes only the sounds it plays, when it first plays them).
  content::art::ArtLibrary::prepareInBackground();
  if (!options.headless) content::sound::SoundLibrary::prepareInBackground();
  const SessionFiles files = SessionFiles::of(options);
  store_ = ProgressStore::openFile(files.store);
  world_ = std::make_unique<World>(options.seed);
  world_->provide<ProgressStore>(*store_);
  if (store_->lockHolder() != 0) return;  // not to be played: see ready()
  NetworkReachability::of(*world_).setReachable(!options.offline);
  // The device's dates follow the run's own clock from now, so a replay of
  // this run sees the same days.
  DeviceClock::of(*world_).runWith(DeviceClock().nowMilliseconds(), world_->time());
  provideDeviceServices(*world_, files.services);
  // The player's options from the settings file: controls and bindings,
  // volumes (the sound switch is the store's "audio"), the view, the HUD.
  applyOptions(*world_);
  content::registerBuildTable(world_->scenes());
}

GameSession::GameSession(const Options& options, const Replay& replay) {
  if (!options.headless) content::sound::SoundLibrary::prepareInBackground();
  store_ = options.storePath.empty() ? ProgressStore::inMemory() : ProgressStore::openFile(options.storePath);
  if (store_->entries().empty()) {
    for (const ProgressStore::Entry& e : replay.store) {
      if (e.kind == ProgressStore::Kind::Int)
        store_->setInt(e.key, e.intValue);
      else
        store_->setString(e.key, e.stringValue);
    }
  }
  world_ = std::make_unique<World>(replay.seed);
  world_->provide<ProgressStore>(*store_);
  if (store_->lockHolder() != 0) return;
  NetworkReachability::of(*world_).setReachable(!replay.offline);
  DeviceClock::of(*world_).runWith(replay.clockStartMs, world_->time());
  GameSettings settings;
  for (const auto& [name, value] : replay.settings) settings.set(name, value);
  provideDeviceServicesInMemory(*world_, std::move(settings));
  world_->get<LocalGameServices>().restoreSignedIn(replay.signedIn);
  applyOptions(*world_);
  content::registerBuildTable(world_->scenes());
}

bool GameSession::ready() const {
  // Two copies on one store would each overwrite the other's progress.
  if (store_->lockHolder() == 0) return true;
  // The log has said which process holds it.
  std::cerr << "rotwave: close the other copy first, or play this one on its own store with --store PATH\n";
  return false;
}

GameSession::~GameSession() {
  world_.reset();  // objects and services go before the store they write to
}

bool GameSession::loadStartScene(const std::string& scene) {
  SceneManager& scenes = world_->scenes();
  std::string name = scene;
  if (name.empty()) name = scenes.byName("Splash") ? "Splash" : "MainMenu";
  // A build index is digits; one past the int range is no scene (it must
  // not wrap round onto one that exists).
  std::int64_t index = 0;
  const bool numeric = parseWholeNumber(name, index);
  const bool inRange = index >= 0 && index <= std::numeric_limits<int>::max();
  if (numeric ? !inRange || scenes.byIndex(static_cast<int>(index)) == nullptr : scenes.byName(name) == nullptr) {
    std::cerr << "rotwave: no scene " << name << " in the build table; scenes are:\n";
    for (const auto& e : scenes.entries()) std::cerr << "  " << e.buildIndex << "  " << e.name << "\n";
    return false;
  }
  return numeric ? scenes.loadNow(static_cast<int>(index)) : scenes.loadNow(name);
}

}  // namespace rw

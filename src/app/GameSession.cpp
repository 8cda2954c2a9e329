#include "app/GameSession.h"

#include <cstdlib>
#include <iostream>

#include "app/SessionFiles.h"
#include "content/BuildTable.h"
#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/NetworkReachability.h"
#include "platform/store/ProgressStore.h"

namespace rw {

GameSession::GameSession(const Options& options) {
  const SessionFiles files = SessionFiles::of(options);
  store_ = ProgressStore::openFile(files.store);
  world_ = std::make_unique<World>(options.seed);
  world_->provide<ProgressStore>(*store_);
  NetworkReachability::of(*world_).setReachable(!options.offline);
  provideDeviceServices(*world_, files.services);
  content::registerBuildTable(world_->scenes());
}

GameSession::~GameSession() {
  world_.reset();  // objects and services go before the store they write to
}

bool GameSession::loadStartScene(const std::string& scene) {
  SceneManager& scenes = world_->scenes();
  std::string name = scene;
  if (name.empty()) name = scenes.byName("Splash") ? "Splash" : "MainMenu";
  char* end = nullptr;
  const long index = std::strtol(name.c_str(), &end, 10);
  const bool numeric = !name.empty() && end && *end == 0;
  if (numeric ? scenes.byIndex(static_cast<int>(index)) == nullptr : scenes.byName(name) == nullptr) {
    std::cerr << "rotwave: no scene " << name << " in the build table; scenes are:\n";
    for (const auto& e : scenes.entries()) std::cerr << "  " << e.buildIndex << "  " << e.name << "\n";
    return false;
  }
  return numeric ? scenes.loadNow(static_cast<int>(index)) : scenes.loadNow(name);
}

}  // namespace rw

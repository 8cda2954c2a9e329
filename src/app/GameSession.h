#pragma once
// Everything one run of the game owns: the progress store, the World with its
// services and the build table. The desktop and the headless loops share it.
#include <memory>
#include <string>

#include "app/CommandLine.h"

namespace rw {

class World;
class ProgressStore;
struct Replay;

class GameSession {
 public:
  explicit GameSession(const Options& options);
  // A session that plays `replay` again: its seed, network, clock, settings
  // and game-services sign-in, no files but the progress store, which is
  // `options.storePath` (filled with the replay's start when it is empty;
  // the caller has checked that it holds that start otherwise) or, without
  // one, a store in memory made from the replay.
  GameSession(const Options& options, const Replay& replay);
  ~GameSession();

  // False, with the reason on stderr, when the game must not run: another
  // copy of it is playing on the same progress store.
  bool ready() const;
  World& world() { return *world_; }
  ProgressStore& store() { return *store_; }
  // Loads the scene the options name (the splash by default); false with a
  // message on stderr when there is no such scene.
  bool loadStartScene(const std::string& scene);

 private:
  std::unique_ptr<ProgressStore> store_;
  std::unique_ptr<World> world_;
};

}  // namespace rw

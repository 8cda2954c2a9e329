#pragma once
// The game-services client: sign-in, achievement progress and score reports.
// Answers come back through callbacks some frames after the request.
#include <cstdint>
#include <functional>
#include <string>

namespace rw {

class World;

class GameServices {
 public:
  // The World's game services (a local one is provided on first use).
  static GameServices& of(World& world);
  virtual ~GameServices() = default;

  virtual bool isSignedIn() const = 0;
  // Progress in percent. `done` receives whether the report was accepted.
  virtual void reportProgress(const std::string& achievementId, double percent,
                              std::function<void(bool)> done) = 0;
};

}  // namespace rw

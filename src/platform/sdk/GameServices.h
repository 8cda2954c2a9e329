#pragma once
// The game-services client: sign-in of the player's profile, the profile's
// name and image, achievement progress and score reports, and the service's
// own achievement and leaderboard screens. Answers come back through
// callbacks on the main thread, some frames after the request.
#include <cstdint>
#include <functional>
#include <string>

namespace rw {

class World;

class GameServices {
 public:
  using Answer = std::function<void(bool success)>;

  // The World's game services (a local one kept in memory is provided on
  // first use; the app provides one kept in its own file).
  static GameServices& of(World& world);
  virtual ~GameServices() = default;

  virtual bool isSignedIn() const = 0;
  // Signs the local user in; `done` receives whether it worked.
  virtual void authenticate(Answer done) = 0;
  virtual void signOut() = 0;
  virtual std::string playerName() const = 0;
  // Whether the signed-in user's profile image has arrived.
  virtual bool profileImageAvailable() const = 0;

  // Progress in percent. `done` receives whether the report was accepted.
  virtual void reportProgress(const std::string& achievementId, double percent, Answer done) = 0;
  virtual void reportScore(std::int64_t score, const std::string& leaderboardId, Answer done) = 0;

  // The service's own screens; nothing happens while nobody is signed in.
  virtual void showAchievementsUI() = 0;
  virtual void showLeaderboardUI() = 0;
};

}  // namespace rw

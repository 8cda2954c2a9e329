#pragma once
// A local game-services profile kept in its own SQLite file (apart from the
// progress store): whether the player is signed in, the profile name, the
// progress of every achievement and the best score on every leaderboard.
// The file is read when it opens; changes go to its writer thread
// (DatabaseWriter), so no frame waits on the disk.
// Sign-in and reports are answered a few frames after the request, as a
// remote service would; its screens are widget panels over the game.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/FrameSystem.h"
#include "platform/sdk/GameServices.h"
#include "platform/sdk/SdkPanel.h"
#include "platform/store/SqliteDatabase.h"

namespace rw {

class DatabaseWriter;
class GameSettings;

class LocalGameServices final : public GameServices, public FrameSystem {
 public:
  static constexpr const char* kAchievementsPanel = "GameServicesAchievements";
  static constexpr const char* kAchievementsClose = "GameServicesAchievementsClose";
  static constexpr const char* kLeaderboardPanel = "GameServicesLeaderboard";
  static constexpr const char* kLeaderboardClose = "GameServicesLeaderboardClose";

  // A profile kept in memory only, with the default settings.
  LocalGameServices();
  // Kept in memory, with the "services." settings (name, answer delays).
  explicit LocalGameServices(const GameSettings& settings);
  // The profile in `path` (created when missing). A file that cannot be used
  // is left as it is; the session then keeps its profile in memory.
  static std::unique_ptr<LocalGameServices> openFile(const std::string& path, const GameSettings& settings);
  ~LocalGameServices() override;

  // gameservices.db in the user's data folder (platform/store/DataFolder.h).
  static std::string defaultPath(bool createFolder = true);

  bool isSignedIn() const override { return signedIn_; }
  void authenticate(Answer done) override;
  void signOut() override;
  std::string playerName() const override { return playerName_; }
  bool profileImageAvailable() const override { return signedIn_ && imageFramesLeft_ <= 0; }
  void reportProgress(const std::string& achievementId, double percent, Answer done) override;
  void reportScore(std::int64_t score, const std::string& leaderboardId, Answer done) override;
  void showAchievementsUI() override;
  void showLeaderboardUI() override;

  // The player signed in or not, as a replay found the profile, without a
  // word to the service.
  void restoreSignedIn(bool signedIn);

  // A score goes on a board only once it is proved. With a referee, a report
  // that beats the board's best is handed to it (the report is answered as
  // ever) and stays off the board until postProved() puts it there, with the
  // replay that earned it. Without one (tests, tools) it goes on at once.
  std::function<void(const std::string& leaderboardId, std::int64_t score)> referee;
  void postProved(const std::string& leaderboardId, std::int64_t score, const std::string& replayPath);
  // The replay that earned the board's best score, or empty.
  std::string bestReplay(const std::string& leaderboardId) const;

  // The stored state.
  double progress(const std::string& achievementId) const;
  // The best score on that leaderboard, or -1 when none was reported.
  std::int64_t bestScore(const std::string& leaderboardId) const;
  // Every report in order, accepted or not (achievement or leaderboard ids).
  const std::vector<std::string>& reports() const { return reports_; }
  // True while changes reach the file.
  bool persistent() const { return writer_ != nullptr; }
  // Waits until every change made so far is in the file.
  void flush();
  SdkPanel& achievementsPanel() { return achievementsPanel_; }
  SdkPanel& leaderboardPanel() { return leaderboardPanel_; }

  void afterLateUpdate(World& world) override;
  void frameEnded(World& world) override;

  int answerDelayFrames = 3;
  int imageDelayFrames = 10;
  bool failSignIn = false;

 private:
  struct Pending {
    int framesLeft;
    std::function<void()> answer;
  };
  void applySettings(const GameSettings& settings);
  void attach(std::unique_ptr<SqliteDatabase> db, const std::string& path);
  void load(SqliteDatabase& db);
  void save(const char* what, const char* sql, std::function<void(SqliteDatabase::Statement&)> bind);
  void saveProfile();
  void saveProgress(const std::string& id, double percent);
  void saveScore(const std::string& id, std::int64_t best);
  void takeWriterFailure();
  void answerLater(std::function<void()> answer);
  std::vector<std::string> achievementLines() const;
  std::vector<std::string> leaderboardLines() const;

  bool signedIn_ = false;
  std::string playerName_ = "Player";
  int imageFramesLeft_ = 0;
  std::map<std::string, double> progress_;
  std::map<std::string, std::int64_t> best_;
  std::map<std::string, std::string> bestReplay_;
  std::vector<std::string> reports_;
  std::vector<Pending> pending_;
  SdkPanel achievementsPanel_;
  SdkPanel leaderboardPanel_;
  bool openAchievements_ = false;
  bool openLeaderboard_ = false;
  std::string path_;
  std::unique_ptr<DatabaseWriter> writer_;
};

}  // namespace rw

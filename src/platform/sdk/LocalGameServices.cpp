#include "platform/sdk/LocalGameServices.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/DataFolder.h"
#include "platform/sdk/GameSettings.h"
#include "platform/sdk/SqliteDatabase.h"

namespace rw {

GameServices& GameServices::of(World& world) {
  if (auto* g = world.tryGet<GameServices>()) return *g;
  auto local = std::make_unique<LocalGameServices>(GameSettings::of(world));
  LocalGameServices& l = *local;
  world.provide<LocalGameServices>(std::move(local));
  return world.provide<GameServices>(l);
}

LocalGameServices::LocalGameServices()
    : achievementsPanel_(kAchievementsPanel, kAchievementsClose), leaderboardPanel_(kLeaderboardPanel, kLeaderboardClose) {
  achievementsPanel_.onCloseTapped = [this] { achievementsPanel_.close(); };
  leaderboardPanel_.onCloseTapped = [this] { leaderboardPanel_.close(); };
}

LocalGameServices::LocalGameServices(const GameSettings& settings) : LocalGameServices() { applySettings(settings); }

LocalGameServices::~LocalGameServices() = default;

std::string LocalGameServices::defaultPath() { return dataFilePath("gameservices.db"); }

void LocalGameServices::applySettings(const GameSettings& settings) {
  playerName_ = settings.getString("services.player_name", playerName_);
  answerDelayFrames = settings.getInt("services.answer_frames", answerDelayFrames);
  imageDelayFrames = settings.getInt("services.image_frames", imageDelayFrames);
  failSignIn = settings.getBool("services.fail_sign_in", failSignIn);
}

std::unique_ptr<LocalGameServices> LocalGameServices::openFile(const std::string& path, const GameSettings& settings) {
  auto services = std::make_unique<LocalGameServices>(settings);
  std::string error;
  auto db = SqliteDatabase::open(path, SqliteDatabase::Mode::ReadWrite, error);
  if (!db) {
    Log::warning("The game-services profile " + path + " could not be opened (" + error +
                 "); this session keeps the profile in memory");
  } else if (!services->attach(std::move(db), path)) {
    Log::warning("The game-services profile " + path +
                 " is not a profile Rotwave can read; it is left as it is and this session keeps the profile in memory");
  }
  return services;
}

bool LocalGameServices::attach(std::unique_ptr<SqliteDatabase> db, const std::string& path) {
  const bool schema = db->execute("PRAGMA journal_mode = WAL") && db->execute("PRAGMA synchronous = NORMAL") &&
                      db->execute(
                          "CREATE TABLE IF NOT EXISTS profile("
                          " id INTEGER PRIMARY KEY CHECK (id = 1), name TEXT NOT NULL, signed_in INTEGER NOT NULL);"
                          "CREATE TABLE IF NOT EXISTS achievements(id TEXT PRIMARY KEY, percent REAL NOT NULL);"
                          "CREATE TABLE IF NOT EXISTS leaderboards(id TEXT PRIMARY KEY, best INTEGER NOT NULL);");
  if (!schema) return false;
  db_ = std::move(db);
  path_ = path;
  load();
  return true;
}

void LocalGameServices::load() {
  if (auto q = db_->prepare("SELECT name, signed_in FROM profile WHERE id = 1")) {
    if (q.step()) {
      const std::string name = q.columnText(0);
      if (!name.empty()) playerName_ = name;
      signedIn_ = q.columnInt(1) != 0;
      imageFramesLeft_ = imageDelayFrames;  // the image arrives again after a start
    }
  }
  if (auto q = db_->prepare("SELECT id, percent FROM achievements"))
    while (q.step()) progress_[q.columnText(0)] = q.columnDouble(1);
  if (auto q = db_->prepare("SELECT id, best FROM leaderboards"))
    while (q.step()) best_[q.columnText(0)] = q.columnInt(1);
}

void LocalGameServices::writeFailed(const std::string& what) {
  Log::warning("The game-services profile " + path_ + " could not be written (" + what + ": " + db_->lastError() +
               "); this session keeps the profile in memory");
  db_.reset();
}

void LocalGameServices::saveProfile() {
  if (!db_) return;
  auto q = db_->prepare(
      "INSERT INTO profile(id, name, signed_in) VALUES (1, ?1, ?2)"
      " ON CONFLICT(id) DO UPDATE SET name = excluded.name, signed_in = excluded.signed_in");
  if (!q || !q.bind(1, playerName_).bind(2, signedIn_ ? 1 : 0).run()) writeFailed("profile");
}

void LocalGameServices::saveProgress(const std::string& id, double percent) {
  if (!db_) return;
  auto q = db_->prepare(
      "INSERT INTO achievements(id, percent) VALUES (?1, ?2)"
      " ON CONFLICT(id) DO UPDATE SET percent = excluded.percent");
  if (!q || !q.bind(1, id).bind(2, percent).run()) writeFailed("achievement");
}

void LocalGameServices::saveScore(const std::string& id, std::int64_t best) {
  if (!db_) return;
  auto q = db_->prepare(
      "INSERT INTO leaderboards(id, best) VALUES (?1, ?2)"
      " ON CONFLICT(id) DO UPDATE SET best = excluded.best");
  if (!q || !q.bind(1, id).bind(2, best).run()) writeFailed("score");
}

void LocalGameServices::answerLater(std::function<void()> answer) {
  pending_.push_back({answerDelayFrames, std::move(answer)});
}

void LocalGameServices::authenticate(Answer done) {
  answerLater([this, done = std::move(done)] {
    const bool success = !failSignIn;
    if (success && !signedIn_) {
      signedIn_ = true;
      imageFramesLeft_ = imageDelayFrames;
      saveProfile();
    }
    if (done) done(success);
  });
}

void LocalGameServices::signOut() {
  if (!signedIn_) return;
  signedIn_ = false;
  achievementsPanel_.close();
  leaderboardPanel_.close();
  saveProfile();
}

void LocalGameServices::reportProgress(const std::string& id, double percent, Answer done) {
  reports_.push_back(id);
  const bool accepted = signedIn_ && !id.empty() && std::isfinite(percent);
  if (accepted) {
    // Progress never goes back, and 100 percent is complete.
    const double value = std::clamp(percent, 0.0, 100.0);
    auto it = progress_.find(id);
    if (it == progress_.end() || value > it->second) {
      progress_[id] = value;
      saveProgress(id, value);
    }
  }
  answerLater([done = std::move(done), accepted] {
    if (done) done(accepted);
  });
}

void LocalGameServices::reportScore(std::int64_t score, const std::string& id, Answer done) {
  reports_.push_back(id);
  const bool accepted = signedIn_ && !id.empty();
  if (accepted) {
    auto it = best_.find(id);
    if (it == best_.end() || score > it->second) {
      best_[id] = score;
      saveScore(id, score);
    }
  }
  answerLater([done = std::move(done), accepted] {
    if (done) done(accepted);
  });
}

double LocalGameServices::progress(const std::string& id) const {
  auto it = progress_.find(id);
  return it == progress_.end() ? 0.0 : it->second;
}

std::int64_t LocalGameServices::bestScore(const std::string& id) const {
  auto it = best_.find(id);
  return it == best_.end() ? -1 : it->second;
}

void LocalGameServices::showAchievementsUI() {
  if (signedIn_) openAchievements_ = true;
}

void LocalGameServices::showLeaderboardUI() {
  if (signedIn_) openLeaderboard_ = true;
}

std::vector<std::string> LocalGameServices::achievementLines() const {
  std::vector<std::string> lines;
  for (const auto& [id, percent] : progress_)
    lines.push_back(id + (percent >= 100 ? "  unlocked" : "  " + std::to_string(static_cast<int>(percent)) + "%"));
  if (lines.empty()) lines.push_back("No achievements yet");
  return lines;
}

std::vector<std::string> LocalGameServices::leaderboardLines() const {
  std::vector<std::string> lines;
  for (const auto& [id, best] : best_) lines.push_back(id + "  1. " + playerName_ + "  " + std::to_string(best));
  if (lines.empty()) lines.push_back("No scores yet");
  return lines;
}

void LocalGameServices::afterLateUpdate(World& world) {
  if (signedIn_ && imageFramesLeft_ > 0) --imageFramesLeft_;
  if (openAchievements_) {
    openAchievements_ = false;
    achievementsPanel_.open(world, "Achievements - " + playerName_, achievementLines());
  }
  if (openLeaderboard_) {
    openLeaderboard_ = false;
    leaderboardPanel_.open(world, "Leaderboards - " + playerName_, leaderboardLines());
  }
  std::vector<std::function<void()>> due;
  for (auto& p : pending_)
    if (--p.framesLeft <= 0) due.push_back(std::move(p.answer));
  std::erase_if(pending_, [](const Pending& p) { return p.framesLeft <= 0; });
  // Answers may ask for more; those wait their own frames.
  for (auto& answer : due) answer();
}

}  // namespace rw

/*
 * Answers reads from maps in memory and copies each change to SQLite through a writer thread.
 * openFile first loads the file into those maps, then gives the connection to the writer. Requests
 * put their answers in pending_, which afterLateUpdate counts down and runs some frames later; the
 * panels are opened there too. frameEnded collects a failed write and drops the writer, after
 * which save does nothing and the session goes on from the same maps.
 */
#include "platform/sdk/LocalGameServices.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/GameSettings.h"
#include "platform/store/DataFolder.h"
#include "platform/store/DatabaseWriter.h"
#include "platform/store/SqliteDatabase.h"

namespace rw {
namespace {

// Labels the setup job and is compared again in takeWriterFailure, which words a failed setup
// differently from a failed write.
constexpr const char* kSetUp = "setting it up";

// Runs for existing files as well, so each table is created only if absent. It must stay outside a
// transaction, because SQLite cannot switch to its write-ahead log inside one. The CHECK holds the
// profile table to a single row, the one saveProfile updates.
bool setUpProfile(SqliteDatabase& db) {
  return db.useWriteAheadLog(/*syncEachCommit=*/false) &&
         db.execute(
             "CREATE TABLE IF NOT EXISTS profile("
             " id INTEGER PRIMARY KEY CHECK (id = 1), name TEXT NOT NULL, signed_in INTEGER NOT NULL);"
             "CREATE TABLE IF NOT EXISTS achievements(id TEXT PRIMARY KEY, percent REAL NOT NULL);"
             "CREATE TABLE IF NOT EXISTS leaderboards(id TEXT PRIMARY KEY, best INTEGER NOT NULL);"
             "CREATE TABLE IF NOT EXISTS score_replays(id TEXT PRIMARY KEY, score INTEGER NOT NULL, replay TEXT NOT NULL);");
}

}  // namespace

// A service the world already has wins. Otherwise one without a file is stored under its concrete
// type and registered again under the interface, so both lookups reach the same object.
GameServices& GameServices::of(World& world) {
  if (auto* g = world.tryGet<GameServices>()) return *g;
  auto local = std::make_unique<LocalGameServices>(GameSettings::of(world));
  // Taken before the move empties `local`; the object itself stays at its address.
  LocalGameServices& l = *local;
  world.provide<LocalGameServices>(std::move(local));
  return world.provide<GameServices>(l);
}

// The close handlers hold `this`, so the object must stay at one address while its panels can call
// them.
LocalGameServices::LocalGameServices()
    : achievementsPanel_(kAchievementsPanel, kAchievementsClose), leaderboardPanel_(kLeaderboardPanel, kLeaderboardClose) {
  achievementsPanel_.onCloseTapped = [this] { achievementsPanel_.close(); };
  leaderboardPanel_.onCloseTapped = [this] { leaderboardPanel_.close(); };
}

LocalGameServices::LocalGameServices(const GameSettings& settings) : LocalGameServices() { applySettings(settings); }

// Defined here because deleting writer_ needs the complete DatabaseWriter, which the header only
// declares.
LocalGameServices::~LocalGameServices() = default;

std::string LocalGameServices::defaultPath(bool createFolder) {
  return userFilePath(UserFolder::Data, "gameservices.db", createFolder);
}

// Each lookup passes the member's present value as the fallback, so a missing key leaves the
// default in place.
void LocalGameServices::applySettings(const GameSettings& settings) {
  playerName_ = settings.getString("services.player_name", playerName_);
  answerDelayFrames = settings.getInt("services.answer_frames", answerDelayFrames);
  imageDelayFrames = settings.getInt("services.image_frames", imageDelayFrames);
  failSignIn = settings.getBool("services.fail_sign_in", failSignIn);
}

std::unique_ptr<LocalGameServices> LocalGameServices::openFile(const std::string& path, const GameSettings& settings) {
  auto services = std::make_unique<LocalGameServices>(settings);
  std::string error;
  auto db = SqliteDatabase::open(path, SqliteDatabase::Mode::Create, error);
  std::int64_t version = 0;
  // One read tells a database (or a new file) from anything else.
  if (db && !db->queryInt("PRAGMA schema_version", version)) {
    if (db->damaged()) {
      Log::warning("The game-services profile " + path +
                   " is not a profile Rotwave can read; it is left as it is and this session keeps the profile in "
                   "memory");
      return services;
    }
    // The reason is copied before the reset destroys the connection it comes from; the null db
    // then leads to the warning below.
    error = db->failureReason();
    db.reset();
  }
  if (!db) {
    Log::warning("The game-services profile " + path + " could not be opened (" + error +
                 "); this session keeps the profile in memory");
    return services;
  }
  services->attach(std::move(db), path);
  return services;
}

// The order matters: load needs the connection before it moves to the writer, and the setup job is
// submitted before any save can be, since save does nothing until writer_ exists.
void LocalGameServices::attach(std::unique_ptr<SqliteDatabase> db, const std::string& path) {
  load(*db);
  path_ = path;
  writer_ = std::make_unique<DatabaseWriter>(std::move(db));
  // Making a new file syncs it: the writer's work, not the first scene's.
  writer_->submit(kSetUp, setUpProfile, /*inTransaction=*/false);
}

void LocalGameServices::load(SqliteDatabase& db) {
  // A new file has no tables yet: nothing to read.
  if (auto q = db.prepare("SELECT name, signed_in FROM profile WHERE id = 1")) {
    if (q.step()) {
      const std::string name = q.columnText(0);
      // A stored name replaces the one from the settings, but an empty one does not.
      if (!name.empty()) playerName_ = name;
      signedIn_ = q.columnInt(1) != 0;
      imageFramesLeft_ = imageDelayFrames;  // the image arrives again after a start
    }
  }
  if (auto q = db.prepare("SELECT id, percent FROM achievements"))
    while (q.step()) progress_[q.columnText(0)] = q.columnDouble(1);
  if (auto q = db.prepare("SELECT id, best FROM leaderboards"))
    while (q.step()) best_[q.columnText(0)] = q.columnInt(1);
  // The score kept beside a replay is not read back; the board's best comes from the leaderboards
  // table.
  if (auto q = db.prepare("SELECT id, replay FROM score_replays"))
    while (q.step()) bestReplay_[q.columnText(0)] = q.columnText(1);
}

void LocalGameServices::takeWriterFailure() {
  const auto failure = writer_ ? writer_->takeFailure() : std::nullopt;
  if (!failure) return;
  // The parenthesis opened here is closed in the warning: a failed score job reads "could not be
  // written (score: reason)".
  const std::string what = failure->what == kSetUp ? "could not be set up (" : "could not be written (" + failure->what + ": ";
  Log::warning("The game-services profile " + path_ + " " + what + failure->reason +
               "); this session keeps the profile in memory");
  writer_.reset();
}

void LocalGameServices::flush() {
  if (!writer_) return;
  writer_->flush();
  takeWriterFailure();
}

// The job runs later on the writer's thread, so `bind` must own copies of its values, and `sql`
// must outlive the job because only the pointer is kept; the callers pass literals.
void LocalGameServices::save(const char* what, const char* sql, std::function<void(SqliteDatabase::Statement&)> bind) {
  if (!writer_) return;
  writer_->submit(what, [sql, bind = std::move(bind)](SqliteDatabase& db) {
    SqliteDatabase::Statement& statement = db.cached(sql);
    if (!statement) return false;
    bind(statement);
    return statement.run();
  });
}

void LocalGameServices::saveProfile() {
  save("profile",
       "INSERT INTO profile(id, name, signed_in) VALUES (1, ?1, ?2)"
       " ON CONFLICT(id) DO UPDATE SET name = excluded.name, signed_in = excluded.signed_in",
       [name = playerName_, signedIn = signedIn_](SqliteDatabase::Statement& q) {
         // The view points into the job's own copy of the name, which lives until after run() in
         // save.
         q.bind(1, std::string_view(name)).bind(2, signedIn ? 1 : 0);
       });
}

// Overwrites whatever is stored; reportProgress has already ruled out a lower value.
void LocalGameServices::saveProgress(const std::string& id, double percent) {
  save("achievement",
       "INSERT INTO achievements(id, percent) VALUES (?1, ?2)"
       " ON CONFLICT(id) DO UPDATE SET percent = excluded.percent",
       [id, percent](SqliteDatabase::Statement& q) { q.bind(1, std::string_view(id)).bind(2, percent); });
}

void LocalGameServices::saveScore(const std::string& id, std::int64_t best) {
  save("score",
       "INSERT INTO leaderboards(id, best) VALUES (?1, ?2)"
       " ON CONFLICT(id) DO UPDATE SET best = excluded.best",
       [id, best](SqliteDatabase::Statement& q) { q.bind(1, std::string_view(id)).bind(2, best); });
}

// The count drops once in each afterLateUpdate, so a delay of 3 answers in the third one after the
// request, and 0 or less in the next.
void LocalGameServices::answerLater(std::function<void()> answer) {
  pending_.push_back({answerDelayFrames, std::move(answer)});
}

// The sign-in happens when the answer falls due, not at the request, and failSignIn is read at
// that moment too. A player already signed in gets true without a save or a new wait for the
// image.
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

// Nothing is saved here, so the file keeps its own sign-in state until the next saveProfile.
void LocalGameServices::restoreSignedIn(bool signedIn) {
  signedIn_ = signedIn;
  imageFramesLeft_ = signedIn ? imageDelayFrames : 0;  // as after a start
}

void LocalGameServices::signOut() {
  if (!signedIn_) return;
  signedIn_ = false;
  achievementsPanel_.close();
  leaderboardPanel_.close();
  saveProfile();
}

// Acceptance is settled now, so signing out before the answer does not change it. With 40 stored,
// a report of 25 is answered true but changes nothing, and 130 is stored as 100. A first report of
// 0 still creates an entry.
void LocalGameServices::reportProgress(const std::string& id, double percent, Answer done) {
  reports_.push_back(id);
  // NaN would pass through the clamp below, so values that are not finite are refused here.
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

// A score that only equals the best is answered true but goes no further.
void LocalGameServices::reportScore(std::int64_t score, const std::string& id, Answer done) {
  reports_.push_back(id);
  const bool accepted = signedIn_ && !id.empty();
  if (accepted) {
    auto it = best_.find(id);
    if (it == best_.end() || score > it->second) {
      // The referee path leaves best_ alone, so several reports can await proof against the same
      // old best.
      if (referee)
        referee(id, score);
      else
        postProved(id, score, {});
    }
  }
  answerLater([done = std::move(done), accepted] {
    if (done) done(accepted);
  });
}

// Compares again because best_ may have risen since the report: with a best of 100, reports of 150
// and 120 both reach the referee, and if 150 is proved first, 120 is dropped here.
void LocalGameServices::postProved(const std::string& id, std::int64_t score, const std::string& replayPath) {
  auto it = best_.find(id);
  if (it != best_.end() && score <= it->second) return;  // a better one was proved first
  best_[id] = score;
  saveScore(id, score);
  if (replayPath.empty()) return;
  bestReplay_[id] = replayPath;
  save("score replay",
       "INSERT INTO score_replays(id, score, replay) VALUES (?1, ?2, ?3)"
       " ON CONFLICT(id) DO UPDATE SET score = excluded.score, replay = excluded.replay",
       [id, score, replayPath](SqliteDatabase::Statement& q) {
         q.bind(1, std::string_view(id)).bind(2, score).bind(3, std::string_view(replayPath));
       });
}

std::string LocalGameServices::bestReplay(const std::string& id) const {
  auto it = bestReplay_.find(id);
  return it == bestReplay_.end() ? std::string() : it->second;
}

// An unknown id reads as 0 without adding an entry, so asking never puts a line on the
// achievements panel.
double LocalGameServices::progress(const std::string& id) const {
  auto it = progress_.find(id);
  return it == progress_.end() ? 0.0 : it->second;
}

std::int64_t LocalGameServices::bestScore(const std::string& id) const {
  auto it = best_.find(id);
  return it == best_.end() ? -1 : it->second;
}

// Only raises a flag, since opening a panel needs the World that afterLateUpdate receives.
void LocalGameServices::showAchievementsUI() {
  if (signedIn_) openAchievements_ = true;
}

void LocalGameServices::showLeaderboardUI() {
  if (signedIn_) openLeaderboard_ = true;
}

// The cast cuts the fraction off, so 99.9 shows as 99% and only a full 100 reads as unlocked.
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

void LocalGameServices::frameEnded(World&) { takeWriterFailure(); }

void LocalGameServices::afterLateUpdate(World& world) {
  if (signedIn_ && imageFramesLeft_ > 0) --imageFramesLeft_;
  // Panels open before the answers run, so a screen requested by an answer opens in the next
  // frame.
  if (openAchievements_) {
    openAchievements_ = false;
    achievementsPanel_.open(world, "Achievements - " + playerName_, achievementLines());
  }
  if (openLeaderboard_) {
    openLeaderboard_ = false;
    leaderboardPanel_.open(world, "Leaderboards - " + playerName_, leaderboardLines());
  }
  // Due answers are moved out and pending_ is trimmed before any of them runs: an answer that
  // makes a new request appends to pending_, which could invalidate a loop still walking it.
  std::vector<std::function<void()>> due;
  for (auto& p : pending_)
    if (--p.framesLeft <= 0) due.push_back(std::move(p.answer));
  std::erase_if(pending_, [](const Pending& p) { return p.framesLeft <= 0; });
  // Answers may ask for more; those wait their own frames.
  for (auto& answer : due) answer();
}

}  // namespace rw

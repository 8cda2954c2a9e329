#include "platform/sdk/LocalAnalytics.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/DataFolder.h"
#include "platform/sdk/DeviceClock.h"
#include "platform/sdk/SqliteDatabase.h"

namespace rw {
namespace {
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS events("
    " id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, time_ms INTEGER NOT NULL)";
}  // namespace

AnalyticsService& AnalyticsService::of(World& world) {
  if (auto* a = world.tryGet<AnalyticsService>()) return *a;
  DeviceClock& clock = DeviceClock::of(world);
  auto local = std::make_unique<LocalAnalytics>([&clock] { return clock.nowMilliseconds(); });
  LocalAnalytics& l = *local;
  world.provide<LocalAnalytics>(std::move(local));
  return world.provide<AnalyticsService>(l);
}

std::unique_ptr<SqliteDatabase> LocalAnalytics::prepareQueue(const std::string& path, std::string& error) {
  auto db = SqliteDatabase::open(path, SqliteDatabase::Mode::ReadWrite, error);
  if (!db) return nullptr;
  if (!db->execute("PRAGMA journal_mode = WAL") || !db->execute("PRAGMA synchronous = NORMAL") ||
      !db->execute(kSchema)) {
    error = db->lastError();
    return nullptr;
  }
  return db;
}

LocalAnalytics::LocalAnalytics(Clock clock) : LocalAnalytics(std::move(clock), nullptr, false) {}

LocalAnalytics::LocalAnalytics(Clock clock, std::unique_ptr<SqliteDatabase> db, bool persistent)
    : clock_(std::move(clock)), persistent_(persistent), db_(std::move(db)) {
  if (!db_) {
    std::string error;
    db_ = prepareQueue(":memory:", error);
  }
  writer_ = std::thread([this] { writerLoop(); });
}

std::unique_ptr<LocalAnalytics> LocalAnalytics::openFile(const std::string& path, Clock clock) {
  std::string error;
  auto db = prepareQueue(path, error);
  if (!db)
    Log::warning("The analytics queue " + path + " cannot be used (" + error +
                 "); it is left as it is and this session queues its events in memory");
  const bool persistent = db != nullptr;
  return std::unique_ptr<LocalAnalytics>(new LocalAnalytics(std::move(clock), std::move(db), persistent));
}

LocalAnalytics::~LocalAnalytics() {
  handOver();
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  writer_.join();
}

std::string LocalAnalytics::defaultPath(bool createFolder) { return dataFilePath("analytics.db", createFolder); }

AnalyticsResult LocalAnalytics::customEvent(std::string_view name) {
  if (name.empty()) return AnalyticsResult::InvalidName;
  AnalyticsRecord record{static_cast<std::int64_t>(session_.size()) + 1, std::string(name), clock_()};
  pending_.push_back(record);
  session_.push_back(std::move(record));
  return AnalyticsResult::Ok;
}

void LocalAnalytics::handOver() {
  if (pending_.empty()) return;
  {
    std::lock_guard lock(mutex_);
    batches_.push_back(std::move(pending_));
    ++submitted_;
  }
  pending_.clear();
  wake_.notify_one();
}

void LocalAnalytics::flush() {
  handOver();
  std::unique_lock lock(mutex_);
  written_.wait(lock, [this] { return done_ >= submitted_; });
}

int LocalAnalytics::batchesWritten() const {
  std::lock_guard lock(mutex_);
  return committed_;
}

void LocalAnalytics::afterLateUpdate(World&) {
  handOver();
  std::string error;
  {
    std::lock_guard lock(mutex_);
    error.swap(writeError_);
  }
  // The writer cannot log (the log belongs to the game thread): report here.
  if (!error.empty() && !failureReported_) {
    failureReported_ = true;
    Log::warning("Analytics events could not be queued (" + error + "); they are kept for this session only");
  }
}

void LocalAnalytics::writerLoop() {
  for (;;) {
    std::vector<std::vector<AnalyticsRecord>> work;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !batches_.empty(); });
      if (batches_.empty() && stopping_) return;
      work.swap(batches_);
    }
    std::vector<AnalyticsRecord> all;
    for (auto& batch : work)
      for (auto& record : batch) all.push_back(std::move(record));
    const bool ok = writeBatch(all);
    {
      std::lock_guard lock(mutex_);
      done_ += work.size();
      if (ok) ++committed_;
      else if (writeError_.empty()) writeError_ = db_ ? db_->lastError() : "no queue";
    }
    written_.notify_all();
  }
}

bool LocalAnalytics::writeBatch(const std::vector<AnalyticsRecord>& batch) {
  if (!db_) return false;
  // One transaction per batch: one sync for the whole frame's events.
  if (!db_->execute("BEGIN")) return false;
  auto insert = db_->prepare("INSERT INTO events(name, time_ms) VALUES (?1, ?2)");
  bool ok = static_cast<bool>(insert);
  for (const AnalyticsRecord& r : batch) {
    if (!ok) break;
    ok = insert.bind(1, r.name).bind(2, r.timeMs).run();
  }
  if (ok && db_->execute("COMMIT")) return true;
  db_->execute("ROLLBACK");
  return false;
}

bool LocalAnalytics::readQueue(const std::string& path, std::vector<AnalyticsRecord>& out, std::string& error) {
  auto db = SqliteDatabase::open(path, SqliteDatabase::Mode::ReadOnly, error);
  if (!db) return false;
  auto q = db->prepare("SELECT id, name, time_ms FROM events ORDER BY id");
  if (!q) {
    error = db->lastError();
    return false;
  }
  while (q.step()) out.push_back({q.columnInt(0), q.columnText(1), q.columnInt(2)});
  if (!q.ok()) {
    error = db->lastError();
    return false;
  }
  return true;
}

}  // namespace rw

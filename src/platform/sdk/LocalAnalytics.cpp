/*
 * Records named, timed events in a session list and, when a database file is in use, also queues
 * them there through a background writer. Each event joins a pending batch, which is handed to the
 * writer when a frame ends or on a flush. The presence of the writer is the mode switch: without
 * one, events stay in memory only. A failed write drops the writer for good, so the session goes
 * on in that mode.
 */
#include "platform/sdk/LocalAnalytics.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/DeviceClock.h"
#include "platform/store/DataFolder.h"
#include "platform/store/DatabaseWriter.h"
#include "platform/store/SqliteDatabase.h"

namespace rw {
namespace {

constexpr const char* kSetUp = "setting it up";

// Has to run outside a transaction, because SQLite cannot switch to write-ahead logging inside
// one. An existing table and its rows are kept.
bool setUpQueue(SqliteDatabase& db) {
  return db.useWriteAheadLog(/*syncEachCommit=*/false) &&
         db.execute("CREATE TABLE IF NOT EXISTS events("
                    " id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, time_ms INTEGER NOT NULL)");
}

bool appendEvents(SqliteDatabase& db, const std::vector<AnalyticsRecord>& batch) {
  // The record's own id is not stored: the table numbers its rows across sessions, while the
  // record's id counts within one session.
  SqliteDatabase::Statement& insert = db.cached("INSERT INTO events(name, time_ms) VALUES (?1, ?2)");
  if (!insert) return false;
  for (const AnalyticsRecord& r : batch)
    if (!insert.bind(1, std::string_view(r.name)).bind(2, r.timeMs).run()) return false;
  return true;
}

}  // namespace

AnalyticsService& AnalyticsService::of(World& world) {
  if (auto* a = world.tryGet<AnalyticsService>()) return *a;
  DeviceClock& clock = DeviceClock::of(world);
  auto local = std::make_unique<LocalAnalytics>([&clock] { return clock.nowMilliseconds(); });
  LocalAnalytics& l = *local;
  // The concrete object is provided first, then the same object under its interface, so both
  // lookups reach one queue.
  world.provide<LocalAnalytics>(std::move(local));
  return world.provide<AnalyticsService>(l);
}

LocalAnalytics::LocalAnalytics(Clock clock) : clock_(std::move(clock)) {}

LocalAnalytics::LocalAnalytics(Clock clock, std::unique_ptr<SqliteDatabase> db, std::string path)
    : clock_(std::move(clock)), path_(std::move(path)), writer_(std::make_unique<DatabaseWriter>(std::move(db))) {
  // Making a new file syncs it: the writer's work, not the first scene's.
  writer_->submit(kSetUp, setUpQueue, /*inTransaction=*/false);
}

std::unique_ptr<LocalAnalytics> LocalAnalytics::openFile(const std::string& path, Clock clock) {
  std::string error;
  auto db = SqliteDatabase::open(path, SqliteDatabase::Mode::Create, error);
  std::int64_t version = 0;
  // One read tells a database (or a new file) from anything else.
  if (db && !db->queryInt("PRAGMA schema_version", version)) {
    error = db->failureReason();
    db.reset();
  }
  if (!db) {
    Log::warning("The analytics queue " + path + " cannot be used (" + error +
                 "); it is left as it is and this session queues its events in memory");
    return std::make_unique<LocalAnalytics>(std::move(clock));
  }
  return std::unique_ptr<LocalAnalytics>(new LocalAnalytics(std::move(clock), std::move(db), path));
}

LocalAnalytics::~LocalAnalytics() { flush(); }

std::string LocalAnalytics::defaultPath(bool createFolder) {
  return userFilePath(UserFolder::Data, "analytics.db", createFolder);
}

AnalyticsResult LocalAnalytics::customEvent(std::string_view name) {
  if (name.empty()) return AnalyticsResult::InvalidName;
  // Ids start at 1 and follow the session list: with two events recorded, the next gets 3.
  AnalyticsRecord record{static_cast<std::int64_t>(session_.size()) + 1, std::string(name), clock_()};
  if (writer_) pending_.push_back(record);
  session_.push_back(std::move(record));
  return AnalyticsResult::Ok;
}

void LocalAnalytics::handOver() {
  if (!writer_ || pending_.empty()) return;
  writer_->submit("events", [batch = std::move(pending_)](SqliteDatabase& db) { return appendEvents(db, batch); });
  // A moved-from vector has no guaranteed content; clearing it makes it a valid empty batch for
  // the next frame.
  pending_.clear();
}

// Waits for the writer before asking for failures, so one from the batch just handed over is
// noticed here; frameEnded does not wait and may see it some frames later.
void LocalAnalytics::flush() {
  if (!writer_) return;
  handOver();
  writer_->flush();
  takeWriterFailure();
}

int LocalAnalytics::batchesWritten() const { return writer_ ? writer_->committed() : 0; }

void LocalAnalytics::frameEnded(World&) {
  if (!writer_) return;
  handOver();
  takeWriterFailure();
}

// Needs a writer; callers check first. Pending events can be dropped here because the session list
// already holds them.
void LocalAnalytics::takeWriterFailure() {
  const auto failure = writer_->takeFailure();
  if (!failure) return;
  if (failure->what == kSetUp)
    Log::warning("The analytics queue " + path_ + " cannot be used (" + failure->reason +
                 "); this session queues its events in memory");
  else
    Log::warning("Analytics events could not be queued in " + path_ + " (" + failure->reason +
                 "); they are kept for this session only");
  writer_.reset();
  pending_.clear();
}

bool LocalAnalytics::readQueue(const std::string& path, std::vector<AnalyticsRecord>& out, std::string& error) {
  auto db = SqliteDatabase::openUntouched(path, error);
  if (!db) return false;
  SqliteDatabase::Statement q = db->prepare("SELECT id, name, time_ms FROM events ORDER BY id");
  if (!q) {
    error = db->failureReason();
    return false;
  }
  while (q.step()) out.push_back({q.columnInt(0), q.columnText(1), q.columnInt(2)});
  // The loop ends both after the last row and on an error, and this tells them apart. Rows read
  // before an error stay in the output.
  if (!q.ok()) {
    error = db->failureReason();
    return false;
  }
  return true;
}

}  // namespace rw

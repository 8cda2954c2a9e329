#pragma once
// Analytics kept on the device: each custom event is stamped with the device
// clock and appended to a SQLite queue. The game thread only collects the
// frame's events; at the end of the frame the batch goes to the queue's
// writer thread (DatabaseWriter), which appends it in one transaction, so a
// slow disk never costs a frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/FrameSystem.h"
#include "platform/sdk/AnalyticsService.h"

namespace rw {

class DatabaseWriter;
class SqliteDatabase;

class LocalAnalytics final : public AnalyticsService, public FrameSystem {
 public:
  using Clock = std::function<std::int64_t()>;  // milliseconds since 1970 UTC

  // A queue in memory only (tests, runs without files).
  explicit LocalAnalytics(Clock clock);
  // The queue in `path`, created when missing. A file that cannot be used is
  // left as it is; the session then queues in memory.
  static std::unique_ptr<LocalAnalytics> openFile(const std::string& path, Clock clock);
  // Writes what is still waiting, then stops the writer.
  ~LocalAnalytics() override;

  // analytics.db in the user's data folder (platform/store/DataFolder.h).
  static std::string defaultPath(bool createFolder = true);
  // Every event in a queue file, oldest first. False (and `error`) when the
  // file cannot be read; nothing on disk is created or changed.
  static bool readQueue(const std::string& path, std::vector<AnalyticsRecord>& out, std::string& error);

  AnalyticsResult customEvent(std::string_view name) override;

  // Hands the waiting events to the writer and waits until they are written.
  void flush();
  // The events recorded in this session, in order (ids count from 1).
  const std::vector<AnalyticsRecord>& sessionEvents() const { return session_; }
  // True while events reach the file.
  bool persistent() const { return writer_ != nullptr; }
  // How many batches the writer has committed (one per frame with events).
  int batchesWritten() const;

  void frameEnded(World& world) override;

 private:
  LocalAnalytics(Clock clock, std::unique_ptr<SqliteDatabase> db, std::string path);
  void handOver();
  void takeWriterFailure();

  Clock clock_;
  std::vector<AnalyticsRecord> pending_;
  std::vector<AnalyticsRecord> session_;
  std::string path_;
  std::unique_ptr<DatabaseWriter> writer_;
};

}  // namespace rw

#pragma once
// Analytics kept on the device: each custom event is stamped with the device
// clock and appended to a SQLite queue. The game thread only collects the
// frame's events; at the end of the frame the batch goes to a writer thread,
// which appends it in one transaction, so a slow disk never costs a frame.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/FrameSystem.h"
#include "platform/sdk/AnalyticsService.h"

namespace rw {

class SqliteDatabase;

class LocalAnalytics final : public AnalyticsService, public FrameSystem {
 public:
  using Clock = std::function<std::int64_t()>;  // milliseconds since 1970 UTC

  // A queue in memory (tests, runs without files).
  explicit LocalAnalytics(Clock clock);
  // The queue in `path`, created when missing. A file that cannot be used is
  // left as it is; the session then queues in memory.
  static std::unique_ptr<LocalAnalytics> openFile(const std::string& path, Clock clock);
  // Writes what is still waiting, then stops the writer.
  ~LocalAnalytics() override;

  // $XDG_DATA_HOME/rotwave/analytics.db (or under ~/.local/share).
  static std::string defaultPath(bool createFolder = true);
  // Every event in a queue file, oldest first. False (and `error`) when the
  // file cannot be read; the file is never created or changed.
  static bool readQueue(const std::string& path, std::vector<AnalyticsRecord>& out, std::string& error);

  AnalyticsResult customEvent(std::string_view name) override;

  // Hands the waiting events to the writer and waits until they are written.
  void flush();
  // The events recorded in this session, in order (ids count from 1).
  const std::vector<AnalyticsRecord>& sessionEvents() const { return session_; }
  bool persistent() const { return persistent_; }
  // How many batches the writer has committed (one per frame with events).
  int batchesWritten() const;

  void afterLateUpdate(World& world) override;

 private:
  LocalAnalytics(Clock clock, std::unique_ptr<SqliteDatabase> db, bool persistent);
  static std::unique_ptr<SqliteDatabase> prepareQueue(const std::string& path, std::string& error);
  void handOver();
  void writerLoop();
  bool writeBatch(const std::vector<AnalyticsRecord>& batch);

  Clock clock_;
  std::vector<AnalyticsRecord> pending_;   // main thread
  std::vector<AnalyticsRecord> session_;   // main thread
  bool persistent_ = false;
  bool failureReported_ = false;

  // Shared with the writer, under mutex_.
  mutable std::mutex mutex_;
  std::condition_variable wake_, written_;
  std::vector<std::vector<AnalyticsRecord>> batches_;
  std::uint64_t submitted_ = 0, done_ = 0;
  int committed_ = 0;
  bool stopping_ = false;
  std::string writeError_;

  std::unique_ptr<SqliteDatabase> db_;  // the writer's alone once it runs
  std::thread writer_;
};

}  // namespace rw

#pragma once
// The thread that puts a file's changes on disk, so that the game thread
// never waits on a sync. The owner hands work over as it goes (a frame's
// changes in one piece), and the writer runs it in the order it came, each
// piece inside a transaction: what one frame changed together lands together
// or not at all. Pieces that queued up while the disk was busy share one
// transaction (one sync), so a slow disk makes the writer lag, never the
// queue grow without end; a piece is never split. After the first failure
// the writer drops everything that follows: the file keeps a consistent
// earlier state and the owner carries on in memory.
//
// submit, flush and takeFailure belong to the owner's thread.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/store/SqliteDatabase.h"

namespace rw {

class DatabaseWriter {
 public:
  // Runs on the writer's thread; false when it failed (the reason is read
  // off the connection).
  using Work = std::function<bool(SqliteDatabase&)>;

  struct Failure {
    std::string what;    // the owner's name for the work that failed
    std::string reason;  // SqliteDatabase::failureReason()
    bool diskFull = false;
  };

  explicit DatabaseWriter(std::unique_ptr<SqliteDatabase> db);
  // Does everything handed over, then closes the connection.
  ~DatabaseWriter();
  DatabaseWriter(const DatabaseWriter&) = delete;
  DatabaseWriter& operator=(const DatabaseWriter&) = delete;

  // Queues work, inside a transaction unless `inTransaction` is false
  // (set-up: pragmas that cannot run inside one). Never waits.
  void submit(std::string what, Work work, bool inTransaction = true);
  // Waits until everything handed over is done.
  void flush();
  // The first failure, reported once.
  std::optional<Failure> takeFailure();
  // Transactions committed so far.
  int committed() const { return committed_.load(); }

 private:
  struct Job {
    std::string what;
    Work work;
    bool inTransaction = true;
  };
  void writerLoop();
  // Runs jobs[first, last): one set-up job, or transaction jobs together.
  void run(std::deque<Job>& jobs, std::size_t first, std::size_t last);
  void fail(const std::string& what, bool inTransaction);

  std::uint64_t submitted_ = 0;  // owner's thread

  std::mutex mutex_;
  std::condition_variable wake_, progress_;
  std::deque<Job> queue_;
  std::atomic<std::uint64_t> done_{0};
  std::atomic<int> committed_{0};
  bool stopping_ = false;
  std::optional<Failure> failure_;
  bool failureTaken_ = false;

  std::unique_ptr<SqliteDatabase> db_;  // the writer thread's alone once it runs
  bool failed_ = false;                 // writer thread
  std::thread thread_;
};

}  // namespace rw

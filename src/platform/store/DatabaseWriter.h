#pragma once
// The thread that puts a file's changes on disk, so that the game thread
// never waits on a sync. The owner hands work over as it goes; each piece
// runs in a transaction of its own, in the order it was handed over, so what
// one frame changed together lands together or not at all. After the first
// failure the writer drops everything that follows: the file keeps a
// consistent earlier state and the owner carries on in memory.
//
// submit, frameEnded, flush and takeFailure belong to the owner's thread.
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

  // Queues work, in a transaction of its own unless `inTransaction` is
  // false (set-up: pragmas that cannot run inside one).
  void submit(std::string what, Work work, bool inTransaction = true);
  // The end of a frame. Waits only while work handed over in an earlier
  // frame is still not done, that is behind a disk slower than a frame: so
  // a change is on disk by the end of the frame after the one that made it.
  void frameEnded();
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
  void waitUntilDone(std::uint64_t count);
  void writerLoop();
  void run(Job& job);

  std::uint64_t submitted_ = 0;       // owner's thread
  std::uint64_t earlierFrames_ = 0;   // owner's thread: submitted before this frame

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

/*
 * Passes jobs from the owner's thread to one writer thread through a queue guarded by mutex_.
 * writerLoop takes the whole queue at once, groups neighbouring transaction jobs and hands each
 * group to run, while done_ catches up with submitted_ to release flush. A failure travels back
 * through failure_, which takeFailure reads.
 */
#include "platform/store/DatabaseWriter.h"

namespace rw {

DatabaseWriter::DatabaseWriter(std::unique_ptr<SqliteDatabase> db) : db_(std::move(db)) {
  thread_ = std::thread([this] { writerLoop(); });
}

DatabaseWriter::~DatabaseWriter() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock, so the writer cannot miss the wake between testing its condition and
    // going to sleep.
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void DatabaseWriter::submit(std::string what, Work work, bool inTransaction) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back({std::move(what), std::move(work), inTransaction});
  }
  ++submitted_;
  wake_.notify_one();
}

void DatabaseWriter::flush() {
  const std::uint64_t wanted = submitted_;
  if (done_.load(std::memory_order_acquire) >= wanted) return;
  std::unique_lock lock(mutex_);
  progress_.wait(lock, [&] { return done_.load() >= wanted; });
}

std::optional<DatabaseWriter::Failure> DatabaseWriter::takeFailure() {
  std::lock_guard lock(mutex_);
  if (!failure_ || failureTaken_) return std::nullopt;
  failureTaken_ = true;
  return failure_;
}

void DatabaseWriter::writerLoop() {
  for (;;) {
    std::deque<Job> jobs;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      // Stopping alone does not end the loop: work still queued is taken first.
      if (queue_.empty()) break;
      jobs.swap(queue_);
    }
    for (std::size_t first = 0; first < jobs.size();) {
      // Jobs queued as set-up, A, B give the ranges [0, 1) and [1, 3), so A and B share one
      // commit.
      std::size_t last = first + 1;
      if (jobs[first].inTransaction)
        while (last < jobs.size() && jobs[last].inTransaction) ++last;
      if (!failed_) run(jobs, first, last);
      {
        std::lock_guard lock(mutex_);
        // Jobs dropped after a failure count too, or flush would wait forever.
        done_.fetch_add(last - first, std::memory_order_release);
      }
      progress_.notify_all();
      first = last;
    }
  }
  db_.reset();  // the last close folds the log into the file: off the game thread too
}

void DatabaseWriter::run(std::deque<Job>& jobs, std::size_t first, std::size_t last) {
  const bool inTransaction = jobs[first].inTransaction;
  // When BEGIN fails no transaction is open, so fail is told not to roll back.
  if (inTransaction && !db_->execute("BEGIN IMMEDIATE")) return fail(jobs[first].what, false);
  for (std::size_t i = first; i < last; ++i)
    if (!jobs[i].work(*db_)) return fail(jobs[i].what, inTransaction);
  if (!inTransaction) return;
  if (!db_->execute("COMMIT")) return fail(jobs[first].what, true);
  committed_.fetch_add(1);
}

void DatabaseWriter::fail(const std::string& what, bool inTransaction) {
  // Read the reason before the rollback clears it.
  Failure failure{what, db_->failureReason(), db_->diskFull()};
  if (inTransaction) db_->execute("ROLLBACK");
  failed_ = true;
  std::lock_guard lock(mutex_);
  failure_ = std::move(failure);
}

}  // namespace rw

#include "platform/store/DatabaseWriter.h"

namespace rw {

DatabaseWriter::DatabaseWriter(std::unique_ptr<SqliteDatabase> db) : db_(std::move(db)) {
  thread_ = std::thread([this] { writerLoop(); });
}

DatabaseWriter::~DatabaseWriter() {
  {
    std::lock_guard lock(mutex_);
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

void DatabaseWriter::frameEnded() {
  waitUntilDone(earlierFrames_);
  earlierFrames_ = submitted_;
}

void DatabaseWriter::flush() { waitUntilDone(submitted_); }

void DatabaseWriter::waitUntilDone(std::uint64_t count) {
  if (done_.load(std::memory_order_acquire) >= count) return;
  std::unique_lock lock(mutex_);
  progress_.wait(lock, [&] { return done_.load() >= count; });
}

std::optional<DatabaseWriter::Failure> DatabaseWriter::takeFailure() {
  std::lock_guard lock(mutex_);
  if (!failure_ || failureTaken_) return std::nullopt;
  failureTaken_ = true;
  return failure_;
}

void DatabaseWriter::writerLoop() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) break;
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    if (!failed_) run(job);
    {
      std::lock_guard lock(mutex_);
      done_.fetch_add(1, std::memory_order_release);
    }
    progress_.notify_all();
  }
  db_.reset();  // the last close folds the log into the file: off the game thread too
}

void DatabaseWriter::run(Job& job) {
  bool ok;
  if (job.inTransaction) {
    ok = db_->execute("BEGIN IMMEDIATE") && job.work(*db_) && db_->execute("COMMIT");
  } else {
    ok = job.work(*db_);
  }
  if (ok) {
    if (job.inTransaction) committed_.fetch_add(1);
    return;
  }
  // Read the reason before the rollback clears it.
  Failure failure{job.what, db_->failureReason(), db_->diskFull()};
  if (job.inTransaction) db_->execute("ROLLBACK");
  failed_ = true;
  std::lock_guard lock(mutex_);
  failure_ = std::move(failure);
}

}  // namespace rw

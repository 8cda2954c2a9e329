#pragma once
// Only one copy of the game saves to a store file at a time. The copy that
// opens it first holds a lock on "<store>.lock" beside it, with its process
// id written inside, until it closes the store (or dies: the system drops
// the lock with the process). Another copy, or another store in the same
// process, is told who holds it. The lock is an open-file-description lock,
// so it is not lost when some other part of the process closes the file.
#include <string>
#include <sys/types.h>

namespace rw {

class StoreLock {
 public:
  StoreLock() = default;
  // Tries once, without waiting.
  static StoreLock take(const std::string& storePath);
  // The process holding the store's lock, 0 when none does, -1 when the
  // holder has not written its id yet. Never makes the lock file.
  static pid_t holderOf(const std::string& storePath);
  static std::string lockPath(const std::string& storePath) { return storePath + ".lock"; }

  StoreLock(StoreLock&& other) noexcept;
  StoreLock& operator=(StoreLock&& other) noexcept;
  ~StoreLock();
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  bool held() const { return fd_ >= 0; }
  // After a failed take: the holder as holderOf() tells it (0 when the lock
  // could not even be tried, see error()).
  pid_t holder() const { return holder_; }
  const std::string& error() const { return error_; }
  // The system's error number behind error(), 0 when the lock is in use.
  int errorNumber() const { return errno_; }

 private:
  void release();
  int fd_ = -1;
  std::string path_;
  pid_t holder_ = 0;
  std::string error_;
  int errno_ = 0;
};

}  // namespace rw

#include "platform/store/StoreLock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace rw {
namespace {

flock wholeFile(short type) {
  flock lock{};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = 0;
  lock.l_len = 0;
  return lock;
}

pid_t pidWrittenIn(int fd) {
  char text[32] = {};
  const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
  if (got <= 0) return 0;
  const long pid = std::strtol(text, nullptr, 10);
  return pid > 0 ? static_cast<pid_t>(pid) : 0;
}

// The lock file may have been removed (and made anew) by its last holder
// between our open and our lock: then ours is on a file nobody else sees.
bool stillAtPath(int fd, const std::string& path) {
  struct stat opened{}, named{};
  return ::fstat(fd, &opened) == 0 && ::stat(path.c_str(), &named) == 0 && opened.st_ino == named.st_ino &&
         opened.st_dev == named.st_dev;
}

}  // namespace

StoreLock StoreLock::take(const std::string& storePath) {
  StoreLock lock;
  const std::string path = lockPath(storePath);
  for (int attempt = 0; attempt < 5; ++attempt) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
      lock.errno_ = errno;
      lock.error_ = std::strerror(errno);
      return lock;
    }
    flock request = wholeFile(F_WRLCK);
    if (::fcntl(fd, F_OFD_SETLK, &request) != 0) {
      const int failure = errno;
      if (failure == EAGAIN || failure == EACCES) {
        lock.holder_ = pidWrittenIn(fd);
        if (lock.holder_ == 0) lock.holder_ = -1;  // held, by a process that left no note yet
        lock.error_ = "it is in use";
      } else {
        lock.errno_ = failure;
        lock.error_ = std::strerror(failure);
      }
      ::close(fd);
      return lock;
    }
    if (!stillAtPath(fd, path)) {
      ::close(fd);
      continue;
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
      // The lock holds without the note; a second copy then names no process.
    }
    lock.fd_ = fd;
    lock.path_ = path;
    lock.error_.clear();
    return lock;
  }
  lock.error_ = "its lock file keeps changing";
  return lock;
}

pid_t StoreLock::holderOf(const std::string& storePath) {
  const int fd = ::open(lockPath(storePath).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  flock probe = wholeFile(F_WRLCK);
  pid_t holder = 0;
  if (::fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK) {
    holder = pidWrittenIn(fd);
    if (holder == 0) holder = -1;  // held, by a process that left no note yet
  }
  ::close(fd);
  return holder;
}

StoreLock::StoreLock(StoreLock&& other) noexcept { *this = std::move(other); }

StoreLock& StoreLock::operator=(StoreLock&& other) noexcept {
  if (this != &other) {
    release();
    fd_ = other.fd_;
    path_ = std::move(other.path_);
    holder_ = other.holder_;
    error_ = std::move(other.error_);
    errno_ = other.errno_;
    other.fd_ = -1;
  }
  return *this;
}

StoreLock::~StoreLock() { release(); }

void StoreLock::release() {
  if (fd_ < 0) return;
  // Removed while still held, so no one can lock the old file after us and
  // believe they hold the store.
  ::unlink(path_.c_str());
  ::close(fd_);
  fd_ = -1;
}

}  // namespace rw

#pragma once
// Holds stderr shut for the life of the object. System libraries (sound
// drivers, display clients) write straight to stderr while a device is looked
// for; the game states the outcome in one line of its own instead. The
// descriptor is put back as soon as the object goes.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace rw {

class QuietStderr {
 public:
  QuietStderr() {
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
    if (null >= 0) ::close(null);
  }
  ~QuietStderr() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace rw

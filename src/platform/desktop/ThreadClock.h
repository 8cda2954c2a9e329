#pragma once
// The calling thread's CPU time, for the renderer's own figures: time spent
// waiting (for the driver, for the display) does not count.
#include <ctime>

namespace rw {

inline double threadMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

}  // namespace rw

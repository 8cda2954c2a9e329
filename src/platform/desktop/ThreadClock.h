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

// Runs one draw call and adds the CPU time spent inside it to `driverMs`:
// with a software driver that is its shading and rasterising set-up (a
// GPU's work), with a GPU next to nothing.
template <class Draw>
void timedDraw(double& driverMs, Draw&& draw) {
  const double started = threadMilliseconds();
  draw();
  driverMs += threadMilliseconds() - started;
}

}  // namespace rw

/*
 * Picks the clock's reading from the first source that applies: a fixed time, then a start time
 * plus the World's real ticks, then the system clock.
 */
#include "platform/sdk/DeviceClock.h"

#include <chrono>

#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace rw {

DeviceClock& DeviceClock::of(World& world) {
  return world.getOrProvide<DeviceClock>();
}

std::int64_t DeviceClock::nowMilliseconds() const {
  if (fixed_) return *fixed_;
  if (time_) return startMs_ + time_->realTicks() / (Time::kTicksPerSecond / 1000);
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t DeviceClock::nowSeconds() const {
  const std::int64_t ms = nowMilliseconds();
  // Plain division would round towards zero; -1500 ms must give -2, not -1.
  return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);  // floor, also before 1970
}

void DeviceClock::advance(std::int64_t ms) { fixed_ = nowMilliseconds() + ms; }

}  // namespace rw

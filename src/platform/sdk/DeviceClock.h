#pragma once
// The device's wall clock (what the phone's clock says), as milliseconds
// since 1970 UTC. The player may set it back or forward; tests and scripts
// set it outright. Game time is the World's Time, never this.
#include <cstdint>
#include <optional>

namespace rw {

class Time;
class World;

class DeviceClock {
 public:
  static DeviceClock& of(World& world);

  std::int64_t nowMilliseconds() const;
  std::int64_t nowSeconds() const;
  // From now on the clock reads `ms` (and moves only by advance()).
  void set(std::int64_t ms) { fixed_ = ms; }
  void setSeconds(std::int64_t seconds) { fixed_ = seconds * 1000; }
  // Moves a set clock; a running clock is first set to its current reading.
  void advance(std::int64_t ms);
  // From now on the clock reads `startMs` plus the World's real time: a run
  // that is recorded, and its replay, see the same dates whenever they play.
  void runWith(std::int64_t startMs, const Time& time) {
    fixed_.reset();
    startMs_ = startMs;
    time_ = &time;
  }

 private:
  std::optional<std::int64_t> fixed_;
  std::int64_t startMs_ = 0;
  const Time* time_ = nullptr;
};

}  // namespace rw

#pragma once
// Game time and real time, kept as integer nanosecond ticks so that long runs
// do not drift. The World advances it once per frame.
#include <cstdint>

namespace rw {

class Time {
 public:
  static constexpr std::int64_t kTicksPerSecond = 1'000'000'000;
  static std::int64_t toTicks(double seconds) {
    return static_cast<std::int64_t>(seconds * double(kTicksPerSecond) + (seconds >= 0 ? 0.5 : -0.5));
  }
  static double toSeconds(std::int64_t ticks) { return double(ticks) / double(kTicksPerSecond); }

  // Frame time in game seconds (real delta x time scale); inside a physics
  // step it is the physics step length, as fixed-step code expects.
  float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  // Seconds of game time since start.
  double time() const { return toSeconds(scaledTicks_); }
  double realtimeSinceStartup() const { return toSeconds(realTicks_); }
  float fixedDeltaTime() const { return fixedDeltaTime_; }
  void setFixedDeltaTime(float seconds) { fixedDeltaTime_ = seconds > 0 ? seconds : fixedDeltaTime_; }
  // A long frame (a stall, a debugger) advances the game at most this much.
  float maximumDeltaTime() const { return maximumDeltaTime_; }
  std::int64_t frameCount() const { return frameCount_; }

  std::int64_t scaledTicks() const { return scaledTicks_; }
  std::int64_t realTicks() const { return realTicks_; }

  // Driven by the World.
  void beginFrame(double realSeconds) {
    if (realSeconds < 0) realSeconds = 0;
    if (realSeconds > maximumDeltaTime_) realSeconds = maximumDeltaTime_;
    const std::int64_t real = toTicks(realSeconds);
    const std::int64_t scaled = toTicks(realSeconds * timeScale_);
    realTicks_ += real;
    scaledTicks_ += scaled;
    unscaledDeltaTime_ = static_cast<float>(realSeconds);
    deltaTime_ = static_cast<float>(toSeconds(scaled));
    ++frameCount_;
  }
  // True while another physics step is owed to the game clock.
  bool fixedStepDue() const { return fixedTicks_ + toTicks(fixedDeltaTime_) <= scaledTicks_; }
  void advanceFixed() { fixedTicks_ += toTicks(fixedDeltaTime_); }
  void setInFixedStep(bool on) { inFixedStep_ = on; }

 private:
  std::int64_t realTicks_ = 0;
  std::int64_t scaledTicks_ = 0;
  std::int64_t fixedTicks_ = 0;
  std::int64_t frameCount_ = 0;
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  float timeScale_ = 1;
  float fixedDeltaTime_ = 0.02f;
  float maximumDeltaTime_ = 1.0f / 3.0f;
  bool inFixedStep_ = false;
};

}  // namespace rw

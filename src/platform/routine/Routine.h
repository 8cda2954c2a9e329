#pragma once
// TimedRoutine as a C++20 coroutine:
//
//   Routine GameManager::HealthAdd() {
//     co_await nextFrame();
//     HealthPlus->setActive(true);
//     co_await waitSeconds(4);
//     HealthPlus->setActive(false);
//   }
//   startRoutine(HealthAdd());
//
// A routine runs at once up to its first wait. It is owned by the component
// that started it and ends, without resuming, when that component's object is
// destroyed or the component stops its routines.
#include <coroutine>
#include <cstdint>
#include <exception>

namespace rw {

using RoutineId = std::uint64_t;
class RoutineScheduler;

class Routine {
 public:
  struct promise_type {
    RoutineScheduler* scheduler = nullptr;
    RoutineId id = 0;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = other.handle_;
      other.handle_ = {};
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

enum class WaitClock { Scaled, Real, Frame };

// What a routine awaits: seconds of game time, seconds of real time, or the
// next frame. A game-time wait of 0 (or less) also resumes on the next frame.
struct Wait {
  WaitClock clock;
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

inline Wait waitSeconds(double seconds) { return Wait{WaitClock::Scaled, seconds}; }
inline Wait waitRealSeconds(double seconds) { return Wait{WaitClock::Real, seconds}; }
inline Wait nextFrame() { return Wait{WaitClock::Frame, 0}; }

}  // namespace rw

#pragma once
// Work done once per process at start-up, away from the frame: generated art
// and sounds. `parallelFor` shares out independent jobs over a few threads
// (each job writes only its own result, so the result is the same whatever
// the number of threads); `MadeOnce` makes a value once, either begun early
// on a thread of its own or, if nobody began it, on first use.
#include <functional>
#include <future>
#include <memory>
#include <mutex>

namespace rw {

// Runs job(0) .. job(count - 1) on up to `threads` threads, the calling one
// among them; `threads` 0 uses a few (at most four).
void parallelFor(std::size_t count, int threads, const std::function<void(std::size_t)>& job);

template <class T>
class MadeOnce {
 public:
  explicit MadeOnce(std::function<T()> make) : make_(std::move(make)) {}
  // Begins making it on a thread of its own, if it is not begun yet.
  void begin() { start(std::launch::async); }
  // The value; waits for it if it is being made, makes it here if not begun.
  const T& get() {
    start(std::launch::deferred);
    return *made_.get();
  }

 private:
  void start(std::launch how) {
    std::call_once(started_, [&] {
      made_ = std::async(how, [this] { return std::make_shared<const T>(make_()); }).share();
    });
  }
  std::function<T()> make_;
  std::once_flag started_;
  std::shared_future<std::shared_ptr<const T>> made_;
};

}  // namespace rw

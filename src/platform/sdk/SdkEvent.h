#pragma once
// An event that platform services raise on the main thread: handlers run in
// the order they subscribed. A handler may subscribe or unsubscribe others
// while the event runs; those changes apply from the next raise.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace rw {

template <class... Args>
class SdkEvent {
 public:
  using Handler = std::function<void(Args...)>;
  using Subscription = std::uint64_t;

  Subscription subscribe(Handler handler) {
    handlers_.push_back({++lastId_, std::move(handler)});
    return lastId_;
  }
  void unsubscribe(Subscription id) {
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
      if (it->first == id) {
        handlers_.erase(it);
        return;
      }
  }
  void raise(Args... args) const {
    const auto copy = handlers_;
    for (const auto& [id, handler] : copy) handler(args...);
  }

 private:
  std::vector<std::pair<Subscription, Handler>> handlers_;
  Subscription lastId_ = 0;
};

}  // namespace rw

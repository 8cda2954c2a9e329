#pragma once
// Runs TimedRoutines and delayed calls for one World. Two clocks (game and
// real), integer ticks; due entries run in (due time, sequence) order, so ties
// go first in, first out.
#include <cstdint>
#include <functional>
#include <queue>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

namespace rw {

class Component;
class Time;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : time_(time) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine up to its first wait; it belongs to `owner`.
  RoutineId start(Component& owner, Routine routine);
  void stop(RoutineId id);
  void stopAll(const Component& owner);
  bool running(RoutineId id) const { return routines_.count(id) != 0; }
  std::size_t liveRoutines() const { return routines_.size(); }

  // Delayed calls by name on a component (game time). repeat <= 0: once.
  void invoke(Component& owner, std::string method, double delay, double repeat = 0);
  void cancelInvoke(const Component& owner, std::string_view method = {});
  bool isInvoking(const Component& owner, std::string_view method) const;
  // A plain callback after `delay` seconds of game time, dropped when `owner`
  // (any Ref-able object) is gone.
  void after(Ref<Object> owner, double delay, std::function<void()> fn);

  // Everything owned by this component ends now (its object is going).
  void dropOwner(const Component& owner);

  // Frame step: resume due routines and run due calls.
  void runDue();

  // Used by the awaiters.
  void schedule(RoutineId id, WaitClock clock, double seconds);

 private:
  struct RoutineState {
    Routine::Handle handle;
    std::uint64_t ownerId;
    Ref<Component> owner;
    bool running = false;
    bool killed = false;
  };
  struct Call {
    std::uint64_t ownerId;
    Ref<Object> owner;
    std::string method;  // empty for a plain callback
    std::function<void()> fn;
    double repeat = 0;
  };
  struct Entry {
    std::int64_t due;
    std::uint64_t seq;
    std::uint64_t target;  // routine id or call id
    bool isCall;
    bool operator>(const Entry& o) const { return due != o.due ? due > o.due : seq > o.seq; }
  };
  using Queue = std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>>;

  void resume(RoutineId id);
  void finish(RoutineId id);
  void runCall(std::uint64_t callId);
  void push(Queue& q, std::int64_t due, std::uint64_t target, bool isCall);
  void drain(Queue& q, std::int64_t now, std::uint64_t seqCut);

  const Time& time_;
  std::unordered_map<RoutineId, RoutineState> routines_;
  std::unordered_map<std::uint64_t, Call> calls_;
  Queue scaled_, real_;
  std::vector<std::pair<std::int64_t, RoutineId>> nextFrame_;  // (frame it was made in, id)
  std::uint64_t nextId_ = 1;
  std::uint64_t nextSeq_ = 1;
};

}  // namespace rw

/*
 * Runs coroutines and delayed calls on game time, real time or frame count. start runs a routine
 * to its first co_await, which comes back through Wait::await_suspend into schedule; runDue later
 * takes due entries from the queues and resumes them or makes their calls. The queues hold only
 * ids, while routines_ and calls_ hold the state, so cancelling just erases the state and a
 * leftover queue entry finds nothing when it comes due.
 */
#include "platform/routine/RoutineScheduler.h"

#include "platform/core/Component.h"
#include "platform/core/Time.h"
#include "platform/routine/Message.h"

namespace rw {

// Relies on start having filled in the promise before the first resume.
void Wait::await_suspend(Routine::Handle h) const {
  h.promise().scheduler->schedule(h.promise().id, clock, seconds);
}

RoutineScheduler::~RoutineScheduler() {
  for (auto& [id, st] : routines_) st.handle.destroy();
}

RoutineId RoutineScheduler::start(Component& owner, Routine routine) {
  // Takes the frame over from the Routine, whose destructor would otherwise destroy it on return.
  Routine::Handle h = routine.release();
  if (!h) return 0;
  owner.scheduled_ = true;
  const RoutineId id = nextId_++;
  h.promise().scheduler = this;
  h.promise().id = id;
  routines_.emplace(id, RoutineState{h, owner.id(), Ref<Component>(owner)});
  // A routine that never waits is finished and erased inside this call, so the id returned may
  // already be out of use.
  resume(id);
  return id;
}

void RoutineScheduler::resume(RoutineId id) {
  auto it = routines_.find(id);
  if (it == routines_.end()) return;
  // A routine whose owner is gone is destroyed here without running further.
  if (!it->second.owner || it->second.killed) {
    finish(id);
    return;
  }
  Routine::Handle h = it->second.handle;
  // While this is set, finish only marks the routine as killed, so the frame behind h outlives the
  // resume even if the routine stops itself.
  it->second.running = true;
  h.resume();
  // The map may have changed while the routine ran.
  it = routines_.find(id);
  if (it == routines_.end()) return;
  it->second.running = false;
  if (h.done() || it->second.killed) finish(id);
}

void RoutineScheduler::finish(RoutineId id) {
  auto it = routines_.find(id);
  if (it == routines_.end()) return;
  if (it->second.running) {  // stopped from inside itself: end at its next wait
    it->second.killed = true;
    return;
  }
  Routine::Handle h = it->second.handle;
  // Erased before the frame is destroyed, so destructors of the routine's locals that call back in
  // no longer find it.
  routines_.erase(it);
  h.destroy();
}

void RoutineScheduler::stop(RoutineId id) { finish(id); }

void RoutineScheduler::stopAll(const Component& owner) {
  // Ids are gathered first because finish erases from the map being walked. Matching by owner id
  // works even if the Ref no longer resolves.
  std::vector<RoutineId> ids;
  for (const auto& [id, st] : routines_)
    if (st.ownerId == owner.id()) ids.push_back(id);
  for (RoutineId id : ids) finish(id);
}

void RoutineScheduler::dropOwner(const Component& owner) {
  stopAll(owner);
  cancelInvoke(owner);
}

void RoutineScheduler::push(Queue& q, std::int64_t due, std::uint64_t target, bool isCall) {
  q.push(Entry{due, nextSeq_++, target, isCall});
}

void RoutineScheduler::schedule(RoutineId id, WaitClock clock, double seconds) {
  switch (clock) {
    case WaitClock::Frame:
      // Stamped with the current frame, so runDue can tell a wait made this frame from an older
      // one.
      nextFrame_.emplace_back(time_.frameCount(), id);
      break;
    case WaitClock::Scaled:
      if (seconds <= 0)
        nextFrame_.emplace_back(time_.frameCount(), id);
      else
        push(scaled_, time_.scaledTicks() + Time::toTicks(seconds), id, false);
      break;
    case WaitClock::Real:
      if (seconds <= 0)
        nextFrame_.emplace_back(time_.frameCount(), id);
      else
        push(real_, time_.realTicks() + Time::toTicks(seconds), id, false);
      break;
  }
}

void RoutineScheduler::invoke(Component& owner, std::string method, double delay, double repeat) {
  owner.scheduled_ = true;
  const std::uint64_t callId = nextId_++;
  calls_.emplace(callId, Call{owner.id(), Ref<Object>(&owner), std::move(method), nullptr, repeat});
  // A negative delay counts as 0. Even then the method isn't called here but from a later drain of
  // the scaled queue.
  push(scaled_, time_.scaledTicks() + Time::toTicks(delay > 0 ? delay : 0), callId, true);
}

void RoutineScheduler::after(Ref<Object> owner, double delay, std::function<void()> fn) {
  const std::uint64_t callId = nextId_++;
  Object* o = owner.get();
  // With an empty owner the call is still queued, but runCall drops it without running fn.
  calls_.emplace(callId, Call{o ? o->id() : 0, owner, {}, std::move(fn), 0});
  push(scaled_, time_.scaledTicks() + Time::toTicks(delay > 0 ? delay : 0), callId, true);
}

void RoutineScheduler::cancelInvoke(const Component& owner, std::string_view method) {
  for (auto it = calls_.begin(); it != calls_.end();) {
    // Calls made through after have no method name and are left alone; an empty method argument
    // matches the owner's named calls.
    if (it->second.ownerId == owner.id() && !it->second.method.empty() &&
        (method.empty() || it->second.method == method))
      it = calls_.erase(it);
    else
      ++it;
  }
}

bool RoutineScheduler::isInvoking(const Component& owner, std::string_view method) const {
  for (const auto& [id, call] : calls_)
    if (call.ownerId == owner.id() && call.method == method) return true;
  return false;
}

void RoutineScheduler::runCall(std::uint64_t callId) {
  auto it = calls_.find(callId);
  if (it == calls_.end()) return;
  Object* owner = it->second.owner.get();
  if (!owner) {
    calls_.erase(it);
    return;
  }
  if (it->second.fn) {
    // Moved out and erased before it runs, as fn may itself add or cancel calls and change the
    // map.
    auto fn = std::move(it->second.fn);
    calls_.erase(it);
    fn();
    return;
  }
  // Copied, because the entry may be erased before or during the call.
  const std::string method = it->second.method;
  const double repeat = it->second.repeat;
  // Queued again before the call, so a method that cancels itself also ends the repetition. The
  // next time counts from now, not from the due time: a call due at 1.0 but run at 1.02 with
  // repeat 1 comes next at 2.02.
  if (repeat > 0)
    push(scaled_, time_.scaledTicks() + Time::toTicks(repeat), callId, true);
  else
    calls_.erase(it);
  auto* component = static_cast<Component*>(owner);
  callByName(*component, method);
}

void RoutineScheduler::drain(Queue& q, std::int64_t now, std::uint64_t seqCut) {
  // Entries queued during this pass wait for the next frame, so a routine
  // that waits again is never resumed twice in one frame.
  std::vector<Entry> later;
  while (!q.empty() && q.top().due <= now) {
    Entry e = q.top();
    q.pop();
    if (e.seq >= seqCut) {
      // Set aside and not pushed back at once, since the loop would pop it again without end.
      later.push_back(e);
      continue;
    }
    if (e.isCall)
      runCall(e.target);
    else
      resume(e.target);
  }
  for (const Entry& e : later) q.push(e);
}

void RoutineScheduler::runDue() {
  // Taken before anything resumes. A routine woken below that then waits for a tiny time gets a
  // number at or above this cut and stays queued until the next pass.
  const std::uint64_t seqCut = nextSeq_;
  // Next-frame waits first, in the order they were made; one made during
  // this frame (in Start or Update, say) waits for the next frame.
  std::vector<std::pair<std::int64_t, RoutineId>> due;
  // Leaves an empty list for waits made by the routines resumed below, so the loop doesn't walk a
  // vector that is growing.
  due.swap(nextFrame_);
  std::vector<std::pair<std::int64_t, RoutineId>> later;
  for (const auto& [frame, id] : due) {
    if (frame >= time_.frameCount())
      later.emplace_back(frame, id);
    else
      resume(id);
  }
  // Put back in front, as these waits are older than those added during the loop.
  nextFrame_.insert(nextFrame_.begin(), later.begin(), later.end());
  drain(scaled_, time_.scaledTicks(), seqCut);
  drain(real_, time_.realTicks(), seqCut);
}

}  // namespace rw

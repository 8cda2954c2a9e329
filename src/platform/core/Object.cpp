/*
 * Hands out table slots to objects and takes them back, reusing the most recently freed first. A
 * reused slot keeps its raised generation, which is what makes old handles miss.
 */
#include "platform/core/Object.h"

namespace rw {

HandleTable& HandleTable::table() {
  static HandleTable t;
  return t;
}

Handle HandleTable::acquire(Object* object) {
  HandleTable& t = table();
  std::uint32_t index;
  if (!t.free_.empty()) {
    index = t.free_.back();
    t.free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(t.slots_.size());
    t.slots_.emplace_back();
  }
  t.slots_[index].object = object;
  return Handle{index, t.slots_[index].generation};
}

void HandleTable::release(Handle handle) {
  HandleTable& t = table();
  if (handle.generation == 0 || handle.index >= t.slots_.size()) return;
  Slot& s = t.slots_[handle.index];
  // A stale handle must not free the slot's new owner, and a repeated release must not list the
  // slot twice.
  if (s.generation != handle.generation) return;
  s.object = nullptr;
  // On wrap-around 0 is skipped, because it means no object.
  if (++s.generation == 0) s.generation = 1;
  t.free_.push_back(handle.index);
}

std::size_t HandleTable::liveCount() {
  std::size_t n = 0;
  for (const Slot& s : table().slots_) n += s.object != nullptr;
  return n;
}

}  // namespace rw

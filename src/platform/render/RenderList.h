#pragma once
// The list a kind of drawn component sits in while it is enabled. A member
// knows its own place, so joining and leaving cost O(1) whatever the size of
// the scene; leaving moves the last member into the gap, so the order is
// that of joins and leaves (repeatable, not creation order).
#include <cstddef>
#include <vector>

namespace rw {

template <class T>
class RenderList;

// Base of every component a RenderList holds.
class RenderListEntry {
 public:
  bool inRenderList() const { return slot_ >= 0; }

 private:
  template <class T>
  friend class RenderList;
  int slot_ = -1;
};

template <class T>
class RenderList {
 public:
  const std::vector<T*>& items() const { return items_; }
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }

  void add(T& item) {
    RenderListEntry& e = item;
    if (e.slot_ >= 0) return;
    e.slot_ = static_cast<int>(items_.size());
    items_.push_back(&item);
  }
  void remove(T& item) {
    RenderListEntry& e = item;
    if (e.slot_ < 0) return;
    const std::size_t at = static_cast<std::size_t>(e.slot_);
    T* last = items_.back();
    items_[at] = last;
    static_cast<RenderListEntry&>(*last).slot_ = static_cast<int>(at);
    items_.pop_back();
    e.slot_ = -1;
  }

 private:
  std::vector<T*> items_;
};

}  // namespace rw

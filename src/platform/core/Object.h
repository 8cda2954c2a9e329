#pragma once
// Base of everything a Ref can point at (scene objects and components). Each
// object owns one slot of the process-wide handle table for as long as it is
// alive; destroying it bumps the slot's generation so every Ref reads empty.
#include <cstdint>
#include <vector>

namespace rw {

struct Handle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 never names a live object
  friend bool operator==(Handle, Handle) = default;
};

class Object;

class HandleTable {
 public:
  static Handle acquire(Object* object);
  static void release(Handle handle);
  static Object* resolve(Handle handle) {
    auto& slots = table().slots_;
    if (handle.generation == 0 || handle.index >= slots.size()) return nullptr;
    const Slot& s = slots[handle.index];
    return s.generation == handle.generation ? s.object : nullptr;
  }
  static std::size_t liveCount();

 private:
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
  };
  static HandleTable& table();
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
};

class Object {
 public:
  Object() : handle_(HandleTable::acquire(this)) {}
  virtual ~Object() { HandleTable::release(handle_); }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Handle handle() const { return handle_; }
  // Unique per live object and never reused while a Ref to it may exist;
  // used to order results stably (never pointer order).
  std::uint64_t id() const { return (std::uint64_t(handle_.generation) << 32) | handle_.index; }
  bool alive() const { return !dead_; }

 protected:
  // Called once by destroy(): from now on every Ref to this object is empty,
  // even though its memory lives on until the end-of-frame flush.
  void markDead() {
    if (dead_) return;
    dead_ = true;
    HandleTable::release(handle_);
    handle_ = {};
  }

 private:
  Handle handle_;
  bool dead_ = false;
};

}  // namespace rw

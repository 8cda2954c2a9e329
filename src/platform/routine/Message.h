#pragma once
// Methods reachable by name: delayed calls (`invoke("UnstopableSound", 2)`)
// and named messages (`sendMessage(obj, "ChangeHealth", -damage)`). Each class
// declares a small static table next to itself:
//
//   const MessageTable* Health::messages() const {
//     static const MessageTable table{{"ChangeHealth", bindMessage(&Health::ChangeHealth)}};
//     return &table;
//   }
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <glm/vec3.hpp>

namespace rw {

class Component;
class SceneObject;

using MessageArg = std::variant<std::monostate, bool, int, float, std::string, glm::vec3>;

// Reads an argument as A; ints and floats convert into each other.
template <class A>
std::optional<A> messageArgAs(const MessageArg& arg) {
  if (const A* v = std::get_if<A>(&arg)) return *v;
  if constexpr (std::is_same_v<A, float>) {
    if (const int* i = std::get_if<int>(&arg)) return static_cast<float>(*i);
  } else if constexpr (std::is_same_v<A, int>) {
    if (const float* f = std::get_if<float>(&arg)) return static_cast<int>(*f);
  }
  return std::nullopt;
}

using MessageHandler = std::function<bool(Component&, const MessageArg&)>;

template <class T>
MessageHandler bindMessage(void (T::*method)()) {
  return [method](Component& c, const MessageArg&) {
    (static_cast<T&>(c).*method)();
    return true;
  };
}

template <class T, class A>
MessageHandler bindMessage(void (T::*method)(A)) {
  using Arg = std::decay_t<A>;
  return [method](Component& c, const MessageArg& arg) {
    std::optional<Arg> v = messageArgAs<Arg>(arg);
    if (!v) return false;
    (static_cast<T&>(c).*method)(*v);
    return true;
  };
}

class MessageTable {
 public:
  using Entry = std::pair<std::string_view, MessageHandler>;
  MessageTable(std::initializer_list<Entry> entries, const MessageTable* base = nullptr)
      : entries_(entries), base_(base) {}
  const MessageHandler* find(std::string_view name) const;

 private:
  std::vector<Entry> entries_;
  const MessageTable* base_;
};

enum class SendOptions { DontRequireReceiver, RequireReceiver };

// Calls `name` on every component of the object that has it. Returns whether
// any component received it; with RequireReceiver a miss is logged as an error.
bool sendMessage(SceneObject& target, std::string_view name, const MessageArg& arg = {},
                 SendOptions options = SendOptions::DontRequireReceiver);
// The object, then each of its parents up to the root.
bool sendMessageUpwards(SceneObject& target, std::string_view name, const MessageArg& arg = {},
                        SendOptions options = SendOptions::DontRequireReceiver);
// The object and all its active children, depth first.
bool broadcastMessage(SceneObject& target, std::string_view name, const MessageArg& arg = {},
                      SendOptions options = SendOptions::DontRequireReceiver);
// Calls the method on one component (used by delayed calls).
bool callByName(Component& component, std::string_view name, const MessageArg& arg = {});

}  // namespace rw

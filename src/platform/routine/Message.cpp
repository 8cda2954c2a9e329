/*
 * Finds handlers by name and calls them on one component, an object, its ancestors or its subtree.
 * The three send functions build on deliver, which tries an object's components through
 * callByName, and pass the combined result to report. Handlers run synchronously and may change or
 * destroy objects, so the walks check what is still alive as they go.
 */
#include "platform/routine/Message.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace rw {

// Own entries are searched before the base table, so a derived class's entry hides a base entry of
// the same name.
const MessageHandler* MessageTable::find(std::string_view name) const {
  for (const auto& [n, handler] : entries_)
    if (n == name) return &handler;
  return base_ ? base_->find(name) : nullptr;
}

bool callByName(Component& component, std::string_view name, const MessageArg& arg) {
  const MessageTable* table = component.messages();
  const MessageHandler* handler = table ? table->find(name) : nullptr;
  if (!handler) return false;
  // The handler returns false without calling the method if the argument doesn't convert, so a
  // mismatch counts as not received.
  if (!(*handler)(component, arg)) {
    Log::error("Message " + std::string(name) + " has the wrong argument for " + component.name());
    return false;
  }
  return true;
}

namespace {

bool deliver(SceneObject& target, std::string_view name, const MessageArg& arg) {
  if (!target.alive() || !target.activeInHierarchy()) return false;
  bool received = false;
  // Index loop: a receiver may add components while we walk.
  for (std::size_t i = 0; i < target.components().size(); ++i) {
    Component* c = target.components()[i].get();
    if (c->alive() && callByName(*c, name, arg)) received = true;
  }
  return received;
}

bool report(bool received, std::string_view name, const SceneObject& target, SendOptions options) {
  if (!received && options == SendOptions::RequireReceiver)
    Log::error("SendMessage " + std::string(name) + " has no receiver on " + target.name() + "!");
  return received;
}

bool broadcast(SceneObject& target, std::string_view name, const MessageArg& arg) {
  // An inactive object ends the walk for its whole subtree.
  if (!target.alive() || !target.activeInHierarchy()) return false;
  bool received = deliver(target, name, arg);
  const std::vector<Transform*> children = target.transform().children();
  for (Transform* child : children)
    if (child->alive()) received = broadcast(child->sceneObject(), name, arg) || received;
  return received;
}

}  // namespace

bool sendMessage(SceneObject& target, std::string_view name, const MessageArg& arg, SendOptions options) {
  return report(deliver(target, name, arg), name, target, options);
}

bool sendMessageUpwards(SceneObject& target, std::string_view name, const MessageArg& arg, SendOptions options) {
  bool received = false;
  Ref<SceneObject> self(target);
  for (Ref<Transform> t(target.transform()); t;) {
    received = deliver(t->sceneObject(), name, arg) || received;
    // A receiver may have destroyed this transform; the walk then ends. An inactive ancestor is
    // passed over, but its parents are still tried.
    t = t ? Ref<Transform>(t->parent()) : Ref<Transform>();
  }
  return self ? report(received, name, target, options) : received;
}

bool broadcastMessage(SceneObject& target, std::string_view name, const MessageArg& arg, SendOptions options) {
  return report(broadcast(target, name, arg), name, target, options);
}

}  // namespace rw

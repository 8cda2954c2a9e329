/*
 * Keeps a count per object and kind of widget, so an object carrying several widgets stays listed
 * until the last one goes.
 */
#include "platform/ui/WidgetRegistry.h"

#include "platform/core/World.h"

namespace rw {

WidgetRegistry& WidgetRegistry::of(World& world) { return world.getOrProvide<WidgetRegistry>(); }

// Unlike of(), this does not create a registry, so callers must check for null.
WidgetRegistry* WidgetRegistry::find(World& world) { return world.tryGet<WidgetRegistry>(); }

void WidgetRegistry::remove(const SceneObject& object, Kind kind) {
  auto it = counts_.find(&object);
  if (it == counts_.end()) return;
  Counts& c = it->second;
  if (c.of[kind] > 0) --c.of[kind];
  // The empty entry must go, because isWidget() tests only for its presence.
  if (c.of[kRect] + c.of[kGraphic] + c.of[kSelectable] == 0) counts_.erase(it);
}

bool WidgetRegistry::hasRect(const SceneObject& object) const {
  auto it = counts_.find(&object);
  return it != counts_.end() && it->second.of[kRect] > 0;
}

std::vector<const SceneObject*> WidgetRegistry::objects() const {
  std::vector<const SceneObject*> out;
  out.reserve(counts_.size());
  for (const auto& [object, counts] : counts_) out.push_back(object);
  return out;
}

}  // namespace rw

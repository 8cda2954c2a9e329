#pragma once
// The objects that carry widgets (a RectTransform, a Graphic or a
// Selectable), kept as widgets come and go, so the screen's layout visits
// those objects and the branches above them instead of the whole scene.
// A widget counts from its Awake to its destruction, enabled or not: a
// disabled image still holds its place in the layout.
#include <unordered_map>
#include <vector>

namespace rw {

class World;
class SceneObject;

class WidgetRegistry {
 public:
  enum Kind { kRect, kGraphic, kSelectable };

  static WidgetRegistry& of(World& world);
  static WidgetRegistry* find(World& world);

  void add(const SceneObject& object, Kind kind) { ++counts_[&object].of[kind]; }
  void remove(const SceneObject& object, Kind kind);

  bool isWidget(const SceneObject& object) const { return counts_.count(&object) > 0; }
  bool hasRect(const SceneObject& object) const;
  // Every object with a widget on it, in no particular order.
  std::vector<const SceneObject*> objects() const;

 private:
  struct Counts {
    int of[3] = {0, 0, 0};
  };
  std::unordered_map<const SceneObject*, Counts> counts_;
};

}  // namespace rw

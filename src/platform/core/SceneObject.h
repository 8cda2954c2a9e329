#pragma once
// SceneObject: a node of the scene graph with a name, a tag, a layer, an
// active flag, a Transform and the components attached to it. The World owns
// every SceneObject; a SceneObject owns its components.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace rw {

class World;

class SceneObject final : public Object {
 public:
  SceneObject(World& world, std::string name);
  ~SceneObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  // A change moves the World's layer clock, so what follows layers (the
  // physics) looks at them only after one changed.
  void setLayer(int layer);

  // The object's own flag, and whether it and all its parents are active.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  Transform& transform() const { return *transform_; }
  World& world() const { return *world_; }
  Ref<SceneObject> ref() { return Ref<SceneObject>(this); }
  // Creation order in its World: lists kept out of the tree (what is drawn,
  // the widgets) sort by it where the tree's order matters.
  std::uint64_t serial() const { return serial_; }

  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& c = *component;
    attach(std::move(component), hookMaskOf<T>());
    return c;
  }

  template <class T>
  T* getComponent() const {
    for (const auto& c : components_)
      if (c->alive())
        if (T* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (c->alive())
        if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // This object first, then its descendants depth first; inactive ones only
  // when asked.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (Transform* child : transform_->children())
      if (T* t = child->sceneObject().getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collectInChildren(out, includeInactive);
    return out;
  }
  // This object first, then its parents up to the root.
  template <class T>
  T* getComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent())
      if (T* found = t->sceneObject().getComponent<T>()) return found;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Kept across scene loads (the object and its children).
  bool persistent() const { return persistent_; }
  void setPersistent(bool on) { persistent_ = on; }

  void refreshActiveInHierarchy();

 private:
  friend class World;
  friend class Component;
  void attach(std::unique_ptr<Component> component, unsigned hooks);
  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (T* t : getComponents<T>()) out.push_back(t);
    for (Transform* child : transform_->children()) child->sceneObject().collectInChildren(out, includeInactive);
  }
  void kill();  // first phase of destruction
  void collectActivityChanges(std::vector<SceneObject*>& changed);

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool persistent_ = false;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::uint64_t serial_ = 0;  // creation order in its World
  bool flushQueued_ = false;  // waits in the World's end-of-frame flush
};

// Shows or hides an object, when there is one (a link may be unset or gone).
inline void showObject(SceneObject* object, bool shown) {
  if (object) object->setActive(shown);
}
inline void showObject(const Ref<SceneObject>& object, bool shown) { showObject(object.get(), shown); }

}  // namespace rw

#include "platform/core/SceneObject.h"

#include "platform/core/World.h"

namespace rw {

SceneObject::SceneObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {
  auto t = std::make_unique<Transform>();
  transform_ = t.get();
  t->owner_ = this;
  t->world_ = &world;
  t->awoken_ = t->started_ = true;
  components_.push_back(std::move(t));
}

SceneObject::~SceneObject() = default;

void SceneObject::attach(std::unique_ptr<Component> component, unsigned hooks) {
  Component& c = *component;
  c.owner_ = this;
  c.hooks_ = hooks;
  c.ownerActive_ = activeInHierarchy_;
  components_.push_back(std::move(component));
  world_->registerComponent(c);
}

void SceneObject::setLayer(int layer) {
  if (layer_ == layer) return;
  layer_ = layer;
  world_->noteLayerChange();
}

void SceneObject::setActive(bool active) {
  if (activeSelf_ == active || !alive()) return;
  activeSelf_ = active;
  refreshActiveInHierarchy();
}

void SceneObject::refreshActiveInHierarchy() {
  if (!alive()) return;
  // The whole subtree takes its new state first, then its components hear of
  // it, parents before children: a component waking on a parent already
  // sees its children active.
  std::vector<SceneObject*> changed;
  collectActivityChanges(changed);
  for (SceneObject* o : changed) {
    if (!o->alive()) continue;
    const bool now = o->activeInHierarchy_;
    // Index loops: hooks may add components or children while we walk.
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (!c.alive() || &c == o->transform_) continue;
      if (now)
        world_->activateComponent(c);
      else
        world_->deactivateComponent(c);
    }
  }
}

void SceneObject::collectActivityChanges(std::vector<SceneObject*>& changed) {
  const Transform* parent = transform_->parent();
  const bool now = activeSelf_ && (!parent || parent->sceneObject().activeInHierarchy());
  if (now != activeInHierarchy_) {
    activeInHierarchy_ = now;
    for (auto& c : components_) c->ownerActive_ = now;
    changed.push_back(this);
  }
  for (Transform* child : transform_->children())
    if (child->alive()) child->sceneObject().collectActivityChanges(changed);
}

}  // namespace rw

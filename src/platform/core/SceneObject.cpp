#include "platform/core/SceneObject.h"

#include "platform/core/World.h"

namespace rw {

SceneObject::SceneObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {
  auto t = std::make_unique<Transform>();
  transform_ = t.get();
  t->owner_ = this;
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

void SceneObject::setActive(bool active) {
  if (activeSelf_ == active || !alive()) return;
  activeSelf_ = active;
  refreshActiveInHierarchy();
}

void SceneObject::refreshActiveInHierarchy() {
  if (!alive()) return;
  const Transform* parent = transform_->parent();
  const bool now = activeSelf_ && (!parent || parent->sceneObject().activeInHierarchy());
  if (now != activeInHierarchy_) {
    activeInHierarchy_ = now;
    for (auto& c : components_) c->ownerActive_ = now;
    // Index loops: hooks may add components or children while we walk.
    for (std::size_t i = 0; i < components_.size(); ++i) {
      Component& c = *components_[i];
      if (!c.alive() || &c == transform_) continue;
      if (now)
        world_->activateComponent(c);
      else
        world_->deactivateComponent(c);
    }
  }
  const std::vector<Transform*> children = transform_->children();
  for (Transform* child : children)
    if (child->alive()) child->sceneObject().refreshActiveInHierarchy();
}

}  // namespace rw

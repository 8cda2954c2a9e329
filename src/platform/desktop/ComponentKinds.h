#pragma once
// What a component is, for the desktop's passes over the whole scene. Asking
// with dynamic_cast for each kind, for every component of thousands of
// objects, every frame, costs more than drawing them; the answer depends only
// on the component's class, so it is worked out once per class and kept.
#include "platform/core/Component.h"

namespace rw {

class SceneObject;

enum ComponentKind : unsigned {
  kKindMeshRenderer = 1u << 0,
  kKindSkinnedMesh = 1u << 1,
  kKindLineRenderer = 1u << 2,
  kKindParticleEffect = 1u << 3,
  kKindLight = 1u << 4,
  kKindRectTransform = 1u << 5,
  kKindGraphic = 1u << 6,     // Text, Image, RawImage
  kKindSelectable = 1u << 7,  // Button, Slider, Scrollbar
};

// The kinds of a component's class (0 for the rest).
unsigned componentKinds(const Component& component);
// Every kind among the object's live components.
unsigned objectKinds(const SceneObject& object);

// `component` as T when its kinds say it is one; T must be the class that
// the bit names (or a base of it the bit covers).
template <class T>
T* kindCast(Component* component, unsigned kind) {
  return component && (componentKinds(*component) & kind) ? static_cast<T*>(component) : nullptr;
}

}  // namespace rw

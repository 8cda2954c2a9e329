/*
 * Casts the first component seen of each class to the eight listed types and keeps the resulting
 * bit mask; an object's mask is the OR of its live components' masks.
 */
#include "platform/desktop/ComponentKinds.h"

#include <typeinfo>
#include <unordered_map>

#include "platform/core/SceneObject.h"
#include "platform/render/Renderers.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace rw {

unsigned componentKinds(const Component& c) {
  // Keyed by the class's type_info object: one per class in the program.
  static std::unordered_map<const std::type_info*, unsigned> cache;
  // On a reference, typeid gives the object's dynamic class, so a derived class gets its own
  // entry.
  const std::type_info* type = &typeid(c);
  auto it = cache.find(type);
  if (it != cache.end()) return it->second;
  // The tests are independent: a class that is both a Graphic and a Selectable gets 64 | 128 =
  // 192.
  unsigned kinds = 0;
  if (dynamic_cast<const MeshRenderer*>(&c)) kinds |= kKindMeshRenderer;
  if (dynamic_cast<const SkinnedMeshRenderer*>(&c)) kinds |= kKindSkinnedMesh;
  if (dynamic_cast<const LineRenderer*>(&c)) kinds |= kKindLineRenderer;
  if (dynamic_cast<const ParticleEffect*>(&c)) kinds |= kKindParticleEffect;
  if (dynamic_cast<const Light*>(&c)) kinds |= kKindLight;
  if (dynamic_cast<const RectTransform*>(&c)) kinds |= kKindRectTransform;
  if (dynamic_cast<const Graphic*>(&c)) kinds |= kKindGraphic;
  if (dynamic_cast<const Selectable*>(&c)) kinds |= kKindSelectable;
  // A mask of 0 is stored too, so classes matching nothing also skip the casts next time.
  cache.emplace(type, kinds);
  return kinds;
}

unsigned objectKinds(const SceneObject& o) {
  unsigned kinds = 0;
  // Recomputed on each call, since components can die while their class masks stay fixed.
  for (const auto& c : o.components())
    if (c->alive()) kinds |= componentKinds(*c);
  return kinds;
}

}  // namespace rw

/*
 * Runs a stored builder inside a build scope and places the object tree it returns, under a parent
 * if one is given.
 */
#include "platform/scene/SpawnTemplate.h"

#include <cassert>

#include "platform/core/World.h"

namespace rw {

SceneObject& SpawnTemplate::instantiate(World& world, const Vec3& position, const Quat& rotation,
                                        Transform* parent) const {
  assert(builder_ && "instantiating an empty template");
  World::BuildScope scope(world);
  SceneObject& root = builder_(world);
  // Parented first, so the caller's position and rotation are applied last.
  if (parent) root.transform().setParent(parent, false);
  root.transform().setPosition(position);
  root.transform().setRotation(rotation);
  return root;
}

}  // namespace rw

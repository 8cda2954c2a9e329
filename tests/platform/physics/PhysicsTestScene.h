/*
 * Fills in the physics descriptors from a few arguments and adds the result to the caller's world,
 * returning the handles. Static colliders get their place from the owner pose and have no body,
 * while makeBody puts the position on the body and lets the collider ride on it.
 */
#pragma once
// Small builders for the physics tests' hand-made scenes.
#include "platform/physics/PhysicsWorld.h"

namespace rw::physics_test {

inline ColliderId staticCollider(PhysicsWorld& world, std::uint64_t owner, const glm::vec3& position,
                                 const ColliderShape& shape, int layer = 0, bool trigger = false) {
  ColliderDesc desc;
  desc.shape = shape;
  desc.owner = owner;
  desc.layer = layer;
  desc.isTrigger = trigger;
  desc.ownerPose.position = position;
  return world.addCollider(desc);
}

inline ColliderId staticBox(PhysicsWorld& world, std::uint64_t owner, const glm::vec3& position,
                            const glm::vec3& halfExtents, int layer = 0, bool trigger = false) {
  return staticCollider(world, owner, position, BoxShape{halfExtents}, layer, trigger);
}

struct BodyWithCollider {
  BodyId body;
  ColliderId collider;
};

inline BodyWithCollider makeBody(PhysicsWorld& world, BodyType type, std::uint64_t owner, const glm::vec3& position,
                                 const ColliderShape& shape, int layer = 0, bool trigger = false,
                                 bool gravity = true) {
  BodyDesc body;
  body.type = type;
  body.owner = owner;
  body.pose.position = position;
  body.useGravity = gravity;
  // The body has to exist before its collider is described, because the descriptor carries the
  // body's id. Both get the same owner, so a hit can be matched by either.
  const BodyId id = world.createBody(body);
  ColliderDesc desc;
  desc.shape = shape;
  desc.owner = owner;
  desc.layer = layer;
  desc.isTrigger = trigger;
  desc.body = id;
  return {id, world.addCollider(desc)};
}

}  // namespace rw::physics_test

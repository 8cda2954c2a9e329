/*
 * Answers sphere sweeps and raycasts through a PhysicsWorld and cuts each hit down to distance,
 * point and normal. Triggers are left out of both queries, so a character is not stopped by a
 * volume that only senses. CharacterCollision::of returns the service the world already has, or
 * builds the physics-backed one and registers it.
 */
#include "platform/physics/PhysicsCharacterCollision.h"

#include <memory>

#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"

namespace rw {

namespace {

std::optional<CharacterHit> toCharacterHit(const std::optional<RaycastHit>& hit) {
  if (!hit) return std::nullopt;
  return CharacterHit{hit->distance, hit->point, hit->normal};
}

}  // namespace

std::optional<CharacterHit> PhysicsCharacterCollision::sweepSphere(const Vec3& origin, float radius,
                                                                   const Vec3& direction, float maxDistance,
                                                                   std::uint32_t layerMask) const {
  return toCharacterHit(world_.sphereCast(origin, radius, direction, maxDistance, layerMask, QueryTriggers::Ignore));
}

std::optional<CharacterHit> PhysicsCharacterCollision::raycast(const Vec3& origin, const Vec3& direction,
                                                               float maxDistance, std::uint32_t layerMask) const {
  return toCharacterHit(world_.raycast(origin, direction, maxDistance, layerMask, QueryTriggers::Ignore));
}

CharacterCollision& CharacterCollision::of(World& world) {
  // An implementation provided earlier wins, so a substitute has to be provided before the first
  // call that finds none.
  if (CharacterCollision* provided = world.tryGet<CharacterCollision>()) return *provided;
  std::unique_ptr<CharacterCollision> overPhysics =
      std::make_unique<PhysicsCharacterCollision>(Physics::of(world).world3D());
  return world.provide<CharacterCollision>(std::move(overPhysics));
}

}  // namespace rw

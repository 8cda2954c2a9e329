/*
 * Declares an adapter that lets code written against CharacterCollision query a PhysicsWorld
 * without seeing its types.
 */
#pragma once
// The character controller's queries answered by a Bullet PhysicsWorld.
#include "platform/physics/CharacterCollision.h"

namespace rw {

class PhysicsWorld;

class PhysicsCharacterCollision final : public CharacterCollision {
 public:
  explicit PhysicsCharacterCollision(const PhysicsWorld& world) : world_(world) {}

  std::optional<CharacterHit> sweepSphere(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                                          std::uint32_t layerMask) const override;
  std::optional<CharacterHit> raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                      std::uint32_t layerMask) const override;

 private:
  // Borrowed, not owned: the physics world must outlive this object, since both queries go through
  // the reference.
  const PhysicsWorld& world_;
};

}  // namespace rw

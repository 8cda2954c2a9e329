#pragma once
// What the character controller asks of the world it moves through: a swept
// sphere and a ray against the solid colliders of some layers. The level's
// Bullet world answers through PhysicsCharacterCollision; tests can hand the
// controller a small world of their own.
//
// Both queries follow the physics convention: a shape the sphere (or the
// ray's origin) already touches where it starts is not reported, so the
// player's own capsule never blocks the player.
#include <cstdint>
#include <optional>

#include "platform/core/Math.h"

namespace rw {

class World;

struct CharacterHit {
  float distance = 0;      // how far the sphere's centre (or the ray) travels
  Vec3 point{0, 0, 0};     // the contact point
  Vec3 normal{0, 0, 0};    // the surface's outward normal at the contact
};

class CharacterCollision {
 public:
  virtual ~CharacterCollision() = default;

  // `direction` is unit length. Triggers never block.
  virtual std::optional<CharacterHit> sweepSphere(const Vec3& origin, float radius, const Vec3& direction,
                                                  float maxDistance, std::uint32_t layerMask) const = 0;
  virtual std::optional<CharacterHit> raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                              std::uint32_t layerMask) const = 0;

  // The World's collision for characters: the one provided as a service, or
  // else one over the World's physics, provided on first use.
  static CharacterCollision& of(World& world);
};

}  // namespace rw

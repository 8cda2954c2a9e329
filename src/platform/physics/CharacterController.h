#pragma once
// A capsule character controller: an upright capsule that is moved by
// explicit moves, not by forces. Each move slides along what it meets, climbs
// steps up to `stepOffset`, treats slopes steeper than `slopeLimit` as walls,
// and reports where it touched (sides, above, below). Grounded means the last
// move ended standing on walkable ground.
//
// The capsule sits at `center` in the object's space (turned with the
// object's rotation, but always upright); `height` includes both caps. The
// controller is not a collider itself: an object that must be seen by rays
// and triggers carries its own collider as well.
#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/CharacterCollision.h"
#include "platform/physics/PhysicsTypes.h"

namespace rw {

enum CollisionFlags : unsigned {
  kCollidedNone = 0,
  kCollidedSides = 1u << 0,
  kCollidedAbove = 1u << 1,
  kCollidedBelow = 1u << 2,
};

class CharacterController final : public Component {
 public:
  float slopeLimit = 45;      // degrees; steeper ground is a wall
  float stepOffset = 0.3f;    // highest step climbed without a jump
  // The capsule rests touching what it meets; its queries use a capsule this
  // much thinner, which so never starts touching and cannot slip through.
  float skinWidth = 0.02f;
  std::uint32_t collisionMask = kDefaultQueryMask;  // layers that block the capsule

  float radius() const { return radius_; }
  void setRadius(float radius);
  // Never below 2 x radius (the capsule is then a sphere).
  float height() const { return height_; }
  void setHeight(float height);
  const Vec3& center() const { return center_; }
  void setCenter(const Vec3& center) { center_ = center; }

  // Moves by `motion` (scene units) and returns where the capsule touched.
  unsigned move(const Vec3& motion);
  bool isGrounded() const { return grounded_; }
  unsigned collisionFlags() const { return flags_; }
  // What the last move achieved, per second of the frame it ran in.
  const Vec3& velocity() const { return velocity_; }

  // The world the capsule moves through; the World's character collision
  // unless one was set.
  void setCollision(CharacterCollision* collision) { collision_ = collision; }
  CharacterCollision* collision() const;

 private:
  // One attempt at a move, from the object's position `position`.
  struct Pass {
    Vec3 position{0, 0, 0};
    unsigned flags = kCollidedNone;
    bool grounded = false;
    bool steepContact = false;  // the downward part met ground too steep to stand on
    float feetAtStart = 0;       // the capsule's lowest point before the move
  };
  Pass run(const CharacterCollision& world, const Vec3& start, const Vec3& motion, bool stepUp) const;
  // Moves as far as the capsule can along `remaining`, stopping a skin short
  // of what it meets; returns that hit and leaves the rest in `remaining`.
  std::optional<CharacterHit> advance(const CharacterCollision& world, Vec3& position, Vec3& remaining) const;
  void slide(const CharacterCollision& world, Pass& pass, const Vec3& motion) const;
  void fall(const CharacterCollision& world, Pass& pass, float distance) const;
  void probeGround(const CharacterCollision& world, Pass& pass) const;
  bool walkableNormal(const Vec3& normal) const;
  // Ground to stand on: a walkable normal, or the rim of a walkable face no
  // higher than a step (a step's edge), found by a short ray beyond it.
  bool standable(const CharacterCollision& world, const CharacterHit& hit, const Pass& pass) const;
  std::optional<CharacterHit> sweepCapsule(const CharacterCollision& world, const Vec3& position,
                                           const Vec3& direction, float distance) const;
  Vec3 capsuleCentre(const Vec3& position) const;
  float halfSegment() const { return height_ * 0.5f - radius_; }
  float sweepRadius() const { return std::max(radius_ - skinWidth, radius_ * 0.5f); }

  float radius_ = 0.5f;
  float height_ = 2.0f;
  Vec3 center_{0, 0, 0};
  bool grounded_ = false;
  unsigned flags_ = kCollidedNone;
  Vec3 velocity_{0, 0, 0};
  CharacterCollision* collision_ = nullptr;
};

}  // namespace rw

#include "platform/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace rw {

namespace {

constexpr float kTiny = 1e-6f;
constexpr int kMaxSlides = 4;
// A contact whose normal points this far down is a ceiling.
constexpr float kCeilingNormalY = -0.1f;
// How far below the feet walkable ground still counts as stood on when the
// move itself did not reach it (a move with little or no downward part).
constexpr float kGroundProbeExtra = 0.01f;
// The step-edge probe: how far beyond the contact and from how high above it.
constexpr float kEdgeProbeInset = 0.03f;
constexpr float kEdgeProbeLift = 0.05f;

Vec3 horizontalPart(const Vec3& v) { return {v.x, 0, v.z}; }

}  // namespace

void CharacterController::setRadius(float radius) {
  radius_ = std::max(radius, 0.001f);
  height_ = std::max(height_, 2 * radius_);
}

void CharacterController::setHeight(float height) { height_ = std::max(height, 2 * radius_); }

CharacterCollision* CharacterController::collision() const {
  return collision_ ? collision_ : &CharacterCollision::of(world());
}

Vec3 CharacterController::capsuleCentre(const Vec3& position) const {
  return position + transform().rotation() * center_;
}

unsigned CharacterController::move(const Vec3& motion) {
  const CharacterCollision& world = *collision();
  const Vec3 start = transform().position();
  const bool mayStep = grounded_ && motion.y <= 0 && stepOffset > 0 && glm::length(horizontalPart(motion)) > kTiny;
  Pass pass = run(world, start, motion, mayStep);
  // A step that lands on ground too steep to stand on was no step: walk
  // without it, so steep slopes cannot be climbed a step at a time.
  if (mayStep && pass.steepContact) pass = run(world, start, motion, false);

  transform().setPosition(pass.position);
  flags_ = pass.flags;
  grounded_ = pass.grounded;
  const float dt = this->world().time().deltaTime();
  velocity_ = dt > 0 ? (pass.position - start) / dt : Vec3(0, 0, 0);
  return flags_;
}

CharacterController::Pass CharacterController::run(const CharacterCollision& world, const Vec3& start,
                                                   const Vec3& motion, bool stepUp) const {
  Pass pass;
  pass.position = start;
  pass.feetAtStart = capsuleCentre(start).y - height_ * 0.5f;
  float lifted = 0;
  if (stepUp) {
    Vec3 up(0, stepOffset, 0);
    const Vec3 before = pass.position;
    advance(world, pass.position, up);
    lifted = pass.position.y - before.y;
    pass.position.x = before.x;  // a push off the ceiling is no part of the step
    pass.position.z = before.z;
  }
  slide(world, pass, horizontalPart(motion));
  if (motion.y > 0) slide(world, pass, Vec3(0, motion.y, 0));
  const float down = lifted + std::max(0.0f, -motion.y);
  if (down > 0) fall(world, pass, down);
  if (!pass.grounded && motion.y <= 0) probeGround(world, pass);
  return pass;
}

std::optional<CharacterHit> CharacterController::advance(const CharacterCollision& world, Vec3& position,
                                                         Vec3& remaining) const {
  const float length = glm::length(remaining);
  if (length <= kTiny) {
    remaining = Vec3(0, 0, 0);
    return std::nullopt;
  }
  const Vec3 dir = remaining / length;
  const float margin = radius_ - sweepRadius();
  std::optional<CharacterHit> hit = sweepCapsule(world, position, dir, length + margin);
  if (!hit) {
    position += remaining;
    remaining = Vec3(0, 0, 0);
    return std::nullopt;
  }
  const float travel = std::clamp(hit->distance - margin, 0.0f, length);
  position += dir * travel;
  remaining -= dir * travel;
  // The full capsule now touches; keep the inner one clear along the
  // surface's normal too, so the next sweep still sees the surface.
  const float gap = (hit->distance - travel) * std::max(0.0f, -glm::dot(dir, hit->normal));
  if (gap < margin) position += hit->normal * (margin - gap);
  return hit;
}

void CharacterController::slide(const CharacterCollision& world, Pass& pass, const Vec3& motion) const {
  const bool horizontal = motion.y == 0;
  Vec3 remaining = motion;
  Vec3 planes[2];
  int planeCount = 0;
  for (int i = 0; i < kMaxSlides; ++i) {
    std::optional<CharacterHit> hit = advance(world, pass.position, remaining);
    if (!hit) break;
    Vec3 normal = hit->normal;
    const bool walkable = walkableNormal(normal);
    pass.flags |= walkable ? kCollidedBelow : normal.y < kCeilingNormalY ? kCollidedAbove : kCollidedSides;
    // Walking, a steep face is a wall: slide round it, never up it.
    if (horizontal && !walkable) {
      const Vec3 flat = horizontalPart(normal);
      if (glm::length(flat) > kTiny) normal = glm::normalize(flat);
    }
    remaining -= normal * glm::dot(remaining, normal);
    if (planeCount == 1 && glm::dot(remaining, planes[0]) < 0) {
      // Into a crease between two faces: follow the crease line.
      Vec3 crease = glm::cross(planes[0], normal);
      const float creaseLength = glm::length(crease);
      if (creaseLength <= kTiny) break;
      crease /= creaseLength;
      remaining = crease * glm::dot(remaining, crease);
    }
    if (planeCount == 2 || glm::dot(remaining, motion) <= 0) break;
    planes[planeCount++] = normal;
  }
}

void CharacterController::fall(const CharacterCollision& world, Pass& pass, float distance) const {
  const Vec3 down(0, -1, 0);
  Vec3 remaining = down * distance;
  for (int i = 0; i < kMaxSlides; ++i) {
    std::optional<CharacterHit> hit = advance(world, pass.position, remaining);
    if (!hit) break;
    if (standable(world, *hit, pass)) {
      pass.flags |= kCollidedBelow;
      pass.grounded = true;
      break;
    }
    // Too steep to stand on: slide down its face.
    pass.steepContact = true;
    pass.flags |= hit->normal.y < kCeilingNormalY ? kCollidedAbove : kCollidedSides;
    remaining -= hit->normal * glm::dot(remaining, hit->normal);
    if (glm::dot(remaining, down) <= kTiny) break;
  }
}

void CharacterController::probeGround(const CharacterCollision& world, Pass& pass) const {
  const Vec3 bottom = capsuleCentre(pass.position) - Vec3(0, halfSegment(), 0);
  const float margin = radius_ - sweepRadius();
  const float reach = 2 * margin + kGroundProbeExtra;
  std::optional<CharacterHit> hit = world.sweepSphere(bottom, sweepRadius(), Vec3(0, -1, 0), reach, collisionMask);
  if (!hit || !standable(world, *hit, pass)) return;
  pass.position.y -= std::max(0.0f, hit->distance - margin);
  pass.flags |= kCollidedBelow;
  pass.grounded = true;
}

bool CharacterController::walkableNormal(const Vec3& normal) const {
  return normal.y >= std::cos(glm::radians(slopeLimit)) - 1e-4f;
}

bool CharacterController::standable(const CharacterCollision& world, const CharacterHit& hit, const Pass& pass) const {
  if (walkableNormal(hit.normal)) return true;
  // A rim counts only as high as a step may be.
  if (hit.normal.y <= 0 || hit.point.y > pass.feetAtStart + stepOffset) return false;
  // Resting on a rim: look just beyond the contact, away from the capsule's
  // axis, for the face the rim bounds. A slope gives its own steep normal
  // back; a step's top gives a walkable one.
  Vec3 outward = horizontalPart(hit.point - capsuleCentre(pass.position));
  if (glm::length(outward) <= kTiny) return false;
  outward = glm::normalize(outward);
  const Vec3 origin = hit.point + outward * kEdgeProbeInset + Vec3(0, kEdgeProbeLift, 0);
  std::optional<CharacterHit> face = world.raycast(origin, Vec3(0, -1, 0), 2 * kEdgeProbeLift, collisionMask);
  return face && walkableNormal(face->normal);
}

std::optional<CharacterHit> CharacterController::sweepCapsule(const CharacterCollision& world, const Vec3& position,
                                                              const Vec3& direction, float distance) const {
  const Vec3 centre = capsuleCentre(position);
  const float half = halfSegment();
  // Straight up or down only the leading cap can touch first.
  const float radius = sweepRadius();
  if (direction.y > 0.999f) return world.sweepSphere(centre + Vec3(0, half, 0), radius, direction, distance, collisionMask);
  if (direction.y < -0.999f)
    return world.sweepSphere(centre - Vec3(0, half, 0), radius, direction, distance, collisionMask);
  // Otherwise a column of spheres a half radius apart stands in for the
  // capsule; the flanks between them dip by under 2% of the radius.
  const int count = half <= 0 ? 1 : static_cast<int>(std::ceil(2 * half / (radius * 0.5f))) + 1;
  std::optional<CharacterHit> best;
  for (int i = 0; i < count; ++i) {
    const float along = count == 1 ? 0.0f : -half + 2 * half * float(i) / float(count - 1);
    std::optional<CharacterHit> hit =
        world.sweepSphere(centre + Vec3(0, along, 0), radius, direction, distance, collisionMask);
    if (hit && (!best || hit->distance < best->distance)) best = hit;
  }
  return best;
}

}  // namespace rw

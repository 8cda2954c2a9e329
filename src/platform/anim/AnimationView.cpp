#include "platform/anim/AnimationView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace rw {

namespace {
constexpr float kWidestAspect = 21.0f / 9.0f;
}

AnimationView AnimationView::looking(const Vec3& eye, const Vec3& forward, float verticalFovDegrees) {
  AnimationView view;
  view.eye = eye;
  const float length = glm::length(forward);
  view.forward = length > 1e-6f ? forward / length : Vec3(0, 0, 1);
  const float halfTan = std::tan(glm::radians(std::clamp(verticalFovDegrees, 1.0f, 179.0f)) * 0.5f);
  const float halfDiagonal = std::atan(halfTan * std::sqrt(1.0f + kWidestAspect * kWidestAspect));
  view.cosHalfAngle = std::cos(halfDiagonal);
  return view;
}

std::optional<AnimationView> AnimationView::of(World& world) {
  const Camera* camera = Camera::main(world);
  if (!camera || !camera->isActiveAndEnabled()) return std::nullopt;
  const Transform& t = camera->transform();
  return looking(t.position(), t.forward(), camera->fieldOfView);
}

bool AnimationView::sees(const Vec3& at) const {
  const Vec3 to = at - eye;
  const float distance = glm::length(to);
  if (distance <= kBodyRadius) return true;
  // In the cone widened by the body's own angular size b: the cosine of
  // the half angle h plus b, from their sines and cosines (h and b are
  // each under a right angle, so the sum is under two).
  const float along = glm::dot(to, forward) / distance;
  const float sinBody = kBodyRadius / distance;
  const float cosBody = std::sqrt(1.0f - sinBody * sinBody);
  const float cosHalf = std::clamp(cosHalfAngle, 0.0f, 1.0f);
  const float sinHalf = std::sqrt(1.0f - cosHalf * cosHalf);
  return along >= cosHalf * cosBody - sinHalf * sinBody;
}

int AnimationView::framesPerPlay(const Vec3& at, bool seen) const {
  const float distance = glm::distance(at, eye);
  if (!seen) return distance < kShadowNear ? kFarFrames : kUnseenFrames;
  if (distance < kNear) return 1;
  return distance < kFar ? 2 : kFarFrames;
}

}  // namespace rw

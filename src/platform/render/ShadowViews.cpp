/*
 * Fits a light's view around what it must cover and pairs it with a matrix from world space to map
 * coordinates. The sun gets an orthographic box around a sphere enclosing the near part of the
 * camera's view, a spot light a square perspective view. The functions keep no state, so the same
 * input gives the same view; intoTile is applied afterwards to a finished toMap.
 */
#include "platform/render/ShadowViews.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace rw {
namespace {

// Clip space [-1, 1] to texture space [0, 1].
const glm::mat4 kToTexture = glm::translate(glm::mat4(1), Vec3(0.5f)) * glm::scale(glm::mat4(1), Vec3(0.5f));

// Expects a unit vector. Within about 8 degrees of vertical, kUp is nearly parallel to it and
// can't fix the roll, so kForward takes over.
Quat facing(const Vec3& forward) {
  const Vec3 up = std::abs(glm::dot(forward, math::kUp)) > 0.99f ? math::kForward : math::kUp;
  return math::lookRotation(forward, up);
}

}  // namespace

ShadowView ShadowViews::sun(const RenderView& camera, float fovDegrees, float aspect, float nearClip, float distance,
                            const Vec3& towardsSun, int mapSize, float reach) {
  // The sphere around the view's first `distance` units.
  const float tanY = std::tan(glm::radians(fovDegrees) * 0.5f), tanX = tanY * aspect;
  const float corner = std::sqrt(1 + tanX * tanX + tanY * tanY);
  const float mid = (nearClip + distance) * 0.5f;
  const Vec3 centre = camera.eye + camera.forward() * mid;
  // With a 90 degree view, aspect 1, nearClip 0 and distance 10, mid is 5 and the far corner lies
  // sqrt(100 + 100 + 25) = 15 from the centre.
  const float radius = std::max(glm::length(Vec3(tanX, tanY, 1) * distance - Vec3(0, 0, mid)), (distance - mid) * corner);

  // The direction must not be zero, since it is normalised here.
  const Vec3 toSun = glm::normalize(towardsSun);
  const Quat rotation = facing(-toSun);
  // Whole texels: move the centre in the light's own plane in steps of one.
  const float texel = 2 * radius / float(std::max(mapSize, 1));
  const Vec3 right = rotation * math::kRight, up = rotation * math::kUp;
  const float x = std::floor(glm::dot(centre, right) / texel) * texel;
  const float y = std::floor(glm::dot(centre, up) / texel) * texel;
  // Depth along the light stays unsnapped because it does not shift the texel grid.
  const float along = glm::dot(centre, toSun);
  const Vec3 snapped = right * x + up * y + toSun * along;

  ShadowView out;
  // With radius 15 and reach 60 the eye stands 75 back: the sphere fills depths 60 to 90, and
  // casters use the first 60.
  const float back = radius + reach;
  out.view = RenderView::orthographic(snapped + toSun * back, rotation, radius, radius, 0.0f, back + radius);
  out.toMap = kToTexture * out.view.viewProjection;
  out.texelWorld = texel;
  return out;
}

ShadowView ShadowViews::spot(const LocalLight& light) {
  const float angle = std::acos(std::clamp(light.cosOuter, -1.0f, 1.0f)) * 2;
  // cosOuter is the cosine of half the cone: 0.866 gives 60 degrees, widened to 64 so the cone's
  // rim stays inside the map.
  const float fov = std::clamp(glm::degrees(angle) + 4, 5.0f, 170.0f);
  const float nearClip = std::clamp(light.range * 0.01f, 0.05f, 0.5f);
  ShadowView out;
  out.view = RenderView::perspective(light.position, facing(light.direction), fov, 1, nearClip, light.range);
  out.toMap = kToTexture * out.view.viewProjection;
  // Measured at half the range, for a map 1024 texels wide.
  out.texelWorld = 2 * std::tan(glm::radians(fov) * 0.5f) * light.range * 0.5f / 1024.0f;
  return out;
}

// The offset sits in the translation column, so it is multiplied by w and still holds after a spot
// light's perspective divide. With scale 0.5 and offset 0.5, x = 0.5 lands at 0.75; depth is
// unchanged.
glm::mat4 ShadowViews::intoTile(const glm::mat4& toMap, const Vec2& offset, const Vec2& scale) {
  glm::mat4 tile(1.0f);
  tile[0][0] = scale.x;
  tile[1][1] = scale.y;
  tile[3][0] = offset.x;
  tile[3][1] = offset.y;
  return tile * toMap;
}

}  // namespace rw

/*
 * Picks the lights for one frame from the render scene's list in a single pass. The strongest
 * directional light becomes the sun, while point and spot lights are ranked by closeness to the
 * eye and cut to kMaxLocal before being copied out.
 */
#include "platform/render/FrameLights.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/render/Light.h"
#include "platform/render/RenderScene.h"

namespace rw {

FrameLights FrameLights::choose(const RenderScene& scene, const Vec3& eye) {
  FrameLights out;
  const Light* sun = nullptr;
  struct Nearby {
    const Light* light;
    float distance;
  };
  std::vector<Nearby> nearby;
  for (const Light* l : scene.lights()) {
    if (l->intensity <= 0) continue;
    if (l->kind == Light::Kind::Directional) {
      if (!sun || l->intensity > sun->intensity) sun = l;
    } else {
      // Ranks by distance to the edge of the light's reach, negative when the eye is inside it. A
      // lamp 12 away with range 10 scores 2 and beats one 5 away with range 1, which scores 4.
      nearby.push_back({l, glm::length(l->transform().position() - eye) - l->range});
    }
  }
  std::stable_sort(nearby.begin(), nearby.end(), [](const Nearby& a, const Nearby& b) { return a.distance < b.distance; });
  if (nearby.size() > std::size_t(kMaxLocal)) nearby.resize(kMaxLocal);

  if (sun) {
    out.hasSun = true;
    // A light shines along its forward axis, so the direction towards it is the opposite.
    out.sunDirection = -(sun->transform().rotation() * math::kForward);
    out.sunColor = Vec3(sun->color.r, sun->color.g, sun->color.b) * sun->intensity;
  } else if (nearby.empty()) {
    out.sunColor = Vec3(0.6f);
    out.ambient = Vec3(0.45f);
  }
  // Needed without a sun too: the default direction is only about 0.99 long.
  out.sunDirection = glm::normalize(out.sunDirection);
  for (const Nearby& n : nearby) {
    const Light& l = *n.light;
    LocalLight& o = out.local.emplace_back();
    o.position = l.transform().position();
    o.range = std::max(l.range, 0.01f);
    o.color = Vec3(l.color.r, l.color.g, l.color.b) * l.intensity;
    if (l.kind == Light::Kind::Spot) {
      o.direction = l.transform().rotation() * math::kForward;
      // A spot has no cone angle in the model; a 60-degree cone reads well.
      o.cosHalfAngle = std::cos(glm::radians(30.0f));
    }
  }
  return out;
}

}  // namespace rw

/*
 * Gathers what the renderer needs to light one frame, converting the game's sRGB colours to linear
 * light on the way. FrameLook::of() first lets addFlashes() take up to four places in `local`,
 * then chooseLocalLights() fills the rest with point and spot lights and reports the strongest
 * directional light. An Environment then supplies sun, sky, fog and exposure; without one, the sun
 * is that directional light and the fog takes the camera's background. toneMap() and
 * beforeToneMap() are a curve and its inverse.
 */
#include "platform/render/FrameLook.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/render/RenderScene.h"

namespace rw {

// The standard sRGB curve: a straight piece near black, a power above it. 0.5 comes out as about
// 0.214, and input above 1 counts as 1.
float srgbToLinear(float c) {
  c = std::clamp(c, 0.0f, 1.0f);
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float linearToSrgb(float c) {
  // Negative light would make pow() return NaN. There is no upper limit, so light above 1 stays
  // above 1.
  c = std::max(c, 0.0f);
  return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

Vec3 linearColor(const Color& c) { return {srgbToLinear(c.r), srgbToLinear(c.g), srgbToLinear(c.b)}; }

float FrameLook::toneMap(float x) {
  x = std::max(x, 0.0f);
  // The divisor is at least 0.14, so black is no special case. Light of 1 gives about 0.80; the
  // ratio tends to about 1.03, hence the clamp.
  return std::clamp((x * (2.51f * x + 0.03f)) / (x * (2.43f * x + 0.59f) + 0.14f), 0.0f, 1.0f);
}

Vec3 FrameLook::beforeToneMap(const Vec3& screen, float exposure) {
  // The curve is a ratio of quadratics; solve y = f(x) for the root x >= 0.
  auto invert = [](float y) {
    // Up to 0.98 `a` stays below zero, so the root taken below is the one that is not negative.
    // 0.5 gives about 0.356, and 0.98, the highest value solved for, about 4.5.
    y = std::clamp(y, 0.0f, 0.98f);
    const double a = 2.43 * y - 2.51, b = 0.59 * y - 0.03, c = 0.14 * y;
    const double disc = std::max(b * b - 4 * a * c, 0.0);
    return float((-b - std::sqrt(disc)) / (2 * a));
  };
  // An Environment's exposure may be zero, which must not reach the division.
  const float e = std::max(exposure, 1e-4f);
  return Vec3(invert(screen.x), invert(screen.y), invert(screen.z)) / e;
}

namespace {

// A flash lights the frame before any lamp does (the muzzle flash by the
// player's gun is what the player is looking at), brightest first.
void addFlashes(RenderScene& scene, double now, FrameLook& out) {
  constexpr int kMaxFlashes = 4;
  struct Lit {
    const LightFlash* flash;
    float strength;
  };
  std::vector<Lit> lit;
  for (const LightFlash& f : scene.flashes(now)) {
    const float left = f.left(now);
    // Squaring makes the fade quick at first: with half left, a flash has a quarter of its
    // intensity.
    if (left > 0) lit.push_back({&f, f.intensity * left * left});
  }
  std::stable_sort(lit.begin(), lit.end(), [](const Lit& a, const Lit& b) { return a.strength > b.strength; });
  for (std::size_t i = 0; i < lit.size() && i < std::size_t(kMaxFlashes); ++i) {
    LocalLight& o = out.local.emplace_back();
    o.position = lit[i].flash->position;
    o.range = std::max(lit[i].flash->range, 0.01f);
    o.color = linearColor(lit[i].flash->color) * lit[i].strength;
  }
}

// Appends after the flashes already in `out.local`, so it must run after addFlashes(). `*sun`
// stays null when no directional light has intensity; on a tie the first one listed wins.
void chooseLocalLights(const RenderScene& scene, const Vec3& eye, FrameLook& out, const Light** sun) {
  struct Nearby {
    const Light* light;
    float distance;
  };
  std::vector<Nearby> nearby;
  for (const Light* l : scene.lights()) {
    if (l->intensity <= 0) continue;
    if (l->kind == Light::Kind::Directional) {
      if (!*sun || l->intensity > (*sun)->intensity) *sun = l;
    } else {
      nearby.push_back({l, glm::length(l->transform().position() - eye) - l->range});
    }
  }
  std::stable_sort(nearby.begin(), nearby.end(), [](const Nearby& a, const Nearby& b) { return a.distance < b.distance; });
  // Cannot wrap below zero, because flashes take at most 4 of the 8 places.
  const std::size_t room = std::size_t(FrameLook::kMaxLocal) - out.local.size();
  if (nearby.size() > room) nearby.resize(room);
  int shadowMaps = 0;
  for (const Nearby& n : nearby) {
    const Light& l = *n.light;
    LocalLight& o = out.local.emplace_back();
    o.source = &l;
    o.position = l.transform().position();
    o.range = std::max(l.range, 0.01f);
    o.color = linearColor(l.color) * l.intensity;
    if (l.kind == Light::Kind::Spot) {
      o.direction = l.transform().rotation() * math::kForward;
      // spotAngle is the full cone, so 60 gives a half angle of 30 degrees: cosOuter is about
      // 0.866 and cosInner, at 21 degrees, about 0.934. The clamp keeps both well above the -1
      // that marks a point light.
      const float half = std::clamp(l.spotAngle, 1.0f, 179.0f) * 0.5f;
      o.cosOuter = std::cos(glm::radians(half));
      o.cosInner = std::cos(glm::radians(half * 0.7f));
      // Maps are numbered in order of nearness; once they are used up, further spots keep -1 and
      // cast no shadow.
      if (l.shadows && shadowMaps < FrameLook::kMaxSpotShadows) o.shadowMap = shadowMaps++;
    }
  }
}

}  // namespace

FrameLook FrameLook::of(RenderScene& scene, const Camera& camera, const Vec3& eye, double now) {
  FrameLook out;
  addFlashes(scene, now, out);
  const Light* sunLight = nullptr;
  chooseLocalLights(scene, eye, out, &sunLight);

  if (const Environment* env = scene.environment()) {
    out.hasSun = env->sunIntensity > 0;
    out.sunShadows = env->sunShadows && out.hasSun;
    const float len = glm::length(env->sunDirection);
    // A zero vector has no direction to normalise, so the sun then stands straight overhead.
    out.sunDirection = len > 1e-6f ? env->sunDirection / len : Vec3(0, 1, 0);
    out.sunColor = linearColor(env->sunColor) * env->sunIntensity;
    out.ambientSky = linearColor(env->ambientSky) * env->ambientIntensity;
    out.ambientGround = linearColor(env->ambientGround) * env->ambientIntensity;
    out.fogColor = linearColor(env->fogColor);
    out.fogDensity = std::max(env->fogDensity, 0.0f);
    out.exposure = std::max(env->exposure, 0.0f);
    out.saturation = std::max(env->saturation, 0.0f);
    out.sky = true;
    out.skyZenith = linearColor(env->skyZenith);
    out.skyHorizon = linearColor(env->skyHorizon);
    out.skyGround = linearColor(env->skyGround);
    out.cloudColor = linearColor(env->cloudColor);
    out.sunSize = std::max(env->sunSize, 0.0f);
    out.stars = std::clamp(env->stars, 0.0f, 1.0f);
    out.clouds = std::clamp(env->clouds, 0.0f, 1.0f);
    out.moon = env->moon;
    out.background = out.fogColor;
    return out;
  }

  // The plain look: the strongest directional light is the sun (casting
  // shadows when it asks to), fog runs to the camera's background.
  if (sunLight) {
    out.hasSun = true;
    out.sunShadows = sunLight->shadows;
    out.sunDirection = glm::normalize(-(sunLight->transform().rotation() * math::kForward));
    out.sunColor = linearColor(sunLight->color) * sunLight->intensity * 1.6f;
  } else if (out.local.empty()) {
    // A scene without lights still shows its shapes.
    out.sunColor = Vec3(0.55f);
    out.sunDirection = glm::normalize(Vec3(0.3f, 0.8f, -0.5f));
  }
  out.ambientSky = Vec3(0.16f, 0.17f, 0.19f);
  out.ambientGround = Vec3(0.07f, 0.07f, 0.075f);
  out.background = linearColor(camera.background);
  out.fogColor = out.background;
  // Keeps the distance divided by below above zero, given a positive near plane.
  const float farClip = std::max(camera.farClip, camera.nearClip * 2);
  // Half the light is gone at a third of the far plane, at most 80 units out.
  out.fogDensity = 0.83f / std::min(farClip / 3.0f, 80.0f);
  return out;
}

}  // namespace rw

/*
 * Derives the whole outdoor light from an hour and a heading: applyTimeOfDay() finds the sun's
 * height, skyAt() blends the sky colours for it, and the rest of the fields follow from those. One
 * directional light serves as sun by day and moon by night. The object is in the render scene
 * while enabled.
 */
#include "platform/render/Environment.h"

#include <algorithm>
#include <cmath>

#include "platform/render/RenderScene.h"

namespace rw {
namespace {

Color mixColor(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// The sky's colours at a few sun heights (the sine of its elevation), from
// night through dusk to full day.
struct SkyKey {
  float height;
  Color zenith, horizon, sun, ambient;
};
// Heights must rise strictly from row to row: skyAt() searches them in order and divides by the
// gap between neighbours.
constexpr SkyKey kSky[] = {
    {-0.25f, {0.015f, 0.02f, 0.04f, 1}, {0.05f, 0.06f, 0.09f, 1}, {0.55f, 0.65f, 0.9f, 1}, {0.1f, 0.12f, 0.18f, 1}},
    {-0.02f, {0.05f, 0.06f, 0.12f, 1}, {0.35f, 0.22f, 0.2f, 1}, {0.6f, 0.6f, 0.8f, 1}, {0.2f, 0.18f, 0.22f, 1}},
    {0.08f, {0.18f, 0.2f, 0.32f, 1}, {0.78f, 0.45f, 0.28f, 1}, {1.0f, 0.62f, 0.36f, 1}, {0.36f, 0.32f, 0.34f, 1}},
    {0.35f, {0.2f, 0.3f, 0.48f, 1}, {0.62f, 0.62f, 0.62f, 1}, {1.0f, 0.9f, 0.75f, 1}, {0.42f, 0.45f, 0.5f, 1}},
    {1.0f, {0.16f, 0.28f, 0.5f, 1}, {0.6f, 0.65f, 0.7f, 1}, {1.0f, 0.96f, 0.9f, 1}, {0.45f, 0.5f, 0.56f, 1}},
};

SkyKey skyAt(float height) {
  const int n = int(std::size(kSky));
  if (height <= kSky[0].height) return kSky[0];
  for (int i = 1; i < n; ++i) {
    if (height <= kSky[i].height) {
      // A height of 0.215 lies halfway between the rows at 0.08 and 0.35, so t is 0.5.
      const float t = (height - kSky[i - 1].height) / (kSky[i].height - kSky[i - 1].height);
      const SkyKey& a = kSky[i - 1];
      const SkyKey& b = kSky[i];
      return {height, mixColor(a.zenith, b.zenith, t), mixColor(a.horizon, b.horizon, t), mixColor(a.sun, b.sun, t),
              mixColor(a.ambient, b.ambient, t)};
    }
  }
  return kSky[n - 1];
}

}  // namespace

void Environment::applyTimeOfDay(float hours, float headingDegrees) {
  // The second wrap brings negative hours into range: -3 becomes 21, and 27 becomes 3.
  timeOfDay = std::fmod(std::fmod(hours, 24.0f) + 24.0f, 24.0f);
  // The sun goes round once a day, highest at noon, 50 degrees up at most.
  const float angle = (timeOfDay - 6.0f) / 24.0f * 2.0f * 3.14159265f;
  // Crosses zero at 6 and 18 hours and peaks at noon with about 0.77, the sine of 50 degrees.
  const float height = std::sin(angle) * std::sin(glm::radians(50.0f));
  const float across = std::cos(angle);
  const float heading = glm::radians(headingDegrees);
  const Vec3 sunPath(across, height, -0.55f);
  const Vec3 turned(sunPath.x * std::cos(heading) - sunPath.z * std::sin(heading), sunPath.y,
                    sunPath.x * std::sin(heading) + sunPath.z * std::cos(heading));

  const SkyKey sky = skyAt(height);
  skyZenith = sky.zenith;
  skyHorizon = sky.horizon;
  skyGround = mixColor(sky.horizon, {0.05f, 0.05f, 0.05f, 1}, 0.7f);
  ambientSky = sky.ambient;
  ambientGround = mixColor(sky.ambient, {0.1f, 0.09f, 0.08f, 1}, 0.55f);
  fogColor = mixColor(sky.horizon, sky.zenith, 0.2f);
  if (height > -0.05f) {
    moon = false;
    sunDirection = turned;
    sunColor = sky.sun;
    // Climbs from 0.4 at the horizon to 2.8 once the height reaches a third.
    sunIntensity = 0.4f + 2.4f * std::clamp(height * 3.0f, 0.0f, 1.0f);
    stars = 0;
  } else {
    // Night: the moon stands opposite, cold and dim; the stars come out.
    moon = true;
    // The floor of 0.35 keeps the moonlight coming from above even just after sunset.
    sunDirection = Vec3(-turned.x, std::max(-turned.y, 0.35f), -turned.z);
    sunColor = {0.62f, 0.7f, 0.95f, 1};
    sunIntensity = 0.45f;
    stars = std::clamp(-height * 4.0f, 0.3f, 1.0f);
  }
}

void Environment::onEnable() { RenderScene::of(world()).add(*this); }
void Environment::onDisable() {
  // The scene may already be gone, and then there is nothing to leave.
  if (RenderScene* scene = RenderScene::find(world())) scene->remove(*this);
}

}  // namespace rw

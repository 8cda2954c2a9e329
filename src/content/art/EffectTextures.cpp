/*
 * Paints decal textures from formulas over polar coordinates. A pixel's radius and angle from the
 * middle go through seeded noise to set a ragged edge, and falloffs from that edge give the alpha.
 * Each texture sits in a function-local static, so the first call paints it and later calls return
 * the same handle.
 */
#include "content/art/EffectTextures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/TextureTools.h"

namespace rw::content {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kSize = 64;

// Polar coordinates of a pixel from the middle, the radius 0..1 at the edge.
struct Polar {
  float r, angle;
};
// The radius is 1 at the middle of a side but about 1.41 in a corner.
Polar polar(float u, float v) {
  const float x = u * 2 - 1, y = v * 2 - 1;
  return {std::sqrt(x * x + y * y), std::atan2(y, x)};
}

// Noise around the ring (angle) that wraps, for ragged edges.
float ragged(float angle, float radius, std::uint32_t seed) {
  // Turns -pi..pi into 0..1, so the two ends of the circle meet where the tiling noise repeats.
  const float a = (angle + kPi) / (2 * kPi);
  return TextureTools::tileNoise(a, radius * 0.25f, 8, seed, 3);
}

}  // namespace

TextureHandle bulletHoleTexture() {
  static const TextureHandle t = TextureTools::paint("BulletHole", kSize, true, [](float u, float v) {
    const Polar p = polar(u, v);
    const float edge = 0.16f + 0.06f * ragged(p.angle, p.r, 11);
    if (p.r < edge) return Color{0.02f, 0.02f, 0.02f, 1};  // the hole itself
    // Chipped rim, then soot fading out with cracks running through it.
    const float rim = std::clamp(1 - (p.r - edge) / 0.12f, 0.0f, 1.0f);
    const float soot = std::clamp(1 - (p.r - edge) / (0.55f + 0.2f * ragged(p.angle, p.r, 12)), 0.0f, 1.0f);
    // The sine peaks ten times round the circle, counting both signs; the power of 40 thins the
    // peaks to lines (0.9 falls to about 0.015) and the noise bends them.
    const float crack = std::pow(std::abs(std::sin(p.angle * 5 + 3 * ragged(p.angle, p.r, 13))), 40.0f) *
                        std::clamp(1 - p.r / 0.9f, 0.0f, 1.0f);
    // The largest of the three is taken, not the sum, so alpha stays at 0.9 or less outside the
    // hole.
    const float dark = std::max({rim * 0.9f, soot * soot * 0.65f, crack * 0.8f});
    const float grey = 0.08f + 0.1f * TextureTools::tileNoise(u, v, 16, 14);
    return Color{grey, grey * 0.95f, grey * 0.9f, dark};
  });
  return t;
}

TextureHandle metalDentTexture() {
  static const TextureHandle t = TextureTools::paint("MetalDent", kSize, true, [](float u, float v) {
    const Polar p = polar(u, v);
    const float edge = 0.12f + 0.04f * ragged(p.angle, p.r, 21);
    if (p.r < edge) return Color{0.03f, 0.03f, 0.035f, 1};
    // Torn metal rubbed bright round the hole, a thin scorched halo beyond.
    const float torn = std::clamp(1 - (p.r - edge) / 0.14f, 0.0f, 1.0f);
    const float halo = std::clamp(1 - (p.r - edge) / 0.35f, 0.0f, 1.0f);
    const float bright = 0.55f + 0.3f * ragged(p.angle, p.r, 22);
    // torn falls to 0.3 at 0.098 beyond the hole's edge: bright metal inside that, dark scorch
    // outside.
    const float c = torn > 0.3f ? bright : 0.1f;
    return Color{c, c, c * 1.03f, std::max(torn, halo * 0.5f)};
  });
  return t;
}

TextureHandle bloodSplatTexture() {
  static const TextureHandle t = TextureTools::paint("BloodSplat", kSize, true, [](float u, float v) {
    const Polar p = polar(u, v);
    // A blot with lobes, and droplets thrown beyond it.
    const float lobe = 0.35f + 0.3f * ragged(p.angle, 0, 31);
    float a = std::clamp((lobe - p.r) / 0.08f, 0.0f, 1.0f);
    const float drops = TextureTools::tileNoise(u, v, 12, 32, 1);
    // Noise from 0.78 to 0.83 ramps a droplet in; the radius limit keeps droplets off the
    // texture's border.
    if (p.r < 0.95f && drops > 0.78f) a = std::max(a, std::clamp((drops - 0.78f) / 0.05f, 0.0f, 1.0f));
    const float wet = 0.28f + 0.12f * TextureTools::tileNoise(u, v, 10, 33, 2);
    return Color{wet, 0.02f, 0.02f, a * 0.92f};
  });
  return t;
}

TextureHandle scorchTexture() {
  static const TextureHandle t = TextureTools::paint("Scorch", kSize, true, [](float u, float v) {
    const Polar p = polar(u, v);
    const float reach = 0.7f + 0.25f * ragged(p.angle, p.r, 41);
    const float a = std::clamp(1 - p.r / reach, 0.0f, 1.0f);
    const float soot = 0.03f + 0.05f * TextureTools::tileNoise(u, v, 12, 42);
    // A power below 1 keeps the burn dark further out: an a of 0.5 becomes about 0.62, an alpha of
    // 0.52.
    return Color{soot, soot, soot, std::pow(a, 0.7f) * 0.85f};
  });
  return t;
}

}  // namespace rw::content

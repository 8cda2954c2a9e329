/*
 * Paints the game's surface textures and its see-through ground and wall marks from a seed, using
 * layered noise instead of image files. For a surface, paintSurface mixes the seed with the kind
 * and picks a painter; the painter builds its noise fields and hands paint a function that gives
 * one texel's colour and height. That loop fills the albedo and then derives the normal map from
 * the collected heights, so colour and relief line up. Marks take a shorter path: paintMark gives
 * TextureTools a function of u and v whose alpha carries the shape, and no normal map is made.
 */
#include "content/art/SurfaceTextures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/art/NoiseField.h"
#include "platform/render/TextureTools.h"

namespace rw::content::art {
namespace {

// Surface fields are made at this size so that a texel's x and y can be passed straight to at().
// Marks have their own size and sample their fields by u and v.
constexpr int N = kSurfaceSize;

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// Eases from 0 at a to 1 at b, flat at both ends: smooth(0.5, 0.8, 0.65) has t = 0.5 and gives
// 0.5. The two limits must differ, or this divides by zero.
float smooth(float a, float b, float v) {
  const float t = clamp01((v - a) / (b - a));
  return t * t * (3 - 2 * t);
}
// Clamps the three colour channels but passes alpha through untouched, so a caller whose alpha may
// leave 0 to 1 has to clamp it.
Color rgb(float r, float g, float b, float a = 1) { return {clamp01(r), clamp01(g), clamp01(b), a}; }
Color mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// Can push a channel above 1; for surfaces, paint clamps again when it writes the bytes.
Color scaled(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// Seeds for the fields of one texture, distinct per field.
struct Seeds {
  std::uint64_t base;
  // Folds the high half of the base into the low half, so both affect the result, then adds an odd
  // step per k. Odd steps keep different k apart even when the sum wraps. Two fields of one
  // texture given the same k would share a seed, so give a new field an unused number.
  std::uint32_t operator[](int k) const { return std::uint32_t(base ^ (base >> 32)) * 2654435761u + std::uint32_t(k) * 40503u; }
};

// One texel of a surface: its colour and how high it stands (mortar low,
// bricks high), from which the normal map is made.
struct Texel {
  Color color;
  float height;
};
using TexelPainter = std::function<Texel(int x, int y, float u, float v)>;

// Calls the painter once per texel, row by row, with u and v taken at the texel's centre. It
// finishes with the painter before returning, which is why the painters below can capture their
// local noise fields by reference.
SurfaceTexture paint(Surface s, float bump, float metres, const TexelPainter& painter) {
  auto albedo = std::make_shared<Texture>(surfaceName(s), N, N, true);
  std::vector<float> height(std::size_t(N) * N);
  for (int y = 0; y < N; ++y)
    for (int x = 0; x < N; ++x) {
      const Texel t = painter(x, y, (float(x) + 0.5f) / N, (float(y) + 0.5f) / N);
      const std::size_t i = std::size_t(y) * N + std::size_t(x);
      std::uint8_t* p = albedo->rgba.data() + i * 4;
      // Clamped first because converting an out-of-range float to a byte is undefined; the added
      // half rounds to nearest, so 0.5 becomes 128.
      p[0] = std::uint8_t(clamp01(t.color.r) * 255 + 0.5f);
      p[1] = std::uint8_t(clamp01(t.color.g) * 255 + 0.5f);
      p[2] = std::uint8_t(clamp01(t.color.b) * 255 + 0.5f);
      // Surfaces are opaque whatever alpha the painter's colour holds.
      p[3] = 255;
      height[i] = t.height;
    }
  return {albedo, TextureTools::normalMapFromHeight(height, N, bump, std::string(surfaceName(s)) + "Normal"), metres};
}

// A thin line where the field crosses one half: cracks that wander.
float crack(const NoiseField& f, int x, int y, float width) { return 1 - smooth(0, width, std::abs(f.at(x, y) - 0.5f)); }

SurfaceTexture concrete(Seeds s) {
  const NoiseField mottle = NoiseField::value(N, 6, s[1], 5), grain = NoiseField::value(N, 64, s[2], 2);
  const NoiseField stains = NoiseField::value(N, 3, s[3], 3), cracks = NoiseField::value(N, 3, s[4], 4);
  const NoiseField crackMask = NoiseField::value(N, 4, s[5], 2);
  return paint(Surface::Concrete, 2.5f, 3, [&](int x, int y, float, float) {
    // A hard threshold, not a fade, so pits get crisp edges. A pit both darkens the grey and
    // lowers the height.
    const float pit = grain.at(x, y) > 0.8f ? 1.0f : 0.0f;
    // Hairline cracks, only where the mask lets them run.
    const float c = crack(cracks, x, y, 0.008f) * smooth(0.55f, 0.7f, crackMask.at(x, y));
    const float g = 0.44f + 0.12f * (mottle.at(x, y) - 0.5f) + 0.08f * (grain.at(x, y) - 0.5f) - 0.1f * pit - 0.12f * c -
                    0.14f * smooth(0.5f, 0.8f, stains.at(x, y));
    // Pits and cracks also cut into the height and so show as dents, while stains change the
    // colour alone. The falling green and blue factors warm the grey a little.
    return Texel{rgb(g, g * 0.985f, g * 0.95f), 0.5f + 0.3f * mottle.at(x, y) - 0.25f * pit - 0.3f * c};
  });
}

SurfaceTexture asphalt(Seeds s) {
  const NoiseField stones = NoiseField::value(N, 96, s[1], 2), patches = NoiseField::value(N, 8, s[2], 3);
  const NoiseField wear = NoiseField::value(N, 12, s[3], 3);
  const NoiseField::Cells cracks = NoiseField::cellular(N, 4, s[4]);
  return paint(Surface::Asphalt, 2.0f, 4, [&](int x, int y, float, float) {
    // Only cells with an id under 0.45 draw their borders, which breaks the cracks up instead of
    // leaving a closed net.
    const float crackAt = cracks.id.at(x, y) < 0.45f ? 1 - smooth(0.0f, 0.035f, cracks.edge.at(x, y)) : 0.0f;
    const float stone = smooth(0.62f, 0.72f, stones.at(x, y));
    const float tar = smooth(0.55f, 0.6f, patches.at(x, y));
    // Tar and cracks multiply, so they darken stone and bed alike: a base of 0.27 under full tar
    // and a full crack falls to 0.27 * 0.75 * 0.45, about 0.09.
    const float g = (0.27f + 0.06f * (wear.at(x, y) - 0.5f) + 0.1f * stone) * (1 - 0.25f * tar) * (1 - 0.55f * crackAt);
    return Texel{rgb(g, g, g * 1.03f), 0.5f + 0.25f * stones.at(x, y) - 0.4f * crackAt};
  });
}

// Bricks in stretcher bond: sixteen rows of five, each row half a brick along.
struct BrickCell {
  float mortar;  // 1 in the joint
  float id;      // per brick
  float chip;    // 1 where the brick's corner has broken off
};
// Finds the brick under a point and the distance to its nearest side. At u 0.1, v 0.1 the row is 1
// (1.6 rounded down) and x is 0.5 + 0.5 = 1, so fx is 0 and the point lies in an upright joint.
BrickCell brickAt(float u, float v, float chipiness) {
  constexpr float rows = 16, perRow = 5;
  const float row = std::floor(v * rows);
  const float x = u * perRow + (int(row) % 2 ? 0.5f : 0.0f);
  const float fx = x - std::floor(x), fy = v * rows - row;
  // A brick is 16 / 5 = 3.2 times as long as it is high, so scaling fx by that keeps upright and
  // level joints equally thick. Change it along with rows or perRow.
  const float edge = std::min({fx * 3.2f, (1 - fx) * 3.2f, fy, 1 - fy});  // in brick heights
  // The fmod wraps brick 5 of a shifted row back to 0, so the two halves of a brick cut by the
  // tile's side get the same id and colour. An even number of rows likewise keeps the bond going
  // over the top edge.
  const float id = hashUnit(std::uint32_t(std::fmod(std::floor(x), perRow)), std::uint32_t(row), 17u);
  // The chip limit works out as 0.35 * chipiness - 0.02, so it passes the 0.1 joint only once
  // chipiness is above about 0.34. At 0.6 it reaches 0.19, eating 0.09 into the brick.
  return {edge < 0.1f ? 1.0f : 0.0f, id, edge < 0.1f + 0.35f * chipiness - 0.12f ? 1.0f : 0.0f};
}

SurfaceTexture brick(Seeds s) {
  const NoiseField grain = NoiseField::value(N, 48, s[1], 3), soot = NoiseField::value(N, 3, s[2], 3);
  const NoiseField chips = NoiseField::value(N, 32, s[3], 2);
  return paint(Surface::Brick, 5.0f, 1.4f, [&](int x, int y, float u, float v) {
    const BrickCell b = brickAt(u, v, chips.at(x, y));
    const float dirt = 1 - 0.4f * smooth(0.45f, 0.75f, soot.at(x, y)), g = grain.at(x, y);
    if (b.mortar > 0 || b.chip > 0) {
      // Broken brick borrows the mortar's colour at 0.8 brightness. Its height of 0.4 lies between
      // the joint at 0.15 and the brick face at 0.75 or more. Mortar is tested first, since a
      // joint texel can count as chipped too.
      const float m = (0.36f + 0.08f * g) * dirt * (b.mortar == 0 ? 0.8f : 1.0f);
      return Texel{rgb(m, m * 0.97f, m * 0.9f), b.mortar > 0 ? 0.15f : 0.4f};
    }
    // Most bricks a dull red-brown, a few burnt dark, a few pale.
    Color c = rgb(0.42f + 0.1f * b.id, 0.2f + 0.05f * b.id, 0.14f + 0.03f * b.id);
    // These two replace the blended colour outright, and their id ranges cannot overlap.
    if (b.id > 0.88f) c = rgb(0.22f, 0.13f, 0.1f);
    if (b.id < 0.08f) c = rgb(0.5f, 0.36f, 0.28f);
    return Texel{scaled(c, (0.82f + 0.3f * g) * dirt), 0.75f + 0.2f * g};
  });
}

SurfaceTexture rustedMetal(Seeds s) {
  const NoiseField rust = NoiseField::value(N, 10, s[1], 5), pits = NoiseField::value(N, 80, s[2], 2);
  const NoiseField coat = NoiseField::value(N, 12, s[3], 4), streaks = NoiseField::value(N, 16, 2, s[4], 3);
  const NoiseField blotch = NoiseField::value(N, 5, s[5], 3);
  return paint(Surface::RustedMetal, 3.0f, 2, [&](int x, int y, float, float) {
    const float r = rust.at(x, y), pit = pits.at(x, y), streak = streaks.at(x, y);
    // Rust from dark brown to orange, old green-grey paint clinging in flakes.
    Color c = mix(rgb(0.2f, 0.11f, 0.07f), rgb(0.46f, 0.22f, 0.09f), smooth(0.3f, 0.75f, r * 0.7f + blotch.at(x, y) * 0.3f));
    // The narrow band from 0.66 to 0.7 gives the flakes sharp edges. Blotch is subtracted here but
    // added to the rust blend above, so paint tends to be missing where the rust is most orange.
    const float flake = smooth(0.66f, 0.7f, coat.at(x, y) + 0.15f * streak - 0.2f * blotch.at(x, y));
    c = mix(c, rgb(0.26f, 0.28f, 0.26f), flake);
    c = scaled(c, 0.85f + 0.25f * pit - 0.2f * smooth(0.55f, 0.8f, streak));
    // Flakes add height, so the remaining paint stands above the rust.
    return Texel{c, 0.4f * r + 0.3f * pit + 0.15f * flake};
  });
}

// A light, neutral paint (a material's colour makes it a car's red or a
// skip's green) with scratches, chips down to dark metal, and grime; with
// `ridges`, sheet metal pressed in ridges with rust run down from its seams.
SurfaceTexture paintedMetal(Seeds s, bool ridges) {
  const NoiseField grime = NoiseField::value(N, 4, s[1], 4), chips = NoiseField::value(N, 24, s[2], 3);
  const NoiseField scratches = NoiseField::value(N, 3, 12, s[3], 3), streaks = NoiseField::value(N, 32, 3, s[4], 3);
  // Flat sheets keep 0.5 in every column, which lets one formula below serve both kinds. Ridges
  // depend on x alone, so they run along v and are worked out once per column.
  std::vector<float> ridge(N, 0.5f);
  // Ten whole waves across the tile, so the left and right sides meet without a step.
  if (ridges)
    for (int x = 0; x < N; ++x) ridge[std::size_t(x)] = 0.5f + 0.5f * std::sin((float(x) + 0.5f) / N * 2 * 3.14159265f * 10);
  return paint(ridges ? Surface::Corrugated : Surface::PaintedMetal, ridges ? 6.0f : 1.5f, 2, [&](int x, int y, float, float) {
    const float chip = smooth(ridges ? 0.76f : 0.72f, ridges ? 0.78f : 0.74f, chips.at(x, y));
    const float scratch = crack(scratches, x, y, 0.004f);
    const float run = ridges ? smooth(0.55f, 0.85f, streaks.at(x, y)) : 0.0f;
    const float r = ridge[std::size_t(x)];
    Color c = scaled(rgb(0.62f, 0.62f, 0.6f), 0.9f - 0.35f * smooth(0.45f, 0.85f, grime.at(x, y)) - 0.12f * (1 - r));
    // The rust run goes on before the chips, so bare metal covers it. On flat sheets run is 0 and
    // this changes nothing.
    c = mix(c, rgb(0.38f, 0.2f, 0.1f), run * 0.7f);
    // Taking the larger of the two stops a scratch crossing a chip from darkening it twice; a
    // scratch alone reaches at most 60 percent of the dark metal.
    c = mix(c, rgb(0.16f, 0.13f, 0.11f), std::max(chip, scratch * 0.6f));
    return Texel{c, 0.6f * r + 0.3f - 0.2f * chip};
  });
}

// Weathered planks across the tile, a dark gap between, grain along them,
// knots and a pair of nails at each end.
SurfaceTexture wood(Seeds s) {
  // The uneven 2 and 24 stretch the grain along u, the way the planks run, since they are divided
  // in v.
  const NoiseField grain = NoiseField::value(N, 2, 24, s[1], 5), weather = NoiseField::value(N, 4, s[2], 3);
  const NoiseField::Cells knots = NoiseField::cellular(N, 6, s[3]);
  constexpr float planks = 4;
  return paint(Surface::Wood, 4.0f, 1.2f, [&](int x, int y, float u, float v) {
    const float plank = std::floor(v * planks), fv = v * planks - plank;
    // Leaves early with height 0, so no grain, knot or nail can appear in the gap.
    if (fv < 0.05f || fv > 0.97f) return Texel{rgb(0.07f, 0.05f, 0.04f), 0};
    const float tone = hashUnit(std::uint32_t(plank), 5u, 29u);
    // Sampling at a different offset for each plank keeps the grain from running on from one into
    // the next. The coordinates can pass 1, so this relies on the field accepting that.
    const float g = grain(u + tone, v + tone);  // along the plank, shifted per plank
    // Lines follow levels of the grain: g from 0 to 1 passes through seven waves, and the v term
    // adds one more per plank.
    const float ring = 0.5f + 0.5f * std::sin((g * 14 + v * planks * 2) * 3.14159265f);
    const float knot = knots.id.at(x, y) < 0.18f ? 1 - smooth(0.05f, 0.12f, knots.nearest.at(x, y)) : 0.0f;
    // Doubling u puts nails at u 0 and 0.5. The 0.04 shift moves them off the fmod wrap; without
    // it the texels just before 0.5 would read near 1 and half of each nail would vanish.
    const float nailU = std::fmod(u * 2 + 0.04f, 1.0f);
    if (std::abs(nailU - 0.04f) < 0.012f && (std::abs(fv - 0.3f) < 0.04f || std::abs(fv - 0.7f) < 0.04f))
      return Texel{rgb(0.12f, 0.1f, 0.09f), 0.7f};
    Color c = rgb(0.38f + 0.08f * tone, 0.28f + 0.05f * tone, 0.18f + 0.03f * tone);
    c = scaled(c, 0.78f + 0.22f * ring - 0.35f * knot);
    // Comes after the rings and knots so that it greys them too, but by half at most, leaving the
    // figure visible.
    c = mix(c, rgb(0.34f, 0.32f, 0.29f), 0.5f * smooth(0.4f, 0.75f, weather.at(x, y)));  // silvered by the weather
    return Texel{c, 0.6f + 0.3f * g};
  });
}

// Square tiles, eight across, a few cracked and a few gone to the bed.
SurfaceTexture tiles(Seeds s) {
  const NoiseField grime = NoiseField::value(N, 4, s[1], 4), cracks = NoiseField::value(N, 16, s[2], 3);
  constexpr float across = 8;
  return paint(Surface::Tiles, 4.0f, 2, [&](int x, int y, float u, float v) {
    const float fx = u * across - std::floor(u * across), fy = v * across - std::floor(v * across);
    const float id = hashUnit(std::uint32_t(u * across), std::uint32_t(v * across), 41u);
    const float dirt = smooth(0.4f, 0.85f, grime.at(x, y));
    // The joint is drawn only on each tile's low sides, as the next tile's joint closes the other
    // two. Eight whole tiles make the pattern meet itself at the edges.
    if (fx < 0.06f || fy < 0.06f) return Texel{scaled(rgb(0.3f, 0.29f, 0.26f), 1 - 0.4f * dirt), 0.2f};
    // Above 0.94 the tile is missing and the bed shows at the joint's height; ids from 0.8 up to
    // there get cracks.
    if (id > 0.94f) return Texel{rgb(0.26f, 0.26f, 0.25f), 0.2f};
    const float c = id > 0.8f ? crack(cracks, x, y, 0.01f) : 0.0f;
    return Texel{scaled(rgb(0.7f, 0.68f, 0.62f), (0.9f + 0.1f * id) * (1 - 0.45f * dirt) * (1 - 0.5f * c)), 0.8f};
  });
}

// Earth or roof gravel: stones in a bed, damp patches.
SurfaceTexture ground(Seeds s, bool gravel) {
  const NoiseField bed = NoiseField::value(N, 6, s[1], 5), damp = NoiseField::value(N, 3, s[2], 3);
  const NoiseField::Cells stones = NoiseField::cellular(N, gravel ? 40 : 22, s[3]);
  const NoiseField lumps = NoiseField::value(N, 48, s[4], 2);
  // The id limit below which a cell holds a stone, so nearly all gravel cells do and few in dirt.
  const float share = gravel ? 0.85f : 0.22f;
  return paint(gravel ? Surface::Gravel : Surface::Dirt, 3.0f, gravel ? 2.0f : 3.0f, [&](int x, int y, float, float) {
    const float wet = smooth(0.5f, 0.75f, damp.at(x, y)), id = stones.id.at(x, y);
    // Stones of their own sizes, their outlines broken by the lumps.
    const float radius = (gravel ? 0.3f : 0.14f + 0.14f * (id / share)) + 0.08f * (lumps.at(x, y) - 0.5f);
    // In dirt the radius grows with the id: 0.11 is half the share, giving 0.14 + 0.07 = 0.21
    // before the lumps shift it.
    const float stone = id < share ? 1 - smooth(radius, radius + 0.08f, stones.nearest.at(x, y)) : 0.0f;
    // Runs from 0 to 1 over the cells with stones. It goes above 1 in the others, but there stone
    // is 0 and the mix takes nothing from the pebble colour.
    const float tone = id / share;
    Color earth = gravel ? rgb(0.2f, 0.2f, 0.19f) : rgb(0.3f, 0.24f, 0.17f);
    earth = scaled(earth, 0.75f + 0.4f * bed.at(x, y) + 0.1f * (lumps.at(x, y) - 0.5f));
    const Color pebble = gravel ? rgb(0.33f + 0.2f * tone, 0.32f + 0.19f * tone, 0.3f + 0.17f * tone)
                                : rgb(0.3f + 0.1f * tone, 0.27f + 0.08f * tone, 0.22f + 0.06f * tone);
    // Damp is applied after the mix so that earth and stones darken together; the height ignores
    // it.
    return Texel{scaled(mix(earth, pebble, stone), 1 - 0.35f * wet), 0.3f * bed.at(x, y) + 0.1f * lumps.at(x, y) + 0.5f * stone};
  });
}

// A mark: a colour and an alpha from a shape in [0, 1] texture space.
TextureHandle markTexture(const char* name, const std::function<Color(float, float)>& paint) {
  // Here paint is the function passed in, which hides the surface painter of the same name.
  return TextureTools::paint(name, kMarkSize, true, paint);
}

}  // namespace

const char* surfaceName(Surface s) {
  // Indexed by the enum's value, so the names must keep its order. A missing entry would compile
  // and leave a null name, which paint could not turn into a string.
  static constexpr const char* kNames[kSurfaceCount] = {"Concrete", "Asphalt", "Brick", "RustedMetal", "PaintedMetal",
                                                        "Corrugated", "Wood", "Tiles", "Dirt", "Gravel"};
  return kNames[int(s)];
}

const char* markName(Mark m) {
  static constexpr const char* kNames[kMarkCount] = {"Blood", "Oil", "Paint", "Grime", "Scorch"};
  return kNames[int(m)];
}

SurfaceTexture paintSurface(Surface surface, std::uint64_t seed) {
  // The + 1 makes the first kind alter the seed too, where a factor of 0 would leave it bare.
  // Marks add 101 instead, so a mark and a surface painted from the same seed do not share a base.
  const Seeds s{seed ^ (std::uint64_t(surface) + 1) * 0x9E3779B97F4A7C15ull};
  switch (surface) {
    case Surface::Concrete: return concrete(s);
    case Surface::Asphalt: return asphalt(s);
    case Surface::Brick: return brick(s);
    case Surface::RustedMetal: return rustedMetal(s);
    case Surface::PaintedMetal: return paintedMetal(s, false);
    case Surface::Corrugated: return paintedMetal(s, true);
    case Surface::Wood: return wood(s);
    case Surface::Tiles: return tiles(s);
    case Surface::Dirt: return ground(s, false);
    case Surface::Gravel: return ground(s, true);
  }
  return {};
}

TextureHandle paintMark(Mark mark, std::uint64_t seed) {
  const Seeds s{seed ^ (std::uint64_t(mark) + 101) * 0x9E3779B97F4A7C15ull};
  const NoiseField edge = NoiseField::value(kMarkSize, 6, s[1], 4), fine = NoiseField::value(kMarkSize, 24, s[2], 2);
  // How far in from the blob's ragged rim (1 at the centre, 0 outside).
  auto blob = [&](float u, float v, float radius, float rag) {
    // 0 at the centre, 1 at the middle of each side and about 1.41 in the corners.
    const float d = std::hypot(u - 0.5f, v - 0.5f) / 0.5f;
    // The factor 6 makes the rim steep: with radius 0.45 and edge at 0.5, d 0.3 gives 0.9 and d
    // 0.45 gives 0. Radius plus half of rag should stay below 1, or the blob may be cut off by the
    // square's sides.
    return clamp01((radius + rag * (edge(u, v) - 0.5f) - d) * 6);
  };
  switch (mark) {
    case Mark::Blood: {
      const NoiseField::Cells drops = NoiseField::cellular(kMarkSize, 10, s[3]);
      return markTexture("Blood", [&](float u, float v) {
        const float pool = blob(u, v, 0.45f, 0.7f);
        const float drop = drops.id(u, v) < 0.3f ? 1 - smooth(0.1f, 0.16f, drops.nearest(u, v)) : 0.0f;
        // Drops fade in away from the centre, from 0.2 to 0.5 of the way out, so they read as
        // spatter around the pool. The larger value wins, so overlaps do not add up.
        const float a = std::max(pool, drop * smooth(0.2f, 0.5f, std::hypot(u - 0.5f, v - 0.5f) * 2));
        return rgb(0.3f + 0.08f * fine(u, v), 0.02f, 0.02f, clamp01(a * (0.75f + 0.25f * fine(u, v))));
      });
    }
    case Mark::Oil:
      return markTexture("Oil", [&](float u, float v) {
        return rgb(0.03f, 0.03f, 0.035f, 0.8f * blob(u, v, 0.55f, 0.6f) * (0.7f + 0.3f * fine(u, v)));
      });
    case Mark::Paint:
      // White road paint worn by tyres: the material's colour tints it.
      return markTexture("Paint", [&](float u, float v) {
        // No blob here: the paint covers the whole square and is worn through where the mixed
        // noise is low.
        return rgb(0.85f, 0.85f, 0.82f, 0.9f * smooth(0.28f, 0.42f, fine(u, v) * 0.6f + edge(u, v) * 0.4f));
      });
    case Mark::Grime:
      // Soft all the way out: dirt gathered where the walls meet the ground.
      return markTexture("Grime", [&](float u, float v) {
        const float d = std::hypot(u - 0.5f, v - 0.5f) * 2 + 0.3f * (edge(u, v) - 0.5f);
        return rgb(0.05f, 0.045f, 0.04f, 0.65f * (1 - smooth(0.1f, 0.95f, d)) * (0.6f + 0.4f * fine(u, v)));
      });
    case Mark::Scorch:
      return markTexture("Scorch", [&](float u, float v) {
        // The noise bends the distance itself, so the fade is ragged but still soft. With edge at
        // 0.5, a point 0.55 out is halfway through it and its alpha is at most about 0.43.
        const float d = std::hypot(u - 0.5f, v - 0.5f) * 2 + 0.35f * (edge(u, v) - 0.5f);
        return rgb(0.02f, 0.018f, 0.015f, 0.85f * (1 - smooth(0.2f, 0.9f, d)) * (0.75f + 0.25f * fine(u, v)));
      });
  }
  // Reached only by a value that is none of the marks above; the caller then gets a null handle.
  return nullptr;
}

}  // namespace rw::content::art

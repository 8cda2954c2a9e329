/*
 * Generates textures on the CPU by filling an RGBA buffer texel by texel. Both normal map
 * overloads reduce their input to a grid of float heights and share normalsOf, which turns slopes
 * into colours. tileNoise is a pure function of its arguments and touches no texture, so a paint
 * callback can call it for each pixel.
 */
#include "platform/render/TextureTools.h"

#include <algorithm>
#include <cmath>

namespace rw {
namespace {

// Clamps first, then adds a half to round to nearest: 0.5 becomes 128, and values outside 0..1 end
// at 0 or 255.
std::uint8_t byteOf(float v) { return std::uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Hashes a grid point to a repeatable value from 0 to 1 inclusive. The arithmetic is unsigned, so
// overflow simply wraps; the low 16 bits of the result are kept.
float lattice(int x, int y, std::uint32_t seed) {
  std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return float((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

// A tangent-space normal map (+Z out of the surface) from heights given
// texel by texel, wrapping at the edges.
TextureHandle normalsOf(const std::vector<float>& heights, int width, int height, float strength, std::string name) {
  // Created as linear data, since sRGB decoding would bend the stored directions.
  auto t = std::make_shared<Texture>(std::move(name), width, height, false);
  auto heightAt = [&](int x, int y) { return heights[std::size_t(y) * std::size_t(width) + std::size_t(x)]; };
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Neighbours across the edges wrap round.
      const int left = x > 0 ? x - 1 : width - 1, right = x + 1 < width ? x + 1 : 0;
      const int up = y > 0 ? y - 1 : height - 1, down = y + 1 < height ? y + 1 : 0;
      const float dx = (heightAt(right, y) - heightAt(left, y)) * strength;
      const float dy = (heightAt(x, down) - heightAt(x, up)) * strength;
      // The normal leans away from rising ground. A rise of 0.5 from left to right at strength 2
      // gives dx = 1 and the normal (-0.707, 0, 0.707), stored as 37, 128, 218; flat ground is
      // stored as 128, 128, 255.
      const Vec3 n = glm::normalize(Vec3(-dx, -dy, 1));
      std::uint8_t* p = t->rgba.data() + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
      p[0] = byteOf(n.x * 0.5f + 0.5f);
      p[1] = byteOf(n.y * 0.5f + 0.5f);
      p[2] = byteOf(n.z * 0.5f + 0.5f);
      p[3] = 255;
    }
  return t;
}

}  // namespace

TextureHandle TextureTools::paint(std::string name, int size, bool srgb,
                                  const std::function<Color(float, float)>& paint) {
  auto t = std::make_shared<Texture>(std::move(name), size, size, srgb);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Samples at the pixel's centre: at size 4 the first u is 0.125 and the last 0.875.
      const Color c = paint((float(x) + 0.5f) / float(size), (float(y) + 0.5f) / float(size));
      std::uint8_t* p = t->rgba.data() + (std::size_t(y) * std::size_t(size) + std::size_t(x)) * 4;
      p[0] = byteOf(c.r);
      p[1] = byteOf(c.g);
      p[2] = byteOf(c.b);
      p[3] = byteOf(c.a);
    }
  return t;
}

TextureHandle TextureTools::normalMapFromHeight(const Texture& h, float strength, std::string name) {
  std::vector<float> heights(std::size_t(h.width) * std::size_t(h.height));
  for (std::size_t i = 0; i < heights.size(); ++i) {
    const std::uint8_t* p = h.rgba.data() + i * 4;
    // Weighs the stored bytes as they are, without sRGB decoding, and ignores alpha.
    heights[i] = (0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]) / 255.0f;
  }
  return normalsOf(heights, h.width, h.height, strength, std::move(name));
}

// The list must hold at least size * size heights, as it is indexed without a check.
TextureHandle TextureTools::normalMapFromHeight(const std::vector<float>& heights, int size, float strength,
                                                std::string name) {
  return normalsOf(heights, size, size, strength, std::move(name));
}

// Needs at least one cell and one octave, because it takes remainders by cells and divides by the
// summed amplitudes.
float TextureTools::tileNoise(float u, float v, int cells, std::uint32_t seed, int octaves) {
  float sum = 0, amplitude = 0.5f, total = 0;
  for (int o = 0; o < octaves; ++o) {
    const float x = u * float(cells), y = v * float(cells);
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    float fx = x - float(x0), fy = y - float(y0);
    // Smoothstep flattens the blend at the grid points, hiding creases between cells: 0.25 becomes
    // 0.156, while 0.5 stays.
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    // The double remainder wraps negative points too: with 8 cells, -1 becomes 7. Column 8 equals
    // column 0, which makes the noise tile.
    auto at = [&](int i, int j) { return lattice(((i % cells) + cells) % cells, ((j % cells) + cells) % cells, seed + std::uint32_t(o)); };
    const float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx;
    const float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx;
    sum += (a + (b - a) * fy) * amplitude;
    total += amplitude;
    amplitude *= 0.5f;
    // Doubling keeps the count whole, so finer octaves tile over the same 0..1 span.
    cells *= 2;
  }
  // Four octaves sum to an amplitude of 0.9375; dividing by it brings the result back to 0..1.
  return sum / total;
}

}  // namespace rw

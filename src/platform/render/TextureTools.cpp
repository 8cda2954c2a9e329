#include "platform/render/TextureTools.h"

#include <algorithm>
#include <cmath>

namespace rw {
namespace {

std::uint8_t byteOf(float v) { return std::uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

float lattice(int x, int y, std::uint32_t seed) {
  std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return float((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

}  // namespace

TextureHandle TextureTools::paint(std::string name, int size, bool srgb,
                                  const std::function<Color(float, float)>& paint) {
  auto t = std::make_shared<Texture>(std::move(name), size, size, srgb);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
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
  auto t = std::make_shared<Texture>(std::move(name), h.width, h.height, false);
  auto heightAt = [&](int x, int y) {
    x = (x % h.width + h.width) % h.width;
    y = (y % h.height + h.height) % h.height;
    const std::uint8_t* p = h.rgba.data() + (std::size_t(y) * std::size_t(h.width) + std::size_t(x)) * 4;
    return (0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]) / 255.0f;
  };
  for (int y = 0; y < h.height; ++y)
    for (int x = 0; x < h.width; ++x) {
      const float dx = (heightAt(x + 1, y) - heightAt(x - 1, y)) * strength;
      const float dy = (heightAt(x, y + 1) - heightAt(x, y - 1)) * strength;
      const Vec3 n = glm::normalize(Vec3(-dx, -dy, 1));
      std::uint8_t* p = t->rgba.data() + (std::size_t(y) * std::size_t(h.width) + std::size_t(x)) * 4;
      p[0] = byteOf(n.x * 0.5f + 0.5f);
      p[1] = byteOf(n.y * 0.5f + 0.5f);
      p[2] = byteOf(n.z * 0.5f + 0.5f);
      p[3] = 255;
    }
  return t;
}

float TextureTools::tileNoise(float u, float v, int cells, std::uint32_t seed, int octaves) {
  float sum = 0, amplitude = 0.5f, total = 0;
  for (int o = 0; o < octaves; ++o) {
    const float x = u * float(cells), y = v * float(cells);
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    float fx = x - float(x0), fy = y - float(y0);
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    auto at = [&](int i, int j) { return lattice(((i % cells) + cells) % cells, ((j % cells) + cells) % cells, seed + std::uint32_t(o)); };
    const float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx;
    const float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx;
    sum += (a + (b - a) * fy) * amplitude;
    total += amplitude;
    amplitude *= 0.5f;
    cells *= 2;
  }
  return sum / total;
}

}  // namespace rw

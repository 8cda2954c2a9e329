#pragma once
// Small helpers for generated textures: paint one pixel by pixel, and make a
// normal map out of a height map (the bumps of bricks, dents in metal).
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace rw {

class TextureTools {
 public:
  // A `size`-square texture whose pixel (x, y) is paint(u, v) with u and v
  // in [0, 1) (pixel centres); colour textures are sRGB.
  static TextureHandle paint(std::string name, int size, bool srgb, const std::function<Color(float u, float v)>& paint);
  // A tangent-space normal map (+Z out of the surface) from the brightness
  // of `height`, wrapping at the edges; `strength` steepens the slopes.
  static TextureHandle normalMapFromHeight(const Texture& height, float strength, std::string name);
  // The same from heights given texel by texel (`size` square, row by row
  // from the top), without the steps of eight-bit heights.
  static TextureHandle normalMapFromHeight(const std::vector<float>& height, int size, float strength, std::string name);
  // Tileable value noise in [0, 1] with `cells` cells across, a few octaves.
  static float tileNoise(float u, float v, int cells, std::uint32_t seed, int octaves = 4);
};

}  // namespace rw

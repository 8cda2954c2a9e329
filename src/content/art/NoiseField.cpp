/*
 * Fills square fields that tile by wrapping lattice lookups around the edge. value() adds up
 * octaves of interpolated lattice numbers; cellular() measures each texel's distance to scattered
 * points. Both draw from hashUnit, which keeps no state, so equal arguments give equal fields.
 */
#include "content/art/NoiseField.h"

#include <algorithm>
#include <cmath>

namespace rw::content::art {

float hashUnit(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  // The top 24 bits fit a float exactly, so the largest result is 16777215/16777216 and 1 is never
  // reached.
  return float(h >> 8) / 16777216.0f;
}

NoiseField::NoiseField(int size, float fill)
    : size_(std::max(size, 1)), values_(std::size_t(size_) * std::size_t(size_), fill) {}

float NoiseField::operator()(float u, float v) const {
  const auto wrap = [&](float t) {
    // The remainder can be negative, hence the step up: with 64 texels, t = -0.25 gives -16 and
    // then 48.
    const int i = int(std::floor(t * float(size_))) % size_;
    return i < 0 ? i + size_ : i;
  };
  return at(wrap(u), wrap(v));
}

NoiseField NoiseField::value(int size, int cellsX, int cellsY, std::uint32_t seed, int octaves) {
  NoiseField out(size);
  const int n = out.size_;
  float amplitude = 0.5f, total = 0;
  std::vector<float> lattice;
  std::vector<int> x0(static_cast<std::size_t>(n)), x1(static_cast<std::size_t>(n));
  std::vector<float> tx(static_cast<std::size_t>(n));
  auto smoothstep = [](float t) { return t * t * (3 - 2 * t); };
  // Four octaves weigh 0.5, 0.25, 0.125 and 0.0625, 0.9375 in all; dividing by that total at the
  // end restores the [0, 1] range. At least one octave is needed, or the divisor is zero.
  for (int o = 0; o < octaves; ++o, cellsX *= 2, cellsY *= 2, amplitude *= 0.5f) {
    const int cx = std::max(cellsX, 1), cy = std::max(cellsY, 1);
    lattice.resize(std::size_t(cx) * std::size_t(cy));
    for (int j = 0; j < cy; ++j)
      for (int i = 0; i < cx; ++i)
        lattice[std::size_t(j * cx + i)] = hashUnit(std::uint32_t(i), std::uint32_t(j), seed * 31u + std::uint32_t(o));
    // Where each column falls between lattice points, worked out once.
    for (int x = 0; x < n; ++x) {
      // Texel centres are measured against lattice centres: with 8 texels over 2 cells, x = 0
      // gives f = -0.375, which wraps to column 1 and blends towards column 0.
      const float f = (float(x) + 0.5f) * float(cx) / float(n) - 0.5f, fl = std::floor(f);
      x0[std::size_t(x)] = (int(fl) % cx + cx) % cx;
      x1[std::size_t(x)] = (x0[std::size_t(x)] + 1) % cx;
      tx[std::size_t(x)] = smoothstep(f - fl);
    }
    for (int y = 0; y < n; ++y) {
      const float f = (float(y) + 0.5f) * float(cy) / float(n) - 0.5f, fl = std::floor(f);
      const float ty = smoothstep(f - fl);
      const int r0 = (int(fl) % cy + cy) % cy, r1 = (r0 + 1) % cy;
      const float* a = &lattice[std::size_t(r0 * cx)];
      const float* b = &lattice[std::size_t(r1 * cx)];
      float* dst = &out.values_[std::size_t(y) * std::size_t(n)];
      for (int x = 0; x < n; ++x) {
        const int i0 = x0[std::size_t(x)], i1 = x1[std::size_t(x)];
        const float t = tx[std::size_t(x)];
        const float top = a[i0] + (a[i1] - a[i0]) * t, bottom = b[i0] + (b[i1] - b[i0]) * t;
        dst[x] += (top + (bottom - top) * ty) * amplitude;
      }
    }
    total += amplitude;
  }
  for (float& v : out.values_) v /= total;
  return out;
}

NoiseField::Cells NoiseField::cellular(int size, int cells, std::uint32_t seed) {
  Cells out{NoiseField(size), NoiseField(size), NoiseField(size)};
  const int c = std::max(cells, 1);
  std::vector<float> px(std::size_t(c * c)), py(std::size_t(c * c));
  for (int j = 0; j < c; ++j)
    for (int i = 0; i < c; ++i) {
      // Points keep a tenth of a cell away from their cell's borders; the second seed keeps y
      // independent of x.
      px[std::size_t(j * c + i)] = float(i) + 0.1f + 0.8f * hashUnit(std::uint32_t(i), std::uint32_t(j), seed);
      py[std::size_t(j * c + i)] = float(j) + 0.1f + 0.8f * hashUnit(std::uint32_t(i), std::uint32_t(j), seed + 7919u);
    }
  const float scale = float(c) / float(size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float fx = (float(x) + 0.5f) * scale, fy = (float(y) + 0.5f) * scale;
      const int cx = int(fx), cy = int(fy);
      // Larger than any squared distance the nine cells can give, so the first point looked at
      // replaces it.
      float d1 = 81, d2 = 81;  // squared distances to the nearest two points
      int nearestCell = 0;
      for (int dj = -1; dj <= 1; ++dj)
        for (int di = -1; di <= 1; ++di) {
          // The neighbour's point, moved by whole tiles so the field wraps.
          const int i = cx + di, j = cy + dj;
          const int wi = i < 0 ? i + c : (i >= c ? i - c : i), wj = j < 0 ? j + c : (j >= c ? j - c : j);
          const std::size_t k = std::size_t(wj * c + wi);
          // i - wi is the whole-tile shift: with 4 cells, column -1 reads column 3 and moves its
          // point by -4.
          const float dx = px[k] + float(i - wi) - fx, dy = py[k] + float(j - wj) - fy;
          const float d = dx * dx + dy * dy;
          if (d < d1) {
            d2 = d1;
            d1 = d;
            nearestCell = int(k);
          } else if (d < d2) {
            d2 = d;
          }
        }
      const float n1 = std::sqrt(d1), n2 = std::sqrt(d2);
      out.nearest.at(x, y) = std::min(n1, 1.0f);
      out.edge.at(x, y) = std::min(n2 - n1, 1.0f);
      // Hashing the wrapped index gives a cell cut by the seam the same id on both sides.
      out.id.at(x, y) = hashUnit(std::uint32_t(nearestCell), seed, 3u);
    }
  return out;
}

}  // namespace rw::content::art

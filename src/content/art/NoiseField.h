#pragma once
// Square, tileable fields of values in [0, 1], one value per texel: the raw
// stuff the surface textures are painted from. A field is made whole in one
// go (a lattice per octave, interpolated along rows), which is many times
// quicker than asking a noise function texel by texel, and the start-up
// budget is counted in milliseconds.
#include <cstdint>
#include <vector>

namespace rw::content::art {

class NoiseField {
 public:
  NoiseField(int size, float fill = 0);

  // Smooth value noise: `cells` lattice cells across the first octave, twice
  // as many and half as strong each octave after.
  static NoiseField value(int size, int cells, std::uint32_t seed, int octaves = 4) {
    return value(size, cells, cells, seed, octaves);
  }
  // Stretched: `cellsX` across and `cellsY` down (grain, streaks, scratches),
  // still tiling, since each is a whole number.
  static NoiseField value(int size, int cellsX, int cellsY, std::uint32_t seed, int octaves);
  // Cells of `cells` x `cells` jittered points. `nearest` is the distance
  // to the nearest point, `edge` the gap between the nearest two (0 on the
  // border between two cells: cracks, mortar, flagstones), both in cell
  // widths and clamped to [0, 1]. `id` is a random value per cell in [0, 1).
  struct Cells;
  static Cells cellular(int size, int cells, std::uint32_t seed);

  int size() const { return size_; }
  // The texel at (x, y), both in [0, size).
  float at(int x, int y) const { return values_[std::size_t(y) * std::size_t(size_) + std::size_t(x)]; }
  float& at(int x, int y) { return values_[std::size_t(y) * std::size_t(size_) + std::size_t(x)]; }
  // At texture coordinates (u, v), nearest texel, wrapping.
  float operator()(float u, float v) const;
  const std::vector<float>& values() const { return values_; }  // row by row from the top

 private:
  int size_;
  std::vector<float> values_;
};

struct NoiseField::Cells {
  NoiseField nearest, edge, id;
};

// A repeatable hash of a few integers to [0, 1).
float hashUnit(std::uint32_t a, std::uint32_t b = 0, std::uint32_t c = 0);

}  // namespace rw::content::art

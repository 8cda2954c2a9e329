#pragma once
// The game's one seedable random source (xoshiro256**), so that the same seed
// and the same input replay the same game on every compiler.
#include <cstdint>

namespace rw {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { setSeed(seed); }
  void setSeed(std::uint64_t seed);
  std::uint64_t next();
  // Uniform in [0, 1).
  double unit() { return double(next() >> 11) * 0x1.0p-53; }
  // Uniform float in [a, b], both ends included.
  float range(float a, float b);
  // Uniform int in [a, b); returns a when b <= a.
  int range(int a, int b);
  // Uniform float in [0, 1], both ends included.
  float value() { return range(0.0f, 1.0f); }

 private:
  std::uint64_t s_[4];
};

}  // namespace rw

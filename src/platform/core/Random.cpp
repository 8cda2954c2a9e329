/*
 * Expands one seed into four state words, then steps them with shifts, xors and rotations; the
 * ranges scale the high bits of each draw. Each draw advances the state once, so the order of
 * calls is part of a replay.
 */
#include "platform/core/Random.h"

namespace rw {
namespace {
std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::setSeed(std::uint64_t seed) {
  // splitmix advances `seed` on each pass, so the words differ and cannot all be 0, a state next()
  // would never leave.
  for (auto& s : s_) s = splitmix(seed);
}

std::uint64_t Random::next() {
  const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

float Random::range(float a, float b) {
  // 24 bits mapped onto [0, 1] inclusive: both ends can come up.
  const double u = double(next() >> 40) / double((1u << 24) - 1);
  return static_cast<float>(a + (double(b) - a) * u);
}

int Random::range(int a, int b) {
  if (b <= a) return a;
  // Widened before subtracting, since b - a can overflow an int.
  const std::uint64_t span = std::uint64_t(std::int64_t(b) - a);
  // Lemire's multiply-shift: unbiased enough for spans far below 2^32.
  const unsigned __int128 m = (unsigned __int128)(next() >> 32) * span;
  // The top half of the product is the offset: for [10, 13) a draw of 2^31 gives 1.5, cut to 1, so
  // 11.
  return static_cast<int>(a + std::int64_t(m >> 32));
}

}  // namespace rw

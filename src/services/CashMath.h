#pragma once
// Cash and coin balances are 32-bit. An addition that would pass the largest
// (or smallest) value stops there instead of wrapping into a debt.
#include <cstdint>
#include <limits>

namespace rw {

// A 64-bit result brought back into 32 bits, stopping at either end.
constexpr int clampedBalance(std::int64_t value) {
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

constexpr int saturatingAdd(int balance, int amount) {
  return clampedBalance(std::int64_t(balance) + std::int64_t(amount));
}

// A price taken off; a negative price from the editor must not wrap either.
constexpr int saturatingSub(int balance, int amount) {
  return clampedBalance(std::int64_t(balance) - std::int64_t(amount));
}

}  // namespace rw

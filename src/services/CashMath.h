#pragma once
// Cash and coin balances are 32-bit. An addition that would pass the largest
// (or smallest) value stops there instead of wrapping into a debt.
#include <cstdint>
#include <limits>

namespace rw {

constexpr int saturatingAdd(int balance, int amount) {
  const std::int64_t sum = std::int64_t(balance) + std::int64_t(amount);
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

}  // namespace rw

#pragma once
// Numbers typed by people: on the command line, in an input script, in the
// settings file. The whole text must be one number in plain decimal notation
// ("2", "-0.5", "1e-3"); blanks, a leading '+', hexadecimal, "nan", "inf" and
// values past the type's range are refused, so no caller ever converts a
// value that does not fit. Locale-independent.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <system_error>

namespace rw {

inline bool parseFiniteNumber(std::string_view text, double& out) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
  if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return false;
  out = value;
  return true;
}

// A whole number in decimal digits (an optional '-' first), within int64.
inline bool parseWholeNumber(std::string_view text, std::int64_t& out) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value, 10);
  if (text.empty() || ec != std::errc() || ptr != end) return false;
  out = value;
  return true;
}

}  // namespace rw

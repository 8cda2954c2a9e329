#pragma once
// Numbers typed on the command line or in an input script: the whole text
// must be one finite number.
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace rw {

inline bool parseFiniteNumber(const std::string& text, double& out) {
  char* end = nullptr;
  errno = 0;
  out = std::strtod(text.c_str(), &end);
  return !text.empty() && end && *end == 0 && errno == 0 && std::isfinite(out);
}

}  // namespace rw

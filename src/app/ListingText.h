#pragma once
// The command-line tools list one record per line: tabs, newlines and
// backslashes inside a value are written as escapes so a line stays a line.
#include <string>
#include <string_view>

namespace rw {

inline std::string escapedForListing(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\\': out += "\\\\"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace rw

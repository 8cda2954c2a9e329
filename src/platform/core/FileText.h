#pragma once
// Reads a text file a person hands the game (a settings file, an input
// script) without trusting its size: at most one byte past the bound, so a
// folder, /dev/zero or a pipe that never ends cannot make it read without
// limit.
#include <cstddef>
#include <string>

namespace rw {

struct FileText {
  enum class Outcome { Read, Folder, Unreadable, TooLarge };
  Outcome outcome = Outcome::Unreadable;
  // What was read: the whole file, or with TooLarge its first bound + 1 bytes.
  std::string text;

  static FileText read(const std::string& path, std::size_t bound);
};

}  // namespace rw

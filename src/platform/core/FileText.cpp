/*
 * One bounded read fills the buffer, and how the stream ended decides the outcome; a failed open
 * or read keeps the default Unreadable.
 */
#include "platform/core/FileText.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace rw {

FileText FileText::read(const std::string& path, std::size_t bound) {
  FileText file;
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    file.outcome = Outcome::Folder;
    return file;
  }
  std::ifstream in(path, std::ios::binary);
  file.text.assign(bound + 1, '\0');
  if (in) in.read(file.text.data(), static_cast<std::streamsize>(file.text.size()));
  // A file shorter than the buffer sets failbit along with eofbit, so only a failure without
  // end-of-file counts as unreadable.
  if (!in && !in.eof()) {
    file.text.clear();
    return file;  // Unreadable
  }
  file.text.resize(static_cast<std::size_t>(in.gcount()));
  file.outcome = file.text.size() > bound ? Outcome::TooLarge : Outcome::Read;
  return file;
}

}  // namespace rw

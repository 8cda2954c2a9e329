#include "platform/sdk/DataFolder.h"

#include <cstdlib>
#include <filesystem>

namespace rw {

std::string dataFolder(bool create) {
  namespace fs = std::filesystem;
  fs::path base;
  // A relative XDG_DATA_HOME is invalid and ignored, as the XDG rules say.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute()) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = fs::path(home && *home ? home : ".") / ".local" / "share";
  }
  const fs::path folder = base / "rotwave";
  if (create) {
    std::error_code ec;
    fs::create_directories(folder, ec);  // a failure shows when a file is opened
  }
  return folder.string();
}

std::string dataFilePath(std::string_view fileName, bool createFolder) {
  return (std::filesystem::path(dataFolder(createFolder)) / std::string(fileName)).string();
}

}  // namespace rw

/*
 * Works out paths afresh from the environment on each call and keeps no state: userFilePath builds
 * on userFolder, which picks its base through xdgBase, with homeFolder behind it.
 */
#include "platform/store/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace rw {
namespace {

namespace fs = std::filesystem;

// An unset, empty or relative variable falls through to the home folder: XDG_DATA_HOME=data with
// HOME=/home/u gives /home/u/.local/share.
fs::path xdgBase(const char* variable, const char* underHome) {
  if (const char* xdg = std::getenv(variable); xdg && *xdg && fs::path(xdg).is_absolute()) return xdg;
  return fs::path(homeFolder()) / underHome;
}

}  // namespace

std::string homeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
  return ".";
}

std::string userFolder(UserFolder folder, bool create) {
  const fs::path base =
      folder == UserFolder::Data ? xdgBase("XDG_DATA_HOME", ".local/share") : xdgBase("XDG_CONFIG_HOME", ".config");
  const fs::path path = base / "rotwave";
  if (create) {
    std::error_code ec;
    fs::create_directories(path, ec);  // a failure shows when a file is opened
  }
  return path.string();
}

std::string userFilePath(UserFolder folder, std::string_view fileName, bool createFolder) {
  // fileName must be relative, since joining an absolute path would discard the folder.
  return (fs::path(userFolder(folder, createFolder)) / std::string(fileName)).string();
}

}  // namespace rw

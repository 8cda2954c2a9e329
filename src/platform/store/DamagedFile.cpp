#include "platform/store/DamagedFile.h"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace rw {
namespace {

// The side files SQLite keeps next to a database; a leftover "-wal" left in
// place would be replayed into the fresh store, so they travel with the file.
constexpr const char* kSideFileSuffixes[] = {"-wal", "-shm", "-journal"};

bool pathTaken(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

// rename() that refuses to replace an existing file. Falls back to a check
// followed by rename() on file systems without RENAME_NOREPLACE.
int renameNoReplace(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
#endif
  if (pathTaken(to)) {
    errno = EEXIST;
    return -1;
  }
  return std::rename(from.c_str(), to.c_str());
}

}  // namespace

std::string damagedFileName(const std::string& path, std::time_t when, int counter) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string name = path + ".damaged-" + stamp;
  if (counter > 1) name += "-" + std::to_string(counter);
  return name;
}

std::string moveDamagedFile(const std::string& path, std::string& error) {
  const std::time_t now = std::time(nullptr);
  for (int counter = 1; counter < 1000; ++counter) {
    const std::string aside = damagedFileName(path, now, counter);
    // A name is free only when none of the side-file names is taken either.
    bool taken = false;
    for (const char* suffix : kSideFileSuffixes) taken = taken || pathTaken(aside + suffix);
    if (taken) continue;
    if (renameNoReplace(path, aside) != 0) {
      if (errno == EEXIST) continue;
      error = std::strerror(errno);
      return {};
    }
    for (const char* suffix : kSideFileSuffixes) {
      if (pathTaken(path + suffix) && renameNoReplace(path + suffix, aside + suffix) != 0) {
        // The main file is already safe; a side file that stays would spoil
        // the fresh store, so remove what cannot be moved.
        std::error_code ec;
        std::filesystem::remove(path + suffix, ec);
      }
    }
    return aside;
  }
  error = "no free name for the damaged copy";
  return {};
}

}  // namespace rw

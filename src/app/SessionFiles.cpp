/*
 * Works out the paths of a run's data files and tells whether another path would land on one of
 * them. A store path given in the options also moves the game-services and analytics files beside
 * it, while the settings path keeps its default.
 */
#include "app/SessionFiles.h"

#include <filesystem>
#include <system_error>

#include "platform/store/ProgressStore.h"
#include "platform/store/StoreLock.h"

namespace rw {
namespace fs = std::filesystem;

SessionFiles SessionFiles::of(const Options& options) {
  SessionFiles files;
  files.store = options.storePath.empty() ? ProgressStore::defaultPath() : options.storePath;
  files.services = DeviceServiceFiles::defaults();
  // With a store of /tmp/a.db the profile becomes /tmp/a.db.services.db and the queue
  // /tmp/a.db.analytics.db.
  if (!options.storePath.empty()) {
    files.services.gameServices = options.storePath + ".services.db";
    files.services.analytics = options.storePath + ".analytics.db";
  }
  return files;
}

namespace {

bool sameFile(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  if (fs::exists(a, ec) && fs::exists(b, ec)) return fs::equivalent(a, b, ec);
  // Not both there yet: the same place once the folders' links are followed.
  const fs::path ca = fs::weakly_canonical(fs::absolute(a, ec), ec);
  const fs::path cb = fs::weakly_canonical(fs::absolute(b, ec), ec);
  // A path that could not be resolved comes back empty, so two failures do not count as a match.
  return !ca.empty() && ca == cb;
}

}  // namespace

std::string SessionFiles::gameFileAt(const std::string& path) const {
  const std::pair<const std::string*, const char*> databases[] = {
      {&store, "the progress store"},
      {&services.gameServices, "the game-services profile"},
      {&services.analytics, "the analytics queue"},
  };
  for (const auto& [file, what] : databases) {
    if (file->empty()) continue;
    // The empty suffix tests the database itself; a match on "-wal" yields "the progress store
    // (its -wal file)".
    for (const char* sidecar : {"", "-wal", "-shm", "-journal"})
      if (sameFile(path, *file + sidecar)) return std::string(what) + (*sidecar ? std::string(" (its ") + sidecar + " file)" : "");
  }
  if (!store.empty() && sameFile(path, StoreLock::lockPath(store))) return "the progress store's lock file";
  if (!services.settings.empty() && sameFile(path, services.settings)) return "the settings file";
  return {};
}

}  // namespace rw

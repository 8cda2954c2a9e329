// The progress store file, through the doors a player's file meets: the
// store tool's listing, then the game opening it. The input is the file's
// bytes. Whatever they are, opening never crashes, and what the store then
// holds reads back whole. Files live in memory-backed /dev/shm when there is
// one, so a run is not bound by the disk.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/StoreTool.h"
#include "platform/core/Log.h"
#include "platform/store/ProgressStore.h"

namespace {

namespace fs = std::filesystem;

fs::path folder() {
  static const fs::path dir = [] {
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    return base / ("rotwave_store_fuzz_" + std::to_string(::getpid()));
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  rw::Log::setEcho(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path dir = folder();
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string path = (dir / "progress.db").string();
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  std::ostringstream out, err;
  (void)rw::runStoreTool({"list", "--store", path}, out, err);

  if (auto store = rw::ProgressStore::openFile(path)) {
    for (const rw::ProgressStore::Entry& e : store->entries()) {
      if (!store->hasKey(e.key)) std::abort();
      if (e.kind == rw::ProgressStore::Kind::Int && store->getInt(e.key) != e.intValue) std::abort();
      if (e.kind == rw::ProgressStore::Kind::String && store->getString(e.key, "\x01") != e.stringValue) std::abort();
    }
  }
  fs::remove_all(dir);
  return 0;
}

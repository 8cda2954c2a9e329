// A store that cannot be written (read-only file, read-only folder, full
// disk) reports one error and the game runs on with the values in memory.
// The checks run in a child process: as an unprivileged user where file
// permissions matter (root ignores them), or under a file-size limit that
// makes writes fail as on a full disk.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include "platform/core/Log.h"
#include "platform/store/ProgressStore.h"
#include "StoreTestSupport.h"

namespace rw {
namespace {

using test::runInChild;
using test::TempDir;

void writeStore(const std::string& path) {
  auto store = ProgressStore::openFile(path);
  store->setInt("TotalCash", 300);
  store->setString("Mode", "Mission");
}

// Lets the unprivileged child into the folder; owner decides who may write.
void shareFolder(const std::string& folder, bool childOwnsIt) {
  ::chmod(folder.c_str(), 0755);
  if (childOwnsIt && ::geteuid() == 0) {
    ASSERT_EQ(::chown(folder.c_str(), test::kNobody, test::kNobody), 0);
  }
}

// The child's view of a store it cannot save to: the old values load, new
// ones are kept in memory, exactly one error is logged however many writes.
int checkRunsInMemory(const std::string& path, bool oldValuesVisible) {
  Log::setEcho(false);
  LogCapture log;
  auto store = ProgressStore::openFile(path);
  RW_CHILD_CHECK(!store->persistent());
  RW_CHILD_CHECK(!store->lastError().empty());
  if (oldValuesVisible) {
    RW_CHILD_CHECK(store->getInt("TotalCash") == 300);
    RW_CHILD_CHECK(store->getString("Mode") == "Mission");
  }
  for (int frame = 1; frame <= 20; ++frame) {
    store->setInt("TotalCash", 300 + frame);
    store->setInt("Coins", frame);
  }
  store->setString("Mode", "Survival");
  store->deleteKey("Mode");
  RW_CHILD_CHECK(store->getInt("TotalCash") == 320);
  RW_CHILD_CHECK(store->getInt("Coins") == 20);
  RW_CHILD_CHECK(!store->hasKey("Mode"));
  store.reset();
  if (log.lines().size() != 1) {
    for (const auto& line : log.lines()) std::fprintf(stderr, "logged: %s\n", line.c_str());
  }
  RW_CHILD_CHECK(log.lines().size() == 1);
  RW_CHILD_CHECK(log.lines()[0].find(path) != std::string::npos);
  return 0;
}

void expectFileStillHoldsOldValues(const std::string& path) {
  auto store = ProgressStore::openFile(path);
  EXPECT_EQ(store->getInt("TotalCash"), 300);
  EXPECT_EQ(store->getString("Mode"), "Mission");
  EXPECT_FALSE(store->hasKey("Coins"));
}

TEST(UnwritableStore, ReadOnlyFile) {
  Log::setEcho(false);
  TempDir dir;
  const std::string path = dir.file("progress.db");
  writeStore(path);
  shareFolder(dir.path(), /*childOwnsIt=*/true);
  ::chmod(path.c_str(), 0444);
  EXPECT_EQ(runInChild([&] { return checkRunsInMemory(path, true); }, /*unprivileged=*/true), 0);
  ::chmod(path.c_str(), 0644);
  expectFileStillHoldsOldValues(path);
}

TEST(UnwritableStore, ReadOnlyFolder) {
  Log::setEcho(false);
  TempDir dir;
  const std::string folder = dir.file("data");
  std::filesystem::create_directory(folder);
  const std::string path = folder + "/progress.db";
  writeStore(path);
  // The file itself is writable, but SQLite cannot create its side files.
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(path.c_str(), test::kNobody, test::kNobody), 0);
  }
  shareFolder(dir.path(), false);
  ::chmod(folder.c_str(), 0555);
  EXPECT_EQ(runInChild([&] { return checkRunsInMemory(path, true); }, /*unprivileged=*/true), 0);
  ::chmod(folder.c_str(), 0755);
  expectFileStillHoldsOldValues(path);
}

TEST(UnwritableStore, ReadOnlyFolderWithoutAFile) {
  Log::setEcho(false);
  TempDir dir;
  shareFolder(dir.path(), false);
  ::chmod(dir.path().c_str(), 0555);
  const std::string path = dir.file("progress.db");
  EXPECT_EQ(runInChild([&] { return checkRunsInMemory(path, false); }, /*unprivileged=*/true), 0);
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(UnwritableStore, FullDiskKeepsTheFileConsistent) {
  Log::setEcho(false);
  TempDir dir;
  const std::string path = dir.file("progress.db");
  writeStore(path);
  const int result = runInChild([&] {
    Log::setEcho(false);
    LogCapture log;
    auto store = ProgressStore::openFile(path);
    RW_CHILD_CHECK(store->persistent());
    store->setInt("Coins", 1);  // lands before the disk "fills up"
    store->flush();
    // Files may not grow past what they hold now: writes fail as on a full disk.
    ::signal(SIGXFSZ, SIG_IGN);
    const auto size = std::filesystem::file_size(path) + std::filesystem::file_size(path + "-wal");
    const rlimit limit{size, size};
    RW_CHILD_CHECK(::setrlimit(RLIMIT_FSIZE, &limit) == 0);
    const std::string big(64 * 1024, 'z');
    for (int i = 0; i < 10; ++i) store->setString("Big" + std::to_string(i), big);
    store->setInt("TotalCash", 999);
    store->flush();
    RW_CHILD_CHECK(!store->persistent());
    RW_CHILD_CHECK(store->getString("Big9") == big);
    RW_CHILD_CHECK(store->getInt("TotalCash") == 999);
    store.reset();
    RW_CHILD_CHECK(log.lines().size() == 1);
    RW_CHILD_CHECK(log.lines()[0].find("Big0") != std::string::npos);
    return 0;
  });
  EXPECT_EQ(result, 0);
  // The file is a sound store holding what was saved before the failure.
  LogCapture log;
  auto store = ProgressStore::openFile(path);
  EXPECT_TRUE(store->persistent()) << store->lastError();
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(store->getInt("Coins"), 1);
  EXPECT_EQ(store->getInt("TotalCash"), 300);
  EXPECT_FALSE(store->hasKey("Big0"));
}

}  // namespace
}  // namespace rw

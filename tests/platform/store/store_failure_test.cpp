// A store that cannot be written (read-only file, read-only folder, full
// disk) reports one error and the game runs on with the values in memory;
// a file refused as unwritable keeps every byte.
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

using test::readBytes;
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

// A sound file on a disk that has filled up since: opening it needs room for
// SQLite's index beside it. The game and the reading tools say the disk is
// full, not "disk I/O error", and the file keeps every byte.
TEST(UnwritableStore, FullDiskAtStartIsReportedAsAFullDisk) {
  Log::setEcho(false);
  TempDir dir;
  const std::string path = dir.file("progress.db");
  writeStore(path);
  // What a start that failed on the full disk leaves: an empty log, a stub index.
  test::writeBytes(path + "-wal", "");
  test::writeBytes(path + "-shm", "abc");
  const std::string before = readBytes(path);
  const int result = runInChild([&] {
    Log::setEcho(false);
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1024, 1024};
    RW_CHILD_CHECK(::setrlimit(RLIMIT_FSIZE, &limit) == 0);
    const ProgressStore::FileContents read = ProgressStore::readFile(path);
    RW_CHILD_CHECK(read.state == ProgressStore::FileContents::State::Unreadable);
    RW_CHILD_CHECK(read.reason.find("the disk is full") != std::string::npos);
    auto store = ProgressStore::openFile(path);
    RW_CHILD_CHECK(!store->persistent());
    RW_CHILD_CHECK(store->lastError().find("the disk is full") != std::string::npos);
    return 0;
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(readBytes(path), before);
}

// Files the game may not write: the values load, nothing on disk changes.
struct UnwritableCase {
  const char* name;
  const char* journalMode;  // the file's journal mode before the game sees it
  bool folderReadOnly;      // else the file itself is read-only
};

const UnwritableCase kUnwritableCases[] = {
    {"ReadOnlyFileInWalMode", "WAL", false},
    {"ReadOnlyFileInRollbackMode", "DELETE", false},
    {"ReadOnlyFolderInWalMode", "WAL", true},
    {"ReadOnlyFolderInRollbackMode", "DELETE", true},
};

void PrintTo(const UnwritableCase& c, std::ostream* os) { *os << c.name; }

class UnwritableStoreFile : public ::testing::TestWithParam<UnwritableCase> {};

TEST_P(UnwritableStoreFile, IsReadButNotChangedInPlace) {
  Log::setEcho(false);
  const UnwritableCase& c = GetParam();
  TempDir dir;
  const std::string folder = dir.file("data");
  std::filesystem::create_directory(folder);
  const std::string path = folder + "/progress.db";
  writeStore(path);
  ASSERT_TRUE(test::runSql(path, std::string("PRAGMA journal_mode = ") + c.journalMode + ";"));
  const std::string before = readBytes(path);
  ::chmod(dir.path().c_str(), 0755);
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(folder.c_str(), test::kNobody, test::kNobody), 0);
    ASSERT_EQ(::chown(path.c_str(), test::kNobody, test::kNobody), 0);
  }
  ::chmod(c.folderReadOnly ? folder.c_str() : path.c_str(), c.folderReadOnly ? 0555 : 0444);

  const int result = runInChild(
      [&] {
        Log::setEcho(false);
        auto store = ProgressStore::openFile(path);
        RW_CHILD_CHECK(!store->persistent());
        RW_CHILD_CHECK(store->getInt("TotalCash") == 300);
        RW_CHILD_CHECK(store->getString("Mode") == "Mission");
        store->setInt("TotalCash", 400);
        return 0;
      },
      /*unprivileged=*/true);
  EXPECT_EQ(result, 0);
  ::chmod(folder.c_str(), 0755);
  ::chmod(path.c_str(), 0644);
  EXPECT_EQ(readBytes(path), before) << "the refused file was changed";
  for (const char* side : {"-wal", "-shm", "-journal"})
    EXPECT_FALSE(std::filesystem::exists(path + side)) << side << " was made beside the refused file";
}

INSTANTIATE_TEST_SUITE_P(Cases, UnwritableStoreFile, ::testing::ValuesIn(kUnwritableCases),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace rw

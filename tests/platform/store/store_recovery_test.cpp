// A store file left behind by a process that died inside a transaction (the
// rollback journal still beside it) is recovered before it is judged: the
// game opens it with the values from before the transaction and saves on.
// A file the game refuses as unwritable keeps every byte.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include "platform/core/Log.h"
#include "platform/store/ProgressStore.h"
#include "StoreTestSupport.h"

namespace rw {
namespace {

using test::readBytes;
using test::runInChild;
using test::TempDir;

void runSql(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* message = nullptr;
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
  EXPECT_EQ(rc, SQLITE_OK) << (message ? message : "");
  sqlite3_free(message);
  sqlite3_close(db);
}

void writeStore(const std::string& path) {
  auto store = ProgressStore::openFile(path);
  store->setInt("TotalCash", 300);
  store->setString("Mode", "Mission");
}

// A child process starts a large transaction on `path` in rollback-journal
// mode (so that its pages spill into the file before the commit) and is
// killed before it commits. `sql` runs first, inside the transaction.
void dieInsideATransaction(const std::string& path, const std::string& sql) {
  const int result = runInChild([&] {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) return 1;
    const std::string work = "PRAGMA journal_mode = DELETE; PRAGMA cache_size = 2; BEGIN; " + sql +
                             "; CREATE TABLE filler (x); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1"
                             " FROM n WHERE i < 400) INSERT INTO filler SELECT randomblob(2000) FROM n;";
    if (sqlite3_exec(db, work.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) return 2;
    ::raise(SIGKILL);
    return 3;
  });
  ASSERT_EQ(result, 128 + SIGKILL);
  ASSERT_TRUE(std::filesystem::exists(path + "-journal")) << "no journal was left behind";
}

TEST(InterruptedStore, AStoreKilledMidUpdateOpensWithItsValuesFromBefore) {
  Log::setEcho(false);
  TempDir dir;
  const std::string path = dir.file("progress.db");
  writeStore(path);
  runSql(path, "PRAGMA journal_mode = DELETE;");
  dieInsideATransaction(path, "UPDATE progress SET value = 1 WHERE key = 'TotalCash'; DELETE FROM progress WHERE key = 'Mode'");

  LogCapture log;
  auto store = ProgressStore::openFile(path);
  EXPECT_TRUE(store->persistent()) << store->lastError();
  EXPECT_TRUE(log.lines().empty()) << log.lines()[0];
  EXPECT_EQ(store->getInt("TotalCash"), 300);
  EXPECT_EQ(store->getString("Mode"), "Mission");
  store->setInt("Coins", 12);
  store.reset();
  auto reopened = ProgressStore::openFile(path);
  EXPECT_EQ(reopened->getInt("Coins"), 12);
  EXPECT_FALSE(std::filesystem::exists(path + "-journal"));
}

TEST(InterruptedStore, AStoreKilledWhileItWasCreatedStartsFresh) {
  Log::setEcho(false);
  TempDir dir;
  const std::string path = dir.file("progress.db");
  dieInsideATransaction(path,
                        "CREATE TABLE progress (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value NOT NULL)"
                        " WITHOUT ROWID; PRAGMA application_id = 1381454166; PRAGMA user_version = 1");

  LogCapture log;
  auto store = ProgressStore::openFile(path);
  EXPECT_TRUE(store->persistent()) << store->lastError();
  EXPECT_TRUE(log.lines().empty()) << log.lines()[0];
  EXPECT_TRUE(store->entries().empty());
  store->setInt("appStartedNumber", 1);
  store.reset();
  EXPECT_EQ(ProgressStore::openFile(path)->getInt("appStartedNumber"), 1);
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

class UnwritableStoreFile : public ::testing::TestWithParam<UnwritableCase> {};

TEST_P(UnwritableStoreFile, IsReadButNotChangedInPlace) {
  Log::setEcho(false);
  const UnwritableCase& c = GetParam();
  TempDir dir;
  const std::string folder = dir.file("data");
  std::filesystem::create_directory(folder);
  const std::string path = folder + "/progress.db";
  writeStore(path);
  runSql(path, std::string("PRAGMA journal_mode = ") + c.journalMode + ";");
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
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rw

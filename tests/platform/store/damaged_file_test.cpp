// A file that is not a usable store is never overwritten: it is moved aside
// byte for byte, the player is told where it went, and a fresh store starts
// at the original path.
#include <gtest/gtest.h>

#include <random>
#include <regex>

#include "platform/core/Log.h"
#include "platform/store/DamagedFile.h"
#include "platform/store/ProgressStore.h"
#include "StoreTestSupport.h"

namespace rw {
namespace {

using test::readBytes;
using test::TempDir;
using test::writeBytes;

// Damages a store file in many ways, opens it through ProgressStore and checks what is left in the
// folder, in the log and in the new store. Each case writes its file first, records the bytes, and
// only then opens the store, because opening is what moves the file. The log capture must exist
// before that call to catch the warning. A store with a newer schema version is the exception: it
// stays in place and the game works from memory.
void runSql(const std::string& path, const std::string& sql) {
  std::string error;
  EXPECT_TRUE(test::runSql(path, sql, &error)) << error;
}

// The store closes when the function returns, so callers can then edit the file directly. With 200
// keys the values alone take 20,000 bytes, enough to spread over several 4096-byte blocks.
void writeRealStore(const std::string& path, int keys = 3) {
  auto store = ProgressStore::openFile(path);
  for (int i = 0; i < keys; ++i) store->setString("Key" + std::to_string(i), std::string(100, 'x'));
}

std::vector<std::string> damagedCopies(const TempDir& dir) {
  std::vector<std::string> found;
  for (const auto& item : std::filesystem::directory_iterator(dir.path())) {
    const std::string name = item.path().filename().string();
    // Side files share the copy's name plus a suffix. Leaving them out makes one moved store count
    // once.
    if (name.find(".damaged-") != std::string::npos && name.find("-wal") == std::string::npos &&
        name.find("-shm") == std::string::npos)
      found.push_back(item.path().string());
  }
  std::sort(found.begin(), found.end());
  return found;
}

struct DamageCase {
  const char* name;
  std::function<void(const std::string& path)> make;
  const char* reasonPart;  // a word the player's message must carry
};
// A failing case is named by its name, not dumped as bytes.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

std::string randomBytes(size_t size) {
  // The fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 random(1234);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

const DamageCase kDamageCases[] = {
    {"RandomBytes", [](const std::string& p) { writeBytes(p, randomBytes(8192)); }, "not a database"},
    {"TextFile", [](const std::string& p) { writeBytes(p, "TotalCash=100\n"); }, "not a database"},
    {"ForeignSqlite",
     [](const std::string& p) {
       runSql(p, "CREATE TABLE scores (player TEXT, points INTEGER); INSERT INTO scores VALUES ('ann', 3);");
     },
     "another program"},
    {"ForeignTableOfTheSameShape",
     [](const std::string& p) {
       // The table carries the store's own name and similar columns, so a matching table is not
       // enough for a file to be accepted as a store.
       runSql(p, "CREATE TABLE progress (key TEXT PRIMARY KEY, kind TEXT, value); "
                 "INSERT INTO progress VALUES ('TotalCash', 'int', 5);");
     },
     "another program"},
    {"StoreWithoutItsTable",
     [](const std::string& p) {
       // Starting from a real store keeps its other marks, so the complaint is about the missing
       // table and not about a foreign file.
       writeRealStore(p);
       runSql(p, "DROP TABLE progress; CREATE TABLE other (a);");
     },
     "table does not match"},
    {"StoreWithoutVersion",
     [](const std::string& p) {
       writeRealStore(p);
       // Zero is what SQLite reports for a file whose version was never set.
       runSql(p, "PRAGMA user_version = 0;");
     },
     "no store version"},
    {"ValueOfTheWrongKind",
     [](const std::string& p) {
       writeRealStore(p);
       // Switching the checks off lets text be stored under the kind int, which a CHECK constraint
       // would otherwise refuse.
       runSql(p, "PRAGMA ignore_check_constraints = ON; INSERT INTO progress VALUES ('Coins', 'int', 'many');");
     },
     "wrong kind"},
    {"CorruptStorePages",
     [](const std::string& p) {
       writeRealStore(p, 200);
       std::string bytes = readBytes(p);
       ASSERT_GT(bytes.size(), 3 * 4096u);
       // Overwrites bytes 4096 to 12287 and leaves the first 4096 alone, so the file still begins
       // like a healthy database and the damage lies deeper.
       for (size_t i = 4096; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(i * 7);
       writeBytes(p, bytes);
     },
     ""},
    {"TruncatedStore",
     [](const std::string& p) {
       writeRealStore(p, 200);
       // Keeps 4196 bytes: the first block whole and 100 bytes of the next. The SQLite header
       // survives, so looking at the header alone would not reveal the damage.
       writeBytes(p, readBytes(p).substr(0, 4096 + 100));
     },
     ""},
};

class DamagedStoreFile : public ::testing::TestWithParam<DamageCase> {
 protected:
  void SetUp() override { Log::setEcho(false); }
  TempDir dir;
};

TEST_P(DamagedStoreFile, IsMovedAsideIntactAndAFreshStoreStarts) {
  const std::string path = dir.file("progress.db");
  GetParam().make(path);
  const std::string original = readBytes(path);
  ASSERT_FALSE(original.empty());

  LogCapture log;
  {
    auto store = ProgressStore::openFile(path);
    EXPECT_TRUE(store->persistent()) << store->lastError();
    EXPECT_TRUE(store->entries().empty());
    // Written so that the reopening below can prove the fresh store really reached the disk.
    store->setInt("TotalCash", 77);
  }

  const auto copies = damagedCopies(dir);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_TRUE(std::regex_search(copies[0], std::regex(R"(/progress\.db\.damaged-\d{8}-\d{6}$)"))) << copies[0];
  EXPECT_EQ(readBytes(copies[0]), original) << "the damaged file's bytes changed";

  ASSERT_EQ(log.lines().size(), 1u);
  const std::string& warning = log.lines()[0];
  // The copy's path begins with the original path, so the trailing space is needed to show that
  // the original is named on its own as well.
  EXPECT_NE(warning.find(path + " "), std::string::npos) << warning;
  EXPECT_NE(warning.find(copies[0]), std::string::npos) << warning;
  EXPECT_NE(warning.find(GetParam().reasonPart), std::string::npos) << warning;

  auto reopened = ProgressStore::openFile(path);
  EXPECT_EQ(reopened->getInt("TotalCash"), 77);
  // Opening the fresh store again must not move it aside too.
  EXPECT_EQ(damagedCopies(dir).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedStoreFile, ::testing::ValuesIn(kDamageCases),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(DamagedStoreFileAgain, ASecondDamagedFileDoesNotReplaceTheFirstCopy) {
  Log::setEcho(false);
  TempDir dir;
  const std::string path = dir.file("progress.db");
  writeBytes(path, "first damaged file");
  // The returned store is dropped at the end of this statement, which closes the file before it is
  // overwritten.
  ProgressStore::openFile(path);
  writeBytes(path, "second damaged file");
  // Both openings can fall within the same second and so produce the same timestamp. The second
  // copy then needs a different name to leave the first in place.
  ProgressStore::openFile(path);
  const auto copies = damagedCopies(dir);
  ASSERT_EQ(copies.size(), 2u);
  std::set<std::string> contents = {readBytes(copies[0]), readBytes(copies[1])};
  EXPECT_EQ(contents, (std::set<std::string>{"first damaged file", "second damaged file"}));
}

TEST(DamagedStoreFileAgain, SideFilesTravelWithTheDamagedFile) {
  Log::setEcho(false);
  TempDir dir;
  const std::string path = dir.file("progress.db");
  writeBytes(path, randomBytes(4096));
  // A log left at this path would sit beside the fresh database under the name SQLite expects for
  // its own log.
  writeBytes(path + "-wal", "stale log of the damaged file");
  LogCapture log;
  auto store = ProgressStore::openFile(path);
  const auto copies = damagedCopies(dir);
  ASSERT_EQ(copies.size(), 1u);
  // The log keeps its suffix after the copy's new name, so the two still belong together.
  EXPECT_EQ(readBytes(copies[0] + "-wal"), "stale log of the damaged file");
  store->setString("Mode", "Mission");
  store.reset();
  EXPECT_EQ(ProgressStore::openFile(path)->getString("Mode"), "Mission");
}

TEST(DamagedFileName, AddsACounterAfterTheFirstName) {
  std::tm when{};
  // Years count from 1900 and months from 0, so 131 and 0 stand for January 2031.
  when.tm_year = 2031 - 1900;
  when.tm_mon = 0;
  when.tm_mday = 2;
  when.tm_hour = 3;
  when.tm_min = 4;
  when.tm_sec = 5;
  // A negative value lets mktime decide about daylight saving, so the hour stays 03 in the local
  // time zone.
  when.tm_isdst = -1;
  const std::time_t t = std::mktime(&when);
  EXPECT_EQ(damagedFileName("/d/progress.db", t), "/d/progress.db.damaged-20310102-030405");
  EXPECT_EQ(damagedFileName("/d/progress.db", t, 2), "/d/progress.db.damaged-20310102-030405-2");
}

TEST(NewerStoreFile, IsLeftUntouchedAndTheGameRunsInMemory) {
  Log::setEcho(false);
  TempDir dir;
  const std::string path = dir.file("progress.db");
  writeRealStore(path);
  // One above the version this build writes is enough to count as newer.
  runSql(path, "PRAGMA user_version = " + std::to_string(ProgressStore::kSchemaVersion + 1) + ";");
  const std::string original = readBytes(path);

  LogCapture log;
  auto store = ProgressStore::openFile(path);
  EXPECT_FALSE(store->persistent());
  EXPECT_TRUE(store->entries().empty());
  store->setInt("TotalCash", 5);
  EXPECT_EQ(store->getInt("TotalCash"), 5);
  // Closes the store before the bytes are compared, so anything written on closing would show up
  // too.
  store.reset();
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("newer version"), std::string::npos) << log.lines()[0];
  EXPECT_TRUE(damagedCopies(dir).empty());
  EXPECT_EQ(readBytes(path), original);
}

}  // namespace
}  // namespace rw

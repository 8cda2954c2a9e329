// Values, kinds, defaults and presence, on both an in-memory store and a
// file-backed one, and what survives reopening the file.
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "platform/core/Log.h"
#include "platform/store/ProgressStore.h"
#include "StoreTestSupport.h"

namespace rw {
namespace {

using test::TempDir;

// Runs the same checks on a store in memory and on one backed by a file, so both must answer
// alike. The fixture builds a new store for each test, and the tests write values and read them
// back through the typed getters. The later tests close a file store by ending its scope and open
// the path again to see what was kept. The last group changes environment variables to steer the
// default path and puts them back afterwards.
enum class Backing { Memory, File };
const char* nameOf(Backing b) { return b == Backing::Memory ? "Memory" : "File"; }
void PrintTo(Backing b, std::ostream* os) { *os << nameOf(b); }

class ProgressStoreValues : public ::testing::TestWithParam<Backing> {
 protected:
  void SetUp() override {
    Log::setEcho(false);
    store = GetParam() == Backing::Memory ? ProgressStore::inMemory() : ProgressStore::openFile(dir.file("p.db"));
  }
  // Declared before the store so that it is destroyed after it: the database is closed before its
  // folder is removed.
  TempDir dir;
  std::unique_ptr<ProgressStore> store;
};

TEST_P(ProgressStoreValues, FreshStoreReadsDefaults) {
  EXPECT_EQ(store->getInt("level"), 0);
  // The default belongs to the call and is not stored, so the same key gives 0 above and 1 here.
  EXPECT_EQ(store->getInt("level", 1), 1);
  EXPECT_EQ(store->getInt("audio", 1), 1);
  EXPECT_EQ(store->getString("Mode"), "");
  EXPECT_EQ(store->getString("Mode", "x"), "x");
  for (const char* key : {"Level0", "FirstTimeDone", "PlayChallengeMode", "ShowGeneric", "CanBuyGuns", "BuySniper"})
    EXPECT_FALSE(store->hasKey(key)) << key;
  EXPECT_TRUE(store->entries().empty());
}

TEST_P(ProgressStoreValues, StoresBothKindsExactly) {
  store->setInt("TotalCash", 1250);
  store->setInt("Min", INT_MIN);
  store->setInt("Max", INT_MAX);
  store->setString("Mode", "MissionButton");
  store->setString("Empty", "");
  // The explicit length keeps all six bytes. Without it the string would end at the zero byte and
  // hold only the first letter.
  const std::string binary("a\0b\tc\n", 6);
  store->setString("Binary", binary);
  // The three escaped bytes form one UTF-8 character and must come back unchanged.
  store->setString("Unicode", "Zombie \xE2\x98\xA0");

  EXPECT_EQ(store->getInt("TotalCash"), 1250);
  // The default of 7 differs from the stored value, so a failed read could not pass for a success.
  EXPECT_EQ(store->getInt("Min", 7), INT_MIN);
  EXPECT_EQ(store->getInt("Max"), INT_MAX);
  EXPECT_EQ(store->getString("Mode"), "MissionButton");
  EXPECT_TRUE(store->hasKey("Empty"));
  EXPECT_EQ(store->getString("Empty", "default"), "");
  EXPECT_EQ(store->getString("Binary"), binary);
  EXPECT_EQ(store->getString("Unicode"), "Zombie \xE2\x98\xA0");
}

TEST_P(ProgressStoreValues, KeysAreCaseSensitive) {
  store->setInt("level", 3);
  EXPECT_FALSE(store->hasKey("Level"));
  store->setString("Level", "x");
  EXPECT_EQ(store->getInt("level"), 3);
  EXPECT_EQ(store->getString("Level"), "x");
}

// A key of the other kind reads as if it were missing, but it still exists and keeps its value.
TEST_P(ProgressStoreValues, ReadingTheOtherKindGivesTheReadersDefault) {
  store->setInt("Coins", 40);
  store->setString("Mode", "Survival");
  EXPECT_EQ(store->getString("Coins"), "");
  EXPECT_EQ(store->getString("Coins", "none"), "none");
  EXPECT_EQ(store->getInt("Mode"), 0);
  EXPECT_EQ(store->getInt("Mode", 500), 500);
  EXPECT_TRUE(store->hasKey("Coins"));
}

TEST_P(ProgressStoreValues, SettingTheOtherKindReplacesTheKey) {
  store->setInt("Weapons", 4);
  store->setString("Weapons", "Assault");
  EXPECT_EQ(store->getString("Weapons"), "Assault");
  // The default of -1 shows that the earlier 4 is gone and not merely hidden behind the string.
  EXPECT_EQ(store->getInt("Weapons", -1), -1);
  store->setInt("Weapons", 4);
  EXPECT_EQ(store->getInt("Weapons"), 4);
  EXPECT_EQ(store->getString("Weapons"), "");
  // The kind is not part of a key's identity, so three writes of alternating kinds leave a single
  // entry.
  ASSERT_EQ(store->entries().size(), 1u);
}

TEST_P(ProgressStoreValues, DeleteRemovesOnlyThatKey) {
  store->setString("LevelSelection", "Shown");
  store->setInt("level", 2);
  store->deleteKey("LevelSelection");
  // Deleting a key that was never written has no effect on the others.
  store->deleteKey("NeverWritten");
  EXPECT_FALSE(store->hasKey("LevelSelection"));
  EXPECT_EQ(store->getString("LevelSelection"), "");
  EXPECT_EQ(store->getInt("level"), 2);
  store->setString("LevelSelection", "Shown");  // a deleted key can come back
  EXPECT_TRUE(store->hasKey("LevelSelection"));
}

TEST_P(ProgressStoreValues, EntriesAreSortedByKeyWithKinds) {
  // The keys go in out of order, so the sorted result can't simply be the order of writing.
  store->setString("Weapons", "Exective");
  store->setInt("AssaultWeapon", 2);
  store->setInt("Coins", 9);
  const auto entries = store->entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].key, "AssaultWeapon");
  EXPECT_EQ(entries[0].kind, ProgressStore::Kind::Int);
  EXPECT_EQ(entries[0].intValue, 2);
  EXPECT_EQ(entries[1].key, "Coins");
  EXPECT_EQ(entries[2].key, "Weapons");
  EXPECT_EQ(entries[2].kind, ProgressStore::Kind::String);
  EXPECT_EQ(entries[2].stringValue, "Exective");
}

TEST_P(ProgressStoreValues, KeysThatLookLikeSqlAreJustKeys) {
  // Pasted into a statement as text, this key would end its string literal and drop the table. It
  // has to reach SQLite as data.
  const std::string key = "x'); DROP TABLE progress; --";
  store->setString(key, "it's \"quoted\"");
  store->setInt("kept", 1);
  EXPECT_EQ(store->getString(key), "it's \"quoted\"");
  // A second key that still reads back shows that the table survived.
  EXPECT_EQ(store->getInt("kept"), 1);
}

// The generator names the two runs Memory and File, so a failure shows which backing it came from.
INSTANTIATE_TEST_SUITE_P(Backings, ProgressStoreValues, ::testing::Values(Backing::Memory, Backing::File),
                         [](const auto& c) { return std::string(nameOf(c.param)); });

TEST(ProgressStoreFile, ReopeningKeepsEveryValueKindAndDeletion) {
  Log::setEcho(false);
  TempDir dir;
  const std::string path = dir.file("progress.db");
  {
    auto store = ProgressStore::openFile(path);
    EXPECT_TRUE(store->persistent());
    EXPECT_EQ(store->lastError(), "");
    store->setInt("TotalCash", 900);
    // The later write wins: after reopening, 1000 is expected and not 900.
    store->setInt("TotalCash", 1000);
    store->setString("Mode", "Mission");
    store->setString("Weapons", "Assault");
    store->setInt("Weapons", 6);  // changed kind
    store->setString("LevelSelection", "Shown");
    store->deleteKey("LevelSelection");
    // The same hostile-looking text is used as a value here, having served as a key earlier.
    store->setString("Quote", "x'); DROP TABLE progress; --");
    store->setString("Binary", std::string("a\0b\tc\n", 6));
  }
  auto store = ProgressStore::openFile(path);
  EXPECT_TRUE(store->persistent());
  EXPECT_EQ(store->getInt("TotalCash"), 1000);
  EXPECT_EQ(store->getString("Mode"), "Mission");
  EXPECT_EQ(store->getInt("Weapons"), 6);
  EXPECT_EQ(store->getString("Weapons"), "");
  EXPECT_FALSE(store->hasKey("LevelSelection"));
  EXPECT_EQ(store->getString("Quote"), "x'); DROP TABLE progress; --");
  EXPECT_EQ(store->getString("Binary"), std::string("a\0b\tc\n", 6));
  // TotalCash, Mode, Weapons, Quote and Binary remain. The overwrite and the change of kind add no
  // entries, and the deleted key leaves none.
  EXPECT_EQ(store->entries().size(), 5u);
}

TEST(ProgressStoreFile, OpeningAnEmptyFileMakesAStore) {
  Log::setEcho(false);
  TempDir dir;
  const std::string path = dir.file("progress.db");
  // A file of zero bytes counts as a new database and not as a damaged one, so no warning is
  // expected.
  test::writeBytes(path, "");
  LogCapture log;
  {
    auto store = ProgressStore::openFile(path);
    EXPECT_TRUE(store->persistent());
    store->setInt("level", 4);
  }
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(ProgressStore::openFile(path)->getInt("level"), 4);
}

TEST(ProgressStoreFile, InMemoryStoreIsNotPersistentAndSilent) {
  // Capturing starts before the store is made, so a message from its creation would be caught as
  // well.
  LogCapture log;
  auto store = ProgressStore::inMemory();
  store->setInt("Coins", 3);
  EXPECT_FALSE(store->persistent());
  EXPECT_EQ(store->lastError(), "");
  EXPECT_EQ(store->path(), "");
  EXPECT_TRUE(log.lines().empty());
}

// Environment variables belong to the whole process, so a change left behind would reach later
// tests. Both are saved before each test and restored after it.
class DefaultPath : public ::testing::Test {
 protected:
  void SetUp() override {
    saveEnv("XDG_DATA_HOME", xdg_);
    saveEnv("HOME", home_);
  }
  void TearDown() override {
    restoreEnv("XDG_DATA_HOME", xdg_);
    restoreEnv("HOME", home_);
  }
  static void saveEnv(const char* name, std::optional<std::string>& slot) {
    // An unset variable leaves the slot without a value, which differs from one set to an empty
    // text. The value is copied because a later setenv may invalidate the pointer.
    if (const char* value = std::getenv(name)) slot = value;
  }
  static void restoreEnv(const char* name, const std::optional<std::string>& slot) {
    // The last argument of 1 lets setenv replace the value the test put there.
    if (slot) ::setenv(name, slot->c_str(), 1);
    else ::unsetenv(name);
  }
  TempDir dir;

 private:
  std::optional<std::string> xdg_, home_;
};

TEST_F(DefaultPath, UsesXdgDataHomeAndCreatesTheFolder) {
  ::setenv("XDG_DATA_HOME", dir.file("data").c_str(), 1);
  // This call also creates the folders, so it has to come before the directory check. Neither data
  // nor rotwave exists in the new temporary folder.
  EXPECT_EQ(ProgressStore::defaultPath(), dir.file("data") + "/rotwave/progress.db");
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("data/rotwave")));
}

TEST_F(DefaultPath, FallsBackToHomeWhenXdgIsUnsetEmptyOrRelative) {
  ::setenv("HOME", dir.path().c_str(), 1);
  // HOME points into the temporary folder, so the fallback never creates anything in the real home
  // directory.
  const std::string expected = dir.path() + "/.local/share/rotwave/progress.db";
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(ProgressStore::defaultPath(), expected);
  ::setenv("XDG_DATA_HOME", "", 1);
  EXPECT_EQ(ProgressStore::defaultPath(), expected);
  ::setenv("XDG_DATA_HOME", "relative/data", 1);
  // A relative folder would depend on the current working directory, so it is passed over just
  // like an unset one.
  EXPECT_EQ(ProgressStore::defaultPath(), expected);
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() + "/.local/share/rotwave"));
}

}  // namespace
}  // namespace rw

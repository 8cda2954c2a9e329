// A store file left behind by a process that died inside a transaction (the
// rollback journal still beside it) is recovered before it is judged: the
// game opens it with the values from before the transaction and saves on.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/store/ProgressStore.h"
#include "StoreTestSupport.h"

namespace rw {
namespace {

using test::TempDir;

void leaveMidTransaction(const std::string& path, const std::string& sql) {
  ASSERT_TRUE(test::dieInsideATransaction(path, sql)) << "no journal was left behind";
}

TEST(InterruptedStore, AStoreKilledMidUpdateOpensWithItsValuesFromBefore) {
  Log::setEcho(false);
  TempDir dir;
  const std::string path = dir.file("progress.db");
  {
    auto before = ProgressStore::openFile(path);
    before->setInt("TotalCash", 300);
    before->setString("Mode", "Mission");
  }
  leaveMidTransaction(path, "UPDATE progress SET value = 1 WHERE key = 'TotalCash'; DELETE FROM progress WHERE key = 'Mode'");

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
  leaveMidTransaction(path,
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

}  // namespace
}  // namespace rw

// The store in the frame: a frame hands its changes to the writer and goes on
// without waiting for the disk; a scene change and the application's pause
// wait until everything is on disk. What is on disk is read through a
// connection of the test's own.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/ProgressStore.h"
#include "StoreTestSupport.h"

namespace rw {
namespace {

using test::TempDir;

// Another program's connection to the store file.
class OtherConnection {
 public:
  explicit OtherConnection(const std::string& path) { sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr); }
  ~OtherConnection() { sqlite3_close(db_); }
  bool run(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
  // The int under `key` as the file holds it now.
  std::optional<int> intOnDisk(const char* key) {
    sqlite3_stmt* stmt = nullptr;
    std::optional<int> value;
    sqlite3_prepare_v2(db_, "SELECT value FROM progress WHERE key = ?1", -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, key, -1, SQLITE_STATIC);
    if (sqlite3_step(stmt) == SQLITE_ROW) value = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    return value;
  }

 private:
  sqlite3* db_ = nullptr;
};

class StoreInTheFrame : public ::testing::Test {
 protected:
  StoreInTheFrame() {
    Log::setEcho(false);
    store = ProgressStore::openFile(path);
    world.provide<ProgressStore>(*store);
    world.scenes().add(0, "Menu", [](World&) {});
    store->setInt("TotalCash", 300);
    store->flush();
  }
  TempDir dir;
  const std::string path = dir.file("progress.db");
  std::unique_ptr<ProgressStore> store;
  World world;
  LogCapture log;
};

TEST_F(StoreInTheFrame, AFrameDoesNotWaitForTheDiskAndItsPurchaseLandsWhole) {
  // Another program holds the file's write lock, as a slow disk would hold
  // the writer: the frame must end all the same, and lose nothing.
  OtherConnection other(path);
  ASSERT_TRUE(other.run("BEGIN IMMEDIATE"));
  store->setInt("TotalCash", 200);
  store->setInt("AK47", 1);
  world.step(1.0 / 60);
  EXPECT_TRUE(store->persistent()) << store->lastError();
  EXPECT_EQ(other.intOnDisk("TotalCash"), 300);
  EXPECT_EQ(other.intOnDisk("AK47"), std::nullopt);
  ASSERT_TRUE(other.run("ROLLBACK"));

  store->flush();
  EXPECT_TRUE(store->persistent()) << store->lastError();
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(other.intOnDisk("TotalCash"), 200);
  EXPECT_EQ(other.intOnDisk("AK47"), 1);
}

TEST_F(StoreInTheFrame, ASceneChangeAndThePauseWaitUntilEverythingIsOnDisk) {
  OtherConnection other(path);
  store->setInt("level", 3);
  world.scenes().loadNow("Menu");
  EXPECT_EQ(other.intOnDisk("level"), 3) << "the scene changed before the level was on disk";

  store->setInt("TotalCash", 450);
  world.setApplicationPaused(true);
  EXPECT_EQ(other.intOnDisk("TotalCash"), 450) << "the game paused before the cash was on disk";
  world.setApplicationPaused(false);
}

}  // namespace
}  // namespace rw

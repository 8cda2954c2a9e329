// A level's end is a moment to wait for the disk: a win and a death put what
// the level saved on disk before their panels come, without waiting for the
// end of the frame. What is on disk is read through a connection of the
// test's own.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "content/levels/LevelScenes.h"
#include "level/GameManager.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/ProgressStore.h"

namespace rw {
namespace {

std::optional<int> intOnDisk(const std::string& path, const char* key) {
  sqlite3* db = nullptr;
  sqlite3_stmt* stmt = nullptr;
  std::optional<int> value;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_prepare_v2(db, "SELECT value FROM progress WHERE key = ?1", -1, &stmt, nullptr);
  sqlite3_bind_text(stmt, 1, key, -1, SQLITE_STATIC);
  if (sqlite3_step(stmt) == SQLITE_ROW) value = sqlite3_column_int(stmt, 0);
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return value;
}

class LevelEndSave : public ::testing::Test {
 protected:
  LevelEndSave() {
    Log::setEcho(false);
    store = ProgressStore::openFile(path);
    world = std::make_unique<World>();
    world->provide<ProgressStore>(*store);
    content::registerLevelScenes(world->scenes());
    store->setString("Mode", "MissionMode");
    store->setInt("level", 1);
  }
  ~LevelEndSave() override {
    world.reset();
    store.reset();
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm", ".lock"}) std::filesystem::remove(path + suffix, ec);
  }
  GameManager& loadLevel() {
    world->scenes().loadNow("GameScene");
    world->step(1.0 / 60);
    return *GameManager::instance();
  }
  const std::string path = ::testing::TempDir() + "rotwave-level-end-" + std::to_string(::getpid()) + ".db";
  std::unique_ptr<ProgressStore> store;
  std::unique_ptr<World> world;
};

TEST_F(LevelEndSave, AWinIsOnDiskAsSoonAsItIsWon) {
  GameManager& gm = loadLevel();
  ASSERT_EQ(intOnDisk(path, "UnlockLevels"), std::nullopt);
  gm.levelSuccess();
  EXPECT_EQ(intOnDisk(path, "UnlockLevels"), 1);
}

TEST_F(LevelEndSave, ADeathPutsTheLevelsCoinsOnDisk) {
  GameManager& gm = loadLevel();
  store->setInt("Coins", 40);
  gm.levelfail();
  EXPECT_EQ(intOnDisk(path, "Coins"), 40);
}

}  // namespace
}  // namespace rw

#pragma once
// The real level scene in a test world.
#include <gtest/gtest.h>

#include <string>

#include "content/levels/LevelScenes.h"
#include "level/GameManager.h"
#include "support/TestWorld.h"

namespace rw::test {

// Stores the mode (none when empty) and the level, and loads the level
// scene; its first frame has not run yet, so a test may still change editor
// values.
inline GameManager& loadLevelScene(TestWorld& tw, const std::string& mode, int level) {
  if (!mode.empty()) tw.store().setString("Mode", mode);
  tw.store().setInt("level", level);
  content::registerLevelScenes(tw.world().scenes());
  EXPECT_TRUE(tw.world().scenes().loadNow("GameScene"));
  return *tw.world().findFirst<GameManager>();
}

// The same, with the level's first frame run.
inline GameManager& playLevelScene(TestWorld& tw, const std::string& mode, int level) {
  GameManager& gm = loadLevelScene(tw, mode, level);
  tw.frames(1);
  return gm;
}

}  // namespace rw::test

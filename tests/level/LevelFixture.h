#pragma once
// The real level scene in a test world, with the stored mode and level set
// first, and the handles a test pokes at.
#include <gtest/gtest.h>

#include <string>

#include "content/levels/ZombieKills.h"
#include "level/GameManager.h"
#include "level/LevelsManager.h"
#include "level/ScoreScript.h"
#include "platform/shooter/PlayerBody.h"
#include "platform/ui/Graphic.h"
#include "support/LevelScene.h"
#include "support/TestWorld.h"

namespace rw::test {

class LevelTest : public ::testing::Test {
 protected:
  TestWorld tw;

  GameManager& load(const std::string& mode, int level) { return loadLevelScene(tw, mode, level); }
  GameManager& gm() { return *GameManager::instance(); }
  PlayerBody& player() { return *gm().Player; }
  // Kills living zombies of the level (their coins count).
  void kill(int n) { ASSERT_EQ(content::killZombies(tw.world(), n), n); }
  // Reports kills to the controller as dying zombies do, without needing
  // that many zombies on the field.
  void report(int n) {
    for (int i = 0; i < n; ++i) gm().CheckZombie();
  }
  static std::string text(const Ref<Text>& t) { return t ? t->text : "<none>"; }
  bool shown(std::size_t reference) { return gm().Refrences.at(reference)->activeSelf(); }
};

}  // namespace rw::test

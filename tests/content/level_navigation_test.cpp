#include <gtest/gtest.h>

#include <string>

#include "content/levels/LevelLayout.h"
#include "content/levels/LevelTable.h"
#include "level/GameManager.h"
#include "platform/navigation/LevelNavigation.h"
#include "platform/shooter/HordeSpawner.h"
#include "platform/shooter/PlayerBody.h"
#include "support/LevelScene.h"
#include "support/TestWorld.h"

namespace rw::test {
namespace {

// Loads the level scene for one mode and level and returns the spawn points
// of the level being played (its arena's navmesh is built by then).
std::vector<Vec3> spawnPointsOf(TestWorld& tw, const char* mode, int level) {
  GameManager& gm = playLevelScene(tw, mode, level);
  SceneObject& root = mode[0] == 'M' ? *gm.levels.at(static_cast<std::size_t>(level - 1)) : *gm.Level;
  std::vector<Vec3> points;
  for (auto* s : root.getComponentsInChildren<HordeSpawner>(/*includeInactive=*/true))
    points.push_back(s->transform().position());
  return points;
}

// From every spawn point of every level, and of the Survival arena, a zombie
// can walk to where the player starts.
TEST(LevelNavigation, ThePlayersStartIsReachableFromEverySpawnPoint) {
  struct Case {
    const char* mode;
    int level;
  };
  std::vector<Case> cases;
  for (const auto& row : content::missionLevels()) cases.push_back({"MissionMode", row.number});
  cases.push_back({"SurvivalMode", 0});
  int checked = 0;
  for (const Case& c : cases) {
    TestWorld tw;
    const std::vector<Vec3> points = spawnPointsOf(tw, c.mode, c.level);
    Navigation* nav = LevelNavigation::of(tw.world()).navigation();
    ASSERT_NE(nav, nullptr) << c.mode << " " << c.level;
    Vec3 start = GameManager::instance()->Player->transform().position();
    start.y = 0;
    EXPECT_FALSE(points.empty()) << c.mode << " " << c.level;
    for (const Vec3& p : points) {
      EXPECT_TRUE(nav->reachable(p, start)) << c.mode << " " << c.level << " spawn point " << p.x << "," << p.z;
      ++checked;
    }
  }
  EXPECT_GT(checked, 25 * 4);
}

}  // namespace
}  // namespace rw::test

#include <gtest/gtest.h>

#include <string>

#include "content/levels/LevelLayout.h"
#include "content/levels/LevelTable.h"
#include "level/GameManager.h"
#include "platform/navigation/LevelNavigation.h"
#include "platform/navigation/Navigation.h"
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

// Every roof and dock of every level that has them is reachable from every
// spawn point, up its link: zombies follow the player wherever he climbs,
// and back down.
TEST(LevelNavigation, EveryRoofAndDockIsReachableUpItsLink) {
  struct Case {
    const char* mode;
    int level;
    content::LevelPieces pieces;
  };
  std::vector<Case> cases;
  for (const auto& row : content::missionLevels())
    if (row.pieces.ladders > 0 || row.pieces.edgeClimbs > 0) cases.push_back({"MissionMode", row.number, row.pieces});
  cases.push_back({"SurvivalMode", 0, content::survivalArena().pieces});
  ASSERT_GE(cases.size(), 10u);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.level));
    TestWorld tw;
    const std::vector<Vec3> points = spawnPointsOf(tw, c.mode, c.level);
    Navigation* nav = LevelNavigation::of(tw.world()).navigation();
    ASSERT_NE(nav, nullptr);
    SceneObject& root = c.mode[0] == 'M' ? *GameManager::instance()->levels.at(static_cast<std::size_t>(c.level - 1))
                                         : *GameManager::instance()->Level;
    std::vector<Vec3> heights;
    for (auto* link : root.getComponentsInChildren<NavMeshLink>(true)) heights.push_back(link->end->position());
    EXPECT_EQ(static_cast<int>(heights.size()), std::min(c.pieces.ladders, 2) + std::min(c.pieces.edgeClimbs, 2));
    for (const Vec3& up : heights) {
      for (const Vec3& from : points) {
        const NavPath path = nav->findPath(from, up);
        EXPECT_TRUE(path.complete) << "from " << from.x << "," << from.z << " to " << up.x << "," << up.z;
        bool climbed = false;
        for (std::size_t i = 1; i < path.corners.size(); ++i)
          climbed = climbed || path.corners[i].y - path.corners[i - 1].y > 1.0f;
        EXPECT_TRUE(climbed) << "up the link, not round by the ground";
      }
      EXPECT_TRUE(nav->reachable(up, points.front())) << "and back down";
    }
  }
}

}  // namespace
}  // namespace rw::test

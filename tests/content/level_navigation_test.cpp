#include <gtest/gtest.h>

#include "content/levels/LevelScenes.h"
#include "content/levels/StandInZombie.h"
#include "level/GameManager.h"
#include "platform/navigation/LevelNavigation.h"
#include "platform/shooter/PlayerBody.h"
#include "support/TestWorld.h"

namespace rw::test {
namespace {

// Every zombie of every level, waiting in its inactive wave, can walk to
// where the player starts.
TEST(LevelNavigation, ThePlayersStartIsReachableFromEverySpawnPoint) {
  TestWorld tw;
  tw.store().setString("Mode", "MissionMode");
  tw.store().setInt("level", 1);
  content::registerLevelScenes(tw.world().scenes());
  ASSERT_TRUE(tw.world().scenes().loadNow("GameScene"));
  Navigation* nav = LevelNavigation::of(tw.world()).navigation();
  ASSERT_NE(nav, nullptr);
  Vec3 start = GameManager::instance()->Player->transform().position();
  start.y = 0;
  int checked = 0;
  for (auto* z : tw.world().findAll<content::StandInZombie>(/*includeInactive=*/true)) {
    const Vec3 p = z->transform().position();
    ASSERT_TRUE(nav->reachable(p, start)) << z->sceneObject().transform().parent()->sceneObject().name() << " at "
                                          << p.x << "," << p.z;
    ++checked;
  }
  EXPECT_GT(checked, 25 * 10);
}

}  // namespace
}  // namespace rw::test

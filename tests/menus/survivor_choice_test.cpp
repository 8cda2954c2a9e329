// The main menu's survivor screen (PlayerSelect): the card on a first run,
// the badge for good two seconds after the survivor is taken.
#include <gtest/gtest.h>

#include "content/menus/MenuScenes.h"
#include "platform/scene/SceneManager.h"
#include "support/TestWorld.h"

namespace rw::test {
namespace {

SceneObject* named(TestWorld& tw, const char* name) {
  for (Transform* t : tw.world().findAll<Transform>(true))
    if (t->sceneObject().name() == name) return &t->sceneObject();
  return nullptr;
}

void openMainMenu(TestWorld& tw) {
  content::registerMenuScenes(tw.world().scenes());
  ASSERT_TRUE(tw.world().scenes().loadNow(content::scene::kMainMenuName));
  tw.frames(1);
}

TEST(SurvivorChoice, TheCardShowsUntilTheSurvivorIsTakenAndTheBadgeFromThenOn) {
  TestWorld tw;
  openMainMenu(tw);
  SceneObject* card = named(tw, "SurvivorCard");
  SceneObject* badge = named(tw, "SurvivorBadge");
  ASSERT_TRUE(card && badge);
  EXPECT_TRUE(card->activeSelf());
  EXPECT_FALSE(badge->activeSelf());
  EXPECT_TRUE(named(tw, "HomePanel")->activeSelf()) << "the home panel waits under the card";

  tw.click("SelectPlayer");
  EXPECT_EQ(tw.store().getString("SelectPlayer"), "Select");
  tw.run(1.9);
  EXPECT_TRUE(card->activeSelf()) << "two seconds of getting ready";
  tw.run(0.2);
  EXPECT_FALSE(card->activeSelf());
  EXPECT_TRUE(badge->activeSelf());
  EXPECT_TRUE(named(tw, "SurvivorLine")->activeSelf());

  // The next time the menu opens he is chosen already.
  ASSERT_TRUE(tw.world().scenes().loadNow(content::scene::kMainMenuName));
  tw.frames(1);
  EXPECT_FALSE(named(tw, "SurvivorCard")->activeSelf());
  EXPECT_TRUE(named(tw, "SurvivorBadge")->activeSelf());
}

}  // namespace
}  // namespace rw::test

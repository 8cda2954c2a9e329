/*
 * Plays mission levels to check which tutorial prompts show in levels 1 to 3, and how coins reach
 * the store and the counter on screen. The tutorial test is one sequence over a single store, so
 * what a click records in one level is still there when the next is loaded.
 */
#include "LevelFixture.h"
#include "level/GamePlayTutorial.h"
#include "level/LevelRun.h"

namespace rw::test {
namespace {

TEST_F(LevelTest, TutorialPromptsHideOnceEachAndStayHiddenWhenDone) {
  load("MissionMode", 1);
  tw.frames(1);
  auto* t = tw.world().findFirst<GamePlayTutorial>();
  EXPECT_TRUE(t->BlackPanels[0]->activeSelf());
  EXPECT_TRUE(t->BlackPanels[2]->activeSelf());
  tw.click("next1");
  EXPECT_FALSE(t->BlackPanels[0]->activeSelf());
  EXPECT_FALSE(t->Arrows[1]->activeSelf());
  EXPECT_TRUE(t->BlackPanels[2]->activeSelf());
  EXPECT_EQ(tw.store().getString("NextLevel1"), "Click");

  // Next level: the first prompt is back and "next1" no longer hides it.
  load("MissionMode", 2);
  tw.frames(1);
  // Each load builds a new scene, so the tutorial must be looked up again; the old pointer belongs
  // to the level just left.
  t = tw.world().findFirst<GamePlayTutorial>();
  EXPECT_TRUE(t->BlackPanels[0]->activeSelf());
  t->CheckButton("next1");
  EXPECT_TRUE(t->BlackPanels[0]->activeSelf());
  t->CheckButton("next2");
  EXPECT_FALSE(t->BlackPanels[2]->activeSelf());

  load("MissionMode", 3);
  tw.frames(1);
  t = tw.world().findFirst<GamePlayTutorial>();
  for (auto& p : t->BlackPanels) EXPECT_FALSE(p->activeSelf());
  for (auto& a : t->Arrows) EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(gm().SkipLevel[1]->activeSelf());
  EXPECT_FALSE(gm().SkipLevel[2]->activeSelf());
  EXPECT_TRUE(gm().SkipLevel[0]->activeSelf());
}

TEST_F(LevelTest, CoinCounterMirrorsIntoTheStoreOnTheNextFrame) {
  load("MissionMode", 1);
  tw.frames(1);
  EXPECT_EQ(ScoreScript::coins(), 0);
  // All three amounts arrive before a frame runs, so the mirror must hold their sum, 10 + 10 + 25
  // = 45, and not just the last one.
  for (int value : {10, 10, 25}) LevelRun::of(tw.world()).addCoins(value);
  tw.frames(1);
  EXPECT_EQ(tw.store().getInt("Coins"), 45);
  EXPECT_EQ(tw.world().find("Coins")->getComponent<Text>()->text, "45");
}

}  // namespace
}  // namespace rw::test

/*
 * Checks when the manager posts the cash to the leaderboard and how its panel follows the sign-in
 * state. The local service answers after a set number of frames, so tests issue a request, step
 * those frames and then look at the service, the store or the buttons. Whether sign-in comes
 * before or after the manager's first frame matters: that frame sets the panel and may post a
 * score.
 */
#include <gtest/gtest.h>

#include "platform/sdk/LocalGameServices.h"
#include "platform/ui/Selectable.h"
#include "services/Achievements.h"
#include "services/PlayServicesManager.h"
#include "support/TestWorld.h"

namespace rw {
namespace {

// The game-services panel of the main menu: the two sign buttons, the
// achievement and leaderboard buttons, and the manager.
class PlayServicesTest : public ::testing::Test {
 protected:
  LocalGameServices& services() { return static_cast<LocalGameServices&>(GameServices::of(t.world())); }
  // Signs in at the service without going through the manager. Called before build(), it lets the
  // manager find a signed-in player on its first frame.
  void signInToService() {
    services().authenticate(nullptr);
    t.frames(services().answerDelayFrames);
    ASSERT_TRUE(services().isSignedIn());
  }
  // The button references are set inside the scope, before creation runs. Callers step a frame
  // before they check the panel.
  PlayServicesManager& build() {
    World& w = t.world();
    World::BuildScope scope(w);
    signIn = &w.createObject("SignIn");
    signOut = &w.createObject("SignOut");
    achievements = &w.createObject("Achievements").addComponent<Button>();
    leaderboard = &w.createObject("Leaderboard").addComponent<Button>();
    auto& m = w.createObject("PlayServices").addComponent<PlayServicesManager>();
    m.SignInButton = signIn->ref();
    m.SignOutButton = signOut->ref();
    m.Achievement = Ref<Button>(achievements);
    m.LeaderBoard = Ref<Button>(leaderboard);
    return m;
  }
  // Needs build() first, as the pointers are null until then. The sign buttons swap by being
  // active, while the other two stay and change only whether they can be pressed.
  void expectPanel(bool signedIn) {
    EXPECT_EQ(signIn->activeSelf(), !signedIn);
    EXPECT_EQ(signOut->activeSelf(), signedIn);
    EXPECT_EQ(achievements->interactable, signedIn);
    EXPECT_EQ(leaderboard->interactable, signedIn);
  }
  test::TestWorld t;
  SceneObject* signIn = nullptr;
  SceneObject* signOut = nullptr;
  Button* achievements = nullptr;
  Button* leaderboard = nullptr;
};

TEST_F(PlayServicesTest, CareerPostingRules) {
  struct Case {
    const char* name;
    bool hasCash;
    int cash;
    int highest;  // -1: no key
    bool signedIn;
    bool posted;
  };
  // A post needs a signed-in player and cash strictly above the stored highest. With no stored
  // highest, 10 is enough, but an empty store posts nothing.
  const Case cases[] = {
      {"fresh store", false, 0, -1, true, false},
      {"below the highest", true, 1200, 1500, true, false},
      {"equal to the highest", true, 1500, 1500, true, false},
      {"above the highest", true, 1600, 1500, true, true},
      {"first post", true, 10, -1, true, true},
      {"signed out", true, 1600, 1500, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A world per case, so no score, key or sign-in carries over to the next row.
    test::TestWorld w;
    if (c.hasCash) w.store().setInt("TotalCash", c.cash);
    if (c.highest >= 0) w.store().setInt("HighestInCareerBoard", c.highest);
    auto& gs = static_cast<LocalGameServices&>(GameServices::of(w.world()));
    if (c.signedIn) {
      gs.authenticate(nullptr);
      w.frames(gs.answerDelayFrames);
    }
    // No buttons are wired here; posting must work without them.
    w.world().createObject("PlayServices").addComponent<PlayServicesManager>();
    w.frames(1);
    // Read after one frame, before the service has answered: the report goes out first and the key
    // follows.
    const bool reported = !gs.reports().empty();
    EXPECT_EQ(reported, c.posted);
    w.frames(gs.answerDelayFrames);
    if (c.posted) {
      EXPECT_EQ(gs.bestScore(GameServiceIds::leaderboard_ashfall), c.cash);
      EXPECT_EQ(w.store().getInt("HighestInCareerBoard"), c.cash);
    } else {
      // Without a post the key is neither created nor removed.
      EXPECT_EQ(w.store().hasKey("HighestInCareerBoard"), c.highest >= 0);
    }
    EXPECT_EQ(w.store().getInt("TotalCash"), c.cash) << "posting never changes the cash";
  }
}

TEST_F(PlayServicesTest, TheHighestIsWrittenOnlyWhenTheServiceAnswers) {
  t.store().setInt("TotalCash", 1600);
  signInToService();
  build();
  t.frames(1);
  // The score is already reported, but the key waits for the answer; written earlier, it would
  // block a retry after a failed post.
  EXPECT_FALSE(t.store().hasKey("HighestInCareerBoard"));
  t.frames(services().answerDelayFrames);
  EXPECT_EQ(t.store().getInt("HighestInCareerBoard"), 1600);
}

TEST_F(PlayServicesTest, SignedOutTheButtonsAreOffAndNothingIsReported) {
  PlayServicesManager& m = build();
  t.frames(1);
  expectPanel(false);
  // Each call must do nothing while signed out; the frames below give a panel time to open if one
  // were requested.
  m.UnlockAchievement(GameServiceIds::achievement_zombie_killer);
  m.ShowAchievementsUI();
  m.ShowLeaderboardUICareer();
  t.frames(3);
  EXPECT_TRUE(services().reports().empty());
  EXPECT_FALSE(services().achievementsPanel().isOpen());
  EXPECT_FALSE(services().leaderboardPanel().isOpen());
}

TEST_F(PlayServicesTest, SignInShowsTheSignedInPanelAndWaitsForTheImage) {
  PlayServicesManager& m = build();
  t.frames(1);
  m.SignIn();
  t.frames(services().answerDelayFrames);
  expectPanel(true);
  t.frames(services().imageDelayFrames + 1);
  // The image arrives later than the sign-in, so the manager logs a miss at least once while it
  // waits, and the find exactly once.
  EXPECT_GE(t.log().count("IMAGE NOT FOUND"), 1);
  EXPECT_EQ(t.log().count("Image Found"), 1);

  m.UnlockAchievement(GameServiceIds::achievement_zombie_hunter_pro);
  EXPECT_DOUBLE_EQ(services().progress(GameServiceIds::achievement_zombie_hunter_pro), 100);
  m.ShowLeaderboardUICareer();
  t.frames(1);
  EXPECT_TRUE(services().leaderboardPanel().isOpen());
}

TEST_F(PlayServicesTest, SignOutThenSignInWhileStillSignedInLeavesTheSignedOutPanel) {
  signInToService();
  PlayServicesManager& m = build();
  t.frames(1);
  expectPanel(true);
  m.SignOut();
  expectPanel(false);
  // SignOut changes the panel but leaves the service signed in. The SignIn that follows therefore
  // does not bring the signed-in panel back, even after the answer delay.
  EXPECT_TRUE(services().isSignedIn());
  m.SignIn();
  t.frames(services().answerDelayFrames + 1);
  expectPanel(false);
}

TEST_F(PlayServicesTest, InstanceFindsTheLiveManagerAndSetStringMarksTheFirstShow) {
  PlayServicesManager& m = build();
  EXPECT_EQ(PlayServicesManager::Instance(), &m);
  m.SetString();
  EXPECT_EQ(t.store().getString("FirtTimeShow"), "Shown");
  t.world().destroy(m.sceneObject());
  // The frame lets the destruction finish; Instance must then give null and not the old pointer.
  t.frames(1);
  EXPECT_EQ(PlayServicesManager::Instance(), nullptr);
}

}  // namespace
}  // namespace rw

/*
 * Checks which scene objects are switched on from values held in the store. PlayerControl reads
 * the weapon family and shows one of two control sets, in one case after a short routine;
 * PlayerSelect shows a choice screen until a choice has been stored. Both fixtures boil the active
 * flags down to a short string, so a test compares whole states at successive times.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "player/PlayerControl.h"
#include "player/PlayerSelect.h"
#include "support/TestWorld.h"

namespace rw::test {
namespace {

class PlayerControlTest : public ::testing::Test {
 protected:
  TestWorld tw;
  SceneObject* harrow = nullptr;
  SceneObject* kestrel = nullptr;
  SceneObject* harrowUi = nullptr;
  SceneObject* kestrelUi = nullptr;

  // Both control sets shown, as a scene may hold them, with the family stored.
  void level(const char* family) {
    if (family) tw.store().setString("Weapons", family);
    World& w = tw.world();
    // Holds back the component's start-up until the scope closes, so PlayerControl already has its
    // four references when it first runs.
    World::BuildScope scope(w);
    harrow = &w.createObject("HarrowCamera");
    auto& camera = harrow->addComponent<Camera>();
    kestrel = &w.createObject("KestrelControl");
    harrowUi = &w.createObject("HarrowControlUI");
    kestrelUi = &w.createObject("KestrelControlUI");
    auto& control = w.createObject("PlayerControl").addComponent<PlayerControl>();
    control.HarrowControl = camera;
    control.KestrelControl = *kestrel;
    control.HarrowControlUI = *harrowUi;
    control.KestrelControlUI = *kestrelUi;
  }
  // Which sets are shown: "A" for the framework set, "E" for the game's own.
  std::string shown() const {
    // A set counts as shown only when its camera or control and its UI are both active; a pair
    // that disagrees adds "?", so a half-switched set fails the comparison.
    std::string s;
    if (harrow->activeSelf() && harrowUi->activeSelf()) s += "A";
    if (kestrel->activeSelf() && kestrelUi->activeSelf()) s += "E";
    if (harrow->activeSelf() != harrowUi->activeSelf() || kestrel->activeSelf() != kestrelUi->activeSelf())
      s += "?";
    return s;
  }
};

TEST_F(PlayerControlTest, AssaultShowsTheFrameworkSetAtOnce) {
  level("Assault");
  tw.frames(1);
  EXPECT_EQ(shown(), "A");
  // The logged word is spelled differently from the stored "Assault"; the two strings are separate
  // and both must match exactly.
  EXPECT_TRUE(tw.log().contains("AssualtWeapon"));
  EXPECT_EQ(PlayerControl::playerController(), tw.world().findFirst<PlayerControl>());
}

TEST_F(PlayerControlTest, ExectiveRunsTheFrameworkSetForAMomentFirst) {
  level("Exective");
  // The routine's zero wait resumes on the frame after the start that made it.
  tw.frames(1);
  EXPECT_EQ(shown(), "AE");
  EXPECT_TRUE(tw.log().contains("ExectiveWeapon"));
  tw.frames(1);
  EXPECT_EQ(shown(), "A");
  // The two runs bracket the wait: after 0.08 s the framework set is still up, and after 0.13 s in
  // total the other has replaced it.
  tw.run(0.08);
  EXPECT_EQ(shown(), "A");
  tw.run(0.05);
  EXPECT_EQ(shown(), "E");
}

TEST_F(PlayerControlTest, AnyOtherFamilyLeavesBothSetsAlone) {
  // The match is exact, so other letter case or a trailing space counts as a different family.
  for (const char* family : {"assault", "EXECTIVE", "Assault ", ""}) {
    level(family);
    tw.run(0.5);
    EXPECT_EQ(shown(), "AE") << '"' << family << '"';
  }
  // The log gathers lines over the whole loop, so one check here covers all the families tried.
  EXPECT_FALSE(tw.log().contains("AssualtWeapon"));
  EXPECT_FALSE(tw.log().contains("ExectiveWeapon"));
}

class PlayerSelectTest : public ::testing::Test {
 protected:
  TestWorld tw;
  std::vector<SceneObject*> screens;

  PlayerSelect& create() {
    World& w = tw.world();
    // The screens are added to the list after the component, so start-up has to wait for the scope
    // to end. The tests then read shown() without stepping a frame.
    World::BuildScope scope(w);
    screens.clear();
    auto& select = w.createObject("PlayerSelect").addComponent<PlayerSelect>();
    for (const char* name : {"Choice", "Chosen1", "Chosen2"}) {
      screens.push_back(&w.createObject(name));
      select.Refernce.push_back(*screens.back());
    }
    return select;
  }
  std::string shown() const {
    std::string s;
    for (SceneObject* o : screens) s += o->activeSelf() ? '1' : '0';
    return s;
  }
};

TEST_F(PlayerSelectTest, TheChoiceScreenShowsUntilAChoiceIsMadeOnce) {
  PlayerSelect& select = create();
  EXPECT_EQ(shown(), "100");
  select.SelectPlayer();
  select.SelectPlayer();  // twice: two routines, one write
  EXPECT_EQ(tw.store().getString("SelectPlayer"), "Select");
  // 1.9 s and then 0.2 s more bracket the routine's wait of about 2 s.
  tw.run(1.9);
  EXPECT_EQ(shown(), "100");
  tw.run(0.2);
  EXPECT_EQ(shown(), "011");
  tw.run(2);
  EXPECT_EQ(shown(), "011");
  // A fresh component finds the stored choice and goes straight to the chosen screens, with no
  // wait.
  create();
  EXPECT_EQ(shown(), "011");
}

TEST_F(PlayerSelectTest, AnUnknownStoredChoiceIsLeftAsItIs) {
  tw.store().setString("SelectPlayer", "Other");
  PlayerSelect& select = create();
  EXPECT_EQ(shown(), "111");
  select.SelectPlayer();
  // The foreign value is not overwritten, yet the routine still runs and switches the screens
  // about 2 s later.
  EXPECT_EQ(tw.store().getString("SelectPlayer"), "Other");
  tw.run(2.1);
  EXPECT_EQ(shown(), "011");
}

}  // namespace
}  // namespace rw::test

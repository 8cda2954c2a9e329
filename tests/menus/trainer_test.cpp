// The menu trainer's five groups and the small panel components.
#include "MenuFixture.h"
#include "menus/CloseButton.h"
#include "menus/MenuManager.h"
#include "menus/PanelDeactive.h"
#include "menus/TrainerMainMenu.h"

namespace rw::test {
namespace {

// Checks which training group the trainer shows for the keys in the store, together with the panel
// it opens and the gun it presses. build() wires trainer and MenuManager on one object, and the
// next frame makes the first evaluation, so keys must be stored before that frame; CheckStatus()
// and GunBought() evaluate again. The results are read as short strings of groups and click
// counts. The tests at the end use small panels of their own, without the trainer.
class TrainerTest : public MenuTest {
 protected:
  // A MenuManager with eight panels, the trainer with two objects per group,
  // seven gun buttons that count their clicks and the mission button. The
  // trainer evaluates on the first frame.
  TrainerMainMenu& build(bool show1 = true, bool show2 = true) {
    World::BuildScope scope(world());
    SceneObject& root = object("Trainer");
    menu = &root.addComponent<MenuManager>();
    menu->Refrences = objects("Panel", 8, &root);
    trainer = &root.addComponent<TrainerMainMenu>();
    trainer->ObjectsToEnable_01 = objects("One", 2, &root);
    trainer->ObjectsToEnable_02 = objects("Two", 2, &root);
    trainer->ObjectsToEnable_03 = objects("Three", 2, &root);
    trainer->ObjectsToEnable_04 = objects("Four", 2, &root);
    trainer->Generic_Missions_05 = objects("Five", 2, &root);
    for (int i = 0; i < 7; ++i) trainer->Guns.emplace_back(button("Gun" + std::to_string(i), &root, &clicks[i]));
    trainer->MissionButton = button("MissionButton", &root);
    trainer->BgImage = object("Background", &root).addComponent<Image>();
    // Red is a colour the trainer does not set, so it shows whether an evaluation touched the
    // background: white after a normal one, DisbaleColor while missions are blocked, red if it was
    // left alone.
    trainer->BgImage->color = Color::red();
    trainer->DisbaleColor = {0.4f, 0.4f, 0.4f, 1};
    trainer->WeaponModels = object("WeaponModels", &root, false);
    trainer->Show_01 = show1;
    trainer->Show_02 = show2;
    return *trainer;
  }
  // Groups 1 to 5 as a string: 'S' all shown, '-' all hidden.
  std::string groups() const {
    std::string s;
    for (const auto* g : {&trainer->ObjectsToEnable_01, &trainer->ObjectsToEnable_02, &trainer->ObjectsToEnable_03,
                          &trainer->ObjectsToEnable_04, &trainer->Generic_Missions_05}) {
      const std::string p = pattern(*g);
      // A group with only one of its two objects shown gives '?', so a partly applied step cannot
      // pass as shown or hidden.
      s += p == "11" ? 'S' : p == "00" ? '-' : '?';
    }
    return s;
  }
  std::string clickCounts() const {
    std::string s;
    for (int c : clicks) s += std::to_string(c);
    return s;
  }
  // Returns the lowest index shown, or -1 for none. A 0 therefore does not prove that the other
  // panels are hidden, while a higher number proves that those before it are.
  int panelShown() const {
    for (std::size_t i = 0; i < menu->Refrences.size(); ++i)
      if (menu->Refrences[i]->activeSelf()) return static_cast<int>(i);
    return -1;
  }
  MenuManager* menu = nullptr;
  TrainerMainMenu* trainer = nullptr;
  int clicks[7] = {};
};

TEST_F(TrainerTest, FirstVisitShowsOnlyTheWelcome) {
  build();
  tw.frames(1);
  EXPECT_EQ(groups(), "S----");
  EXPECT_TRUE(trainer->MissionButton->interactable);
  EXPECT_EQ(trainer->BgImage->color, Color::white());
  EXPECT_EQ(clickCounts(), "0000000");
  EXPECT_EQ(panelShown(), 0);
}

TEST_F(TrainerTest, GroupOneFollowsItsSwitchAndTheFirstVisitFlag) {
  build(false);
  tw.frames(1);
  EXPECT_EQ(groups(), "-----");
  world().destroy(trainer->sceneObject());
  store().setString("FirstTimeDone", "");
  // The first round hides group 1 through its switch. In this one the switch is on, but
  // "FirstTimeDone" hides the group, and the second switch keeps group 2 from taking its place.
  build(true, false);
  tw.frames(1);
  EXPECT_EQ(groups(), "-----");
}

TEST_F(TrainerTest, TrainingDoneHidesEverythingAndTouchesNothing) {
  for (const char* key : {"FirstTimeDone", "PlayChallengeMode", "BuySniper", "ShowGeneric"}) store().setString(key, "");
  store().setString("TrainingDone", "Ok");
  build();
  for (const auto* g : {&trainer->ObjectsToEnable_01, &trainer->ObjectsToEnable_04})
    for (const auto& o : *g) o->setActive(true);
  // Two groups were shown by hand just before, so this frame must actively hide them. The other
  // keys would each start a step, but "TrainingDone" overrides them all.
  tw.frames(1);
  EXPECT_EQ(groups(), "-----");
  EXPECT_EQ(panelShown(), 0);
  EXPECT_EQ(clickCounts(), "0000000");
  EXPECT_EQ(trainer->BgImage->color, Color::red());
}

TEST_F(TrainerTest, GunBuyingStepPressesGunSixUntilTheGunIsBought) {
  store().setString("FirstTimeDone", "");
  build();
  tw.frames(1);
  EXPECT_EQ(groups(), "-S---");
  EXPECT_EQ(clickCounts(), "0000001");
  trainer->CheckStatus();
  EXPECT_EQ(clickCounts(), "0000002") << "once per evaluation";
  // Stores "SecondTimeDone" and evaluates again at once. The step no longer applies, so group 2
  // disappears and gun 6 is not pressed a third time.
  trainer->GunBought();
  EXPECT_EQ(store().getInt("SecondTimeDone"), 1);
  EXPECT_EQ(groups(), "-----");
  EXPECT_EQ(clickCounts(), "0000002");
}

TEST_F(TrainerTest, ChallengeAndGenericMissionsTogetherEndOnPanelTwo) {
  store().setString("PlayChallengeMode", "");
  store().setString("ShowGeneric", "");
  build();
  tw.frames(1);
  EXPECT_EQ(groups(), "S-S-S") << "the generic missions show after the challenge step hid them";
  // The generic step runs after the challenge step, so its panel 2 replaces panel 1. Group 1 is
  // shown as well because "FirstTimeDone" is missing.
  EXPECT_EQ(panelShown(), 2);
  EXPECT_EQ(menu->CurrentActivePanel, 2);
  EXPECT_FALSE(trainer->MissionButton->interactable);
  EXPECT_EQ(trainer->BgImage->color, trainer->DisbaleColor);
}

TEST_F(TrainerTest, ChallengeAloneOpensPanelOne) {
  store().setString("PlayChallengeMode", "");
  build();
  tw.frames(1);
  EXPECT_EQ(groups(), "S-S--");
  EXPECT_EQ(panelShown(), 1);
  // The challenge step shows panel 1 without recording it as the current one; the generic step
  // above does record its panel.
  EXPECT_EQ(menu->CurrentActivePanel, 0);
}

TEST_F(TrainerTest, SniperStepLeavesOnlyGunThreeAndPressesIt) {
  store().setString("BuySniper", "");
  build();
  tw.frames(1);
  EXPECT_EQ(groups(), "S--S-");
  std::string usable;
  for (const auto& g : trainer->Guns) usable += g->interactable ? '1' : '0';
  EXPECT_EQ(usable, "0001000");
  // Gun 3 is both the only usable button and the one pressed, in one evaluation.
  EXPECT_EQ(clickCounts(), "0001000");
  EXPECT_EQ(panelShown(), 7);
  EXPECT_TRUE(shown(trainer->WeaponModels));
}

TEST_F(TrainerTest, AccessorFollowsTheLiveTrainer) {
  build();
  TrainerMainMenu* first = TrainerMainMenu::Instance();
  EXPECT_EQ(first, trainer);
  world().destroy(trainer->sceneObject());
  tw.frames(1);
  // The accessor must give null after the removal and not a pointer to the old trainer.
  EXPECT_EQ(TrainerMainMenu::Instance(), nullptr);
  build();
  EXPECT_EQ(TrainerMainMenu::Instance(), trainer);
}

TEST_F(TrainerTest, CloseControlAppearsOneAndAHalfSecondsAfterEachShowing) {
  SceneObject* panel;
  SceneObject* close;
  {
    World::BuildScope scope(world());
    panel = &object("Panel", nullptr, false);
    close = &object("Close", panel);
    panel->addComponent<CloseButton>().Ref = *close;
  }
  panel->setActive(true);
  EXPECT_FALSE(close->activeSelf());
  tw.run(1.0);
  panel->setActive(false);
  panel->setActive(true);  // shown again within the delay
  EXPECT_FALSE(close->activeSelf());
  // The clock is now at 1.55 seconds. Hiding the panel did not cancel the delay begun at 0, so it
  // ends at 1.5; the second showing began at 1.0 and ends at 2.5, which the last run passes at
  // 2.55.
  tw.run(0.55);  // the first showing's delay is up
  EXPECT_TRUE(close->activeSelf());
  close->setActive(false);
  tw.run(1.0);  // and the second's
  EXPECT_TRUE(close->activeSelf());
}

TEST_F(TrainerTest, CloseControlWaitsWhileTheGameIsPaused) {
  SceneObject& panel = object("Panel", nullptr, false);
  SceneObject& close = object("Close", &panel);
  panel.addComponent<CloseButton>().Ref = close;
  world().time().setTimeScale(0);
  panel.setActive(true);
  // Three seconds pass at time scale 0 and count for nothing: the delay still needs its full 1.5
  // seconds once the scale is back at 1.
  tw.run(3);
  EXPECT_FALSE(close.activeSelf());
  world().time().setTimeScale(1);
  tw.run(1.6);
  EXPECT_TRUE(close.activeSelf());
}

TEST_F(TrainerTest, PanelDeactiveHidesItsOwnPanel) {
  SceneObject& panel = object("Popup");
  SceneObject& child = object("Child", &panel);
  panel.addComponent<PanelDeactive>().Exit();
  EXPECT_FALSE(panel.activeSelf());
  // Only the panel's own flag is cleared; the child keeps its flag and is hidden through its
  // parent.
  EXPECT_TRUE(child.activeSelf());
}

}  // namespace
}  // namespace rw::test

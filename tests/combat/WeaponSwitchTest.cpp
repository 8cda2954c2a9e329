// The "Exective" switcher always shows the shop's gun; the flame switch.
#include <gtest/gtest.h>

#include "CombatScene.h"
#include "combat/FlamThrower.h"
#include "combat/Weapon.h"
#include "combat/WeaponSystem.h"
#include "content/guns/ExectiveGuns.h"

namespace rw {
namespace {

// Counts switch requests as they arrive on its object. This tells a request that was handled from
// none at all, which the shown gun cannot do when it stays the same.
class SwitchProbe final : public Component {
 public:
  int switches = 0;
  void onSwitch() { ++switches; }
  const MessageTable* messages() const override {
    static const MessageTable table{{"OnKestrelSwitch", bindMessage(&SwitchProbe::onSwitch)}};
    return &table;
  }
};

struct SwitchScene : test::CombatScene {
  WeaponSystem* switcher = nullptr;
  SwitchProbe* probe = nullptr;
  explicit SwitchScene(int stored, bool store = true) {
    // The choice must be stored before the guns are built and the first frame runs, since set-up
    // already settles on it. With store false the key stays absent, which is not the same as a
    // stored 0.
    if (store) tw.store().setInt("AssaultWeapon", stored);
    SceneObject& camera = world.createObject("Camera", &player->transform());
    camera.transform().setLocalPosition({0, 1.6f, 0});
    // Added before the guns, so that it also counts the request made by set-up.
    probe = &camera.addComponent<SwitchProbe>();
    switcher = &content::buildExectiveWeapons(world, &camera.transform());
    tw.frames(1);
  }
  // Gives the index of the one active gun, or -2 when none or several are active; guns 0 and 2
  // both shown give -2, not 2.
  int active() const {
    int found = -1, count = 0;
    for (std::size_t i = 0; i < switcher->weapons.size(); ++i)
      if (switcher->weapons[i]->activeSelf()) {
        found = static_cast<int>(i);
        ++count;
      }
    return count == 1 ? found : -2;
  }
  // The second frame lets the release be seen, so that another tap counts as a new press.
  void tap(const char* button) {
    tw.input().setButton(button, true);
    tw.frames(1);
    tw.input().setButton(button, false);
    tw.frames(1);
  }
};

TEST(WeaponSwitch, AlwaysSettlesOnTheStoredGun) {
  SwitchScene s(1);
  EXPECT_EQ(s.active(), 1);
  EXPECT_EQ(s.probe->switches, 1) << "set-up is the first request";
  s.tap("Weapon 3");
  // The request is announced although the stored gun 1 stays in hand.
  EXPECT_EQ(s.probe->switches, 2);
  EXPECT_EQ(s.active(), 1);
  s.tw.input().setAxis("Mouse ScrollWheel", 1);
  s.tw.frames(1);
  // The axis keeps its value until changed; left at 1, it would ask for another switch in later
  // frames.
  s.tw.input().setAxis("Mouse ScrollWheel", 0);
  EXPECT_EQ(s.probe->switches, 3);
  EXPECT_EQ(s.active(), 1);
  s.switcher->PreviousWeapon();
  EXPECT_EQ(s.active(), 1);
}

TEST(WeaponSwitch, NoStoredChoiceShowsTheFirstGun) {
  SwitchScene s(0, false);
  EXPECT_EQ(s.active(), 0);
  EXPECT_EQ(WeaponSystem::Instance(), s.switcher);
}

TEST(WeaponSwitch, AnInvalidRequestWarnsAndChangesNothing) {
  SwitchScene s(2);
  // One index past the end and one below 0: each logs the warning, and neither sends the switch
  // message, so the count stays at the one from set-up.
  s.switcher->SetActiveWeapon(5);
  s.switcher->SetActiveWeapon(-1);
  EXPECT_EQ(s.tw.log().count("Tried to switch to a weapon that does not exist.  Make sure you have all the correct "
                             "weapons in your weapons array."),
            2);
  EXPECT_EQ(s.probe->switches, 1);
  EXPECT_EQ(s.active(), 2);
}

TEST(WeaponSwitch, AStoredChoiceThatNamesNoGunKeepsTheRequestedOne) {
  SwitchScene s(7);
  // Index 7 is outside the list, so the requested gun counts: 0 at set-up, then 2.
  EXPECT_EQ(s.active(), 0);
  s.switcher->SetActiveWeapon(2);
  EXPECT_EQ(s.active(), 2);
}

TEST(WeaponSwitch, ASwitchStopsTheShownGunsBeam) {
  SwitchScene s(1);
  Weapon& beam = *s.switcher->weapons[1]->getComponent<Weapon>();
  s.tw.input().setButton("Fire1", true);
  s.tw.frames(3);
  ASSERT_TRUE(beam.beamGO);
  // The stored choice is still 1, so the same gun is settled on again, yet its beam has to go. No
  // frame runs before the check: the call itself removes it.
  s.switcher->SetActiveWeapon(0);
  EXPECT_FALSE(beam.beamGO);
}

TEST(WeaponSwitch, TheFlameShowsWhileTheFlameThrowerBurnsAndOnRequest) {
  SwitchScene s(2);
  FlamThrower& flame = *s.switcher->weapons[2]->getComponent<FlamThrower>();
  SceneObject& fire = *flame.FlamParticle;
  EXPECT_FALSE(fire.activeSelf());
  s.tw.input().setButton("Fire1", true);
  s.tw.frames(2);
  EXPECT_TRUE(fire.activeSelf());
  s.tw.input().setButton("Fire1", false);
  s.tw.frames(1);
  EXPECT_FALSE(fire.activeSelf());

  SwitchScene t(0);  // another gun in hand: FlamOn still shows the flame
  FlamThrower& idle = *t.switcher->weapons[2]->getComponent<FlamThrower>();
  // No button and no frame are involved here; the flame changes within the call.
  idle.FlamOn();
  EXPECT_TRUE(idle.FlamParticle->activeSelf());
  idle.FlamOff();
  EXPECT_FALSE(idle.FlamParticle->activeSelf());
}

TEST(WeaponSwitch, FlamOnWithoutAThirdGunDoesNothing) {
  test::CombatScene s;
  SceneObject& holder = s.world.createObject("WeaponSystem");
  WeaponSystem& w = holder.addComponent<WeaponSystem>();
  // The list ends at index 1, so the third gun that FlamOn depends on is absent.
  w.weapons = {Ref<SceneObject>(s.world.createObject("A", &holder.transform())),
               Ref<SceneObject>(s.world.createObject("B", &holder.transform()))};
  w.weapons[0]->addComponent<Weapon>();
  w.weapons[1]->addComponent<Weapon>();
  SceneObject& fire = s.world.createObject("Fire");
  // Hidden beforehand, so that a flame shown by mistake would be noticed.
  fire.setActive(false);
  FlamThrower& f = s.world.createObject("Flame").addComponent<FlamThrower>();
  f.FlamParticle = Ref<SceneObject>(fire);
  s.tw.frames(1);
  f.FlamOn();
  EXPECT_FALSE(fire.activeSelf());
}

}  // namespace
}  // namespace rw

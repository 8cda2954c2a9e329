// The gun in the player's hands as its model sees it (no window): the kick
// of a shot dies away, a reload takes the magazine out and brings a fresh
// one in over the gun's own reload time, aiming brings the sights to the
// middle of the view, and changing guns puts one down before the other
// comes up. The hands follow the guns' state, so the tests drive the guns.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_access.hpp>

#include "CombatScene.h"
#include "combat/GunViewModel.h"
#include "content/guns/GunCatalogue.h"
#include "content/guns/HeldGuns.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/shooter/CameraRig.h"

namespace rw {
namespace {

using test::CombatScene;

const content::GunRow& row(const char* name) {
  for (const content::GunRow& r : content::gunCatalogue())
    if (std::string(r.name) == name) return r;
  throw std::runtime_error(name);
}

// The player with an eye, a camera rig and the named guns in an arsenal,
// held by a view model.
struct HandsScene : CombatScene {
  SceneObject* eye = nullptr;
  CameraRig* rig = nullptr;
  std::vector<SceneObject*> guns;
  GunViewModel* view = nullptr;

  explicit HandsScene(std::initializer_list<const char*> names) {
    eye = &world.createObject("Eye", &player->transform());
    eye->transform().setLocalPosition({0, 1.6f, 0});
    eye->addComponent<Camera>();
    rig = &eye->addComponent<CameraRig>();
    arsenal->weapons.clear();
    std::vector<content::HeldGunEntry> held;
    const content::GunMount mount{world, &eye->transform(), &player->sceneObject(), &eye->transform()};
    for (const char* name : names) {
      const content::GunRow& gun = row(name);
      SceneObject& built = gun.build(mount, gun);
      guns.push_back(&built);
      held.push_back({&built, &gun});
      if (FrameworkWeapon* w = built.getComponent<FrameworkWeapon>()) arsenal->weapons.emplace_back(w);
    }
    content::HeldSet set{world, eye->transform(), rig, &player->transform(),
                         arsenal->weapons.empty() ? nullptr : arsenal};
    view = &content::buildViewModel(set, held);
    if (!arsenal->weapons.empty()) arsenal->equip(0);
    tw.frames(1);
    tw.run(1);  // raised and steady
  }
  Vec3 gunAt() const { return Vec3(glm::column(view->pose().gun, 3)); }
  float magazineOut() const { return glm::length(view->pose().move.magazine); }
  void pull() {
    tw.input().setButton("Fire1", true);
    tw.frames(1);
    tw.input().setButton("Fire1", false);
    tw.frames(1);
  }
};

TEST(ViewModel, EachShotKicksTheGunBackAndTheKickDiesAway) {
  // The framework's MP5 kicks by its look's figures; the rail gun's firing
  // code kicks its own model, which the hands follow.
  for (const char* name : {"MP5", "RailGun"}) {
    SCOPED_TRACE(name);
    HandsScene s{name};
    s.tw.store().setInt("AssaultWeapon", 0);
    if (Weapon* w = s.guns[0]->getComponent<Weapon>()) w->currentAccuracy = w->accuracy;
    ASSERT_EQ(s.view->pose().drawn, 0);
    const Vec3 rest = s.gunAt();
    EXPECT_NEAR(s.view->pose().kickBack, 0, 1e-3f);
    s.pull();
    EXPECT_GT(s.view->pose().kickBack, 0.01f) << "pushed back";
    EXPECT_GT(s.view->pose().kickPitch, 1.0f) << "and tipped up";
    EXPECT_LT(s.gunAt().z, rest.z - 0.005f);
    s.tw.run(1.2);
    EXPECT_LT(s.view->pose().kickBack, 0.002f) << "and home again";
    EXPECT_NEAR(s.gunAt().z, rest.z, 0.006f);
  }
}

TEST(ViewModel, EachShotSpitsACaseOutToTheRightThatSpinsLandsRingsAndSettles) {
  // The MP5's case is thrown by the hands' effects, the rail gun's by its
  // own firing code (its spit force and torque); both ride the ejection port.
  for (const char* name : {"MP5", "RailGun"}) {
    SCOPED_TRACE(name);
    HandsScene s{name};
    s.tw.store().setInt("AssaultWeapon", 0);
    s.pull();
    SceneObject* casing = s.world.find("Casing");
    ASSERT_NE(casing, nullptr);
    Rigidbody& body = *casing->getComponent<Rigidbody>();
    s.tw.frames(2);
    EXPECT_GT(glm::dot(body.velocity(), s.eye->transform().right()), 0.5f) << "out to the right";
    EXPECT_GT(glm::length(body.angularVelocity()), 1.0f) << "spinning";
    s.tw.run(3);
    EXPECT_EQ(s.tw.audio().timesPlayed("ShellDrop"), 1) << "it rings once where it lands";
    EXPECT_LT(casing->transform().position().y, 0.1f) << "on the floor";
    EXPECT_LT(glm::length(body.velocity()), 0.05f) << "and still";
  }
}

TEST(ViewModel, AReloadTakesTheMagazineOutAndInOverTheGunsOwnReloadTime) {
  // Two guns of different reload times: the magazine leaves and comes back
  // at the same shares of each.
  std::vector<float> leaves;
  for (const char* name : {"MP5", "AK47"}) {
    SCOPED_TRACE(name);
    HandsScene s{name};
    FrameworkWeapon& gun = *s.guns[0]->getComponent<FrameworkWeapon>();
    s.pull();  // one round gone, so there is something to reload
    s.tw.input().setButton("Reload", true);
    s.tw.frames(1);
    s.tw.input().setButton("Reload", false);
    ASSERT_TRUE(gun.reloading());
    const float seconds = gun.reloadTime;
    float left = -1, home = -1, furthest = 0, t = 1.0f / 60;
    for (; t < seconds + 0.5f; t += 1.0f / 60) {
      s.tw.frames(1);
      const float out = s.magazineOut();
      furthest = std::max(furthest, out);
      if (left < 0 && out > 0.05f) left = t;
      if (left > 0 && home < 0 && out < 0.005f && t > seconds * 0.5f) home = t;
    }
    EXPECT_GT(furthest, 0.2f) << "the magazine comes right out";
    ASSERT_GT(left, 0);
    ASSERT_GT(home, 0);
    EXPECT_LE(home, seconds + 0.02f) << "the fresh one is in before the reload ends";
    EXPECT_GT(home, seconds * 0.7f);
    EXPECT_FALSE(gun.reloading());
    leaves.push_back(left / seconds);
  }
  EXPECT_NEAR(leaves[0], leaves[1], 0.03f) << "timed to each gun's reload";
}

TEST(ViewModel, HoldingFire2BringsTheSightsToTheMiddleOfTheViewAndLettingGoLowersThem) {
  HandsScene s{"M4"};
  const HeldGunLook& look = row("M4").model();
  EXPECT_NEAR(glm::distance(s.gunAt(), look.hip), 0, 0.01f) << "at the hip";
  s.tw.input().setButton("Fire2", true);
  s.tw.run(0.3);
  EXPECT_FLOAT_EQ(s.view->pose().aim, 1);
  EXPECT_NEAR(glm::distance(s.gunAt(), look.aim), 0, 0.003f) << "the sights on the view's axis";
  s.tw.input().setButton("Fire2", false);
  s.tw.run(0.3);
  EXPECT_FLOAT_EQ(s.view->pose().aim, 0);
  EXPECT_NEAR(glm::distance(s.gunAt(), look.hip), 0, 0.01f);
}

TEST(ViewModel, ChangingGunsPutsTheOneDownBeforeTheOtherComesUp) {
  HandsScene s{"MP5", "ShotGun"};
  ASSERT_EQ(s.view->pose().drawn, 0);
  EXPECT_FLOAT_EQ(s.view->pose().lowered, 0);
  s.arsenal->equip(1);
  s.tw.run(0.15);
  EXPECT_EQ(s.view->pose().drawn, 0) << "the MP5 is still going down";
  EXPECT_GT(s.view->pose().lowered, 0.3f);
  s.tw.run(0.2);
  EXPECT_EQ(s.view->pose().drawn, 1) << "swapped at the bottom";
  s.tw.run(0.3);
  EXPECT_FLOAT_EQ(s.view->pose().lowered, 0) << "and the shotgun is up";
}

}  // namespace
}  // namespace rw

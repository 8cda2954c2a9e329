// The beam gun: its line, heat and cool-down, bounces off mirror surfaces,
// what it hurts and the heat label.
#include <gtest/gtest.h>

#include "CombatScene.h"
#include "combat/CharacterDamage.h"
#include "combat/Weapon.h"
#include "content/combat/CombatMaterials.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRendererAccess.h"

namespace rw {
namespace {

using test::CombatScene;

// Drives a beam weapon inside the combat level and reads back the line it draws, its heat and the
// damage it does. Some tests turn playerWeapon off and call Beam() themselves, one call standing
// for one frame of fire. The heat and label tests hold Fire1 and let the world's frames do the
// firing. The beam object comes and goes with the firing, so line() looks it up afresh on every
// call and gives null while there is none.
struct BeamScene : CombatScene {
  Weapon* gun = nullptr;
  explicit BeamScene(std::function<void(Weapon&)> configure = {}) {
    SceneObject& g = world.createObject("BeamGun");
    g.transform().setPosition({0, 1.5f, 0});
    gun = &g.addComponent<Weapon>();
    gun->type = WeaponType::Beam;
    gun->beamMaterial = content::laserBeamMaterial();
    gun->range = 100;
    gun->makeMuzzleEffects = false;
    gun->makeHitEffects = false;
    // Runs before the first frame, so the weapon already has the test's settings when that frame
    // comes.
    if (configure) configure(*gun);
    tw.frames(1);
  }
  LineRenderer* line() {
    SceneObject* o = gun->beamGO.get();
    return o ? o->getComponent<LineRenderer>() : nullptr;
  }
  // The collider and the drawn box have the same size, and the drawn material decides whether the
  // beam bounces. A panel is 0.2 thick, so one centred at z 5.1 has its near face at z 5.0.
  SceneObject& panel(const std::string& name, const Vec3& at, bool mirror) {
    SceneObject& w = wall(name, at, {400, 4, 0.2f});
    MeshRendererAccess::addBox(w, {400, 4, 0.2f}, mirror ? content::mirrorMaterial() : content::metalMaterial());
    return w;
  }
  void aim(const Vec3& direction) { gun->transform().setForward(direction); }
};

TEST(Beam, IntoEmptySkyTwoPointsAndTheHeatRisesByTheFrameTime) {
  BeamScene s([](Weapon& w) { w.playerWeapon = false; });
  s.gun->Beam();
  LineRenderer* line = s.line();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->sceneObject().name(), "laser_beam");
  EXPECT_EQ(line->transform().parent(), &s.gun->transform());
  ASSERT_EQ(line->positionCount(), 2);
  EXPECT_EQ(line->getPosition(0), Vec3(0, 1.5f, 0));
  // With nothing to hit, the end point is the muzzle plus range along the forward direction, here
  // 100 units along z.
  EXPECT_NEAR(glm::distance(line->getPosition(1), Vec3(0, 1.5f, 100)), 0, 1e-3f);
  EXPECT_FLOAT_EQ(s.gun->beamHeat, s.world.time().deltaTime());
  EXPECT_FLOAT_EQ(line->startWidth, 0.5f);
  EXPECT_FLOAT_EQ(line->endWidth, 1);
  EXPECT_EQ(line->material()->getColor("_TintColor"), Color::red());
  EXPECT_FALSE(content::laserBeamMaterial()->hasProperty("_TintColor")) << "the tint goes on the line's own copy";
}

// The beam leaves at 45 degrees between two faces at z 5 and z -5. It meets the first at x 5, then
// crosses 10 units of z and so gains 10 of x, which puts the second point at x 15. With
// maxReflections at 0 the first hit still ends the line, so there are two points and not one.
TEST(Beam, BouncesBetweenMirrorsUpToMaxReflections) {
  struct Case {
    bool farWallIsMirror;
    bool reflect;
    int maxReflections;
    int points;
  };
  const Case cases[] = {
      {true, true, 5, 6},   // every surface a mirror: muzzle + 5 bounces
      {false, true, 5, 3},  // the bounce stops on the first plain surface
      {true, false, 5, 2},  // reflect off: one segment to the first hit
      {true, true, 0, 2},
  };
  for (const Case& c : cases) {
    BeamScene s([&](Weapon& w) {
      w.playerWeapon = false;
      w.reflectionMaterial = content::mirrorMaterial();
      w.reflect = c.reflect;
      w.maxReflections = c.maxReflections;
    });
    s.panel("Near", {0, 1.5f, 5.1f}, true);
    s.panel("Far", {0, 1.5f, -5.1f}, c.farWallIsMirror);
    s.aim(glm::normalize(Vec3(1, 0, 1)));
    s.gun->Beam();
    ASSERT_NE(s.line(), nullptr);
    EXPECT_EQ(s.line()->positionCount(), c.points) << c.farWallIsMirror << c.reflect << c.maxReflections;
    // Only a line that bounced has a point at index 2 to read.
    if (c.points >= 3) {
      EXPECT_NEAR(s.line()->getPosition(1).x, 5, 1e-2f);
      EXPECT_NEAR(s.line()->getPosition(2).x, 15, 1e-2f) << "the reflection goes on at the mirrored angle";
    }
  }
}

TEST(Beam, EveryHitOfEveryFrameDealsAHundredToAZombie) {
  BeamScene s([](Weapon& w) {
    w.playerWeapon = false;
    // The damage does not follow beamPower: with 3 here, each Beam() call still takes 100, so 250
    // falls to 150 and then 50.
    w.beamPower = 3;
    w.reflectionMaterial = content::mirrorMaterial();  // else the zombie would bounce it back
  });
  SceneObject& z = s.spawnZombie({0, 0, 10}, {.hitPoints = 250, .deadReplacement = false});
  s.tw.frames(1);
  // Lowers the level beam from 1.5 to 1.0 before firing at the zombie ten units ahead.
  s.gun->transform().setPosition({0, 1.0f, 0});
  s.gun->Beam();
  EXPECT_FLOAT_EQ(z.getComponent<CharacterDamage>()->hitPoints, 150);
  EXPECT_EQ(s.line()->positionCount(), 2) << "a zombie is no mirror";
  s.gun->Beam();
  EXPECT_FLOAT_EQ(z.getComponent<CharacterDamage>()->hitPoints, 50);
}

// Heat grows by one a second while the button is held, so 0.5 s gives about 0.5, and 1.05 s in
// total passes the maximum of 1 and starts the lock-out. The button stays down throughout, so the
// beam's return depends on the heat alone.
TEST(Beam, HoldingLocksOutAfterTheMaximumHeatAndReleasesAtHalf) {
  BeamScene s;
  s.tw.input().setButton("Fire1", true);
  s.tw.run(0.5);
  EXPECT_NE(s.line(), nullptr);
  EXPECT_NEAR(s.gun->beamHeat, 0.5f, 0.03f);
  s.tw.run(0.55);
  EXPECT_TRUE(s.gun->coolingDown);
  EXPECT_EQ(s.line(), nullptr) << "locked out";
  // Cooling at two steps a frame: from 1 to 0.5 takes a quarter second.
  s.tw.run(0.2);
  EXPECT_EQ(s.line(), nullptr);
  // About 0.35 s have now passed since the lock-out began, more than the quarter second needed to
  // cool to half.
  s.tw.run(0.1);
  EXPECT_FALSE(s.gun->coolingDown);
  EXPECT_NE(s.line(), nullptr) << "firing again with the button still held";
  s.tw.input().setButton("Fire1", false);
  s.tw.frames(1);
  EXPECT_EQ(s.line(), nullptr) << "releasing removes the line at once";
}

TEST(Beam, HeatLabelAndAnInfiniteBeam) {
  BeamScene s([](Weapon& w) { w.infiniteBeam = true; });
  s.tw.input().setButton("Fire1", true);
  // Three seconds is well past the one second or so that would lock out an ordinary beam.
  s.tw.run(3);
  EXPECT_FLOAT_EQ(s.gun->beamHeat, 0);
  ASSERT_FALSE(s.tw.canvas().labels().empty());
  EXPECT_EQ(s.tw.canvas().labels().back().content, "Heat: 0/100");
  s.gun->infiniteBeam = false;
  s.gun->beamHeat = 0.5f;
  s.tw.canvas().beginFrame();
  // Calling onGui directly draws the label without running a frame, which could change the heat
  // just set. The label shows heat as a share of the maximum: 0.5 of 1 reads as 50/100.
  s.gun->onGui(s.tw.canvas());
  EXPECT_EQ(s.tw.canvas().labels().back().content, "Heat: 50/100");
  EXPECT_FLOAT_EQ(s.gun->currentAccuracy, s.gun->accuracy) << "beam guns keep the tightest crosshair";
}

}  // namespace
}  // namespace rw

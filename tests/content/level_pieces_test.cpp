// What the levels place for play, through the level scene: the roofs'
// ladders and the docks' edge climbs with the game's own player, zombies
// following him up, the props of the fight and the objective marker.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "combat/CharacterDamage.h"
#include "combat/Health.h"
#include "content/levels/LevelClimbs.h"
#include "content/levels/LevelTable.h"
#include "content/levels/ZombieKills.h"
#include "effects/ToggleLocationMarker.h"
#include "level/GameManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/sdk/ScreenMarkerLocation.h"
#include "platform/shooter/BreakableProp.h"
#include "platform/shooter/ExplosiveProp.h"
#include "platform/shooter/FallingProp.h"
#include "platform/shooter/LandMine.h"
#include "platform/shooter/PlayerBody.h"
#include "platform/shooter/PlayerMover.h"
#include "platform/shooter/ZombieHunt.h"
#include "player/EdgeClimbTriggerActivate.h"
#include "player/Ladders.h"
#include "player/WeaponCarrier.h"
#include "player/WeaponPickup.h"
#include "player/playercontroller.h"
#include "support/LevelScene.h"
#include "support/TestWorld.h"

namespace rw::test {
namespace {

class LevelPieces : public ::testing::Test {
 protected:
  TestWorld tw;
  GameManager* gm = nullptr;

  // A Mission level with the given family, its first moments played; the
  // player outlasts whatever the test waits for.
  void play(int level, const char* family = "Exective") {
    tw.store().setString("Weapons", family);
    tw.store().setInt("AssaultWeapon", 0);
    gm = &playLevelScene(tw, "MissionMode", level);
    tw.run(0.3);
    gm->Player->hitPoints = gm->Player->maxHitPoints = 1e6f;
  }
  SceneObject& level(int n) { return *gm->levels.at(static_cast<std::size_t>(n - 1)); }
  Transform& body() { return gm->Player->transform(); }
  playercontroller& walker() { return *tw.world().findFirst<playercontroller>(true); }
  // Stands the player at `feet` facing `yaw`, still, until his first jump is allowed.
  void stand(Vec3 feet, float yaw) {
    body().setPosition(feet);
    body().setEulerAngles({0, yaw, 0});
    tw.run(1.2);
  }
  void jumpOn() {
    tw.input().setAxis("Vertical", 1);
    tw.input().setButton("Jump", true);
    tw.run(0.1);
    tw.input().setButton("Jump", false);
  }
  template <class T>
  std::vector<T*> in(int n) {
    return level(n).getComponentsInChildren<T>(true);
  }
};

TEST(LevelPiecesTable, SeveralLevelsClimbAndEveryLevelCarriesTheFightsProps) {
  int ladders = 0, docks = 0, mines = 0;
  for (const content::LevelRow& row : content::missionLevels()) {
    ladders += row.pieces.ladders > 0;
    docks += row.pieces.edgeClimbs > 0;
    mines += row.pieces.mines > 0;
    EXPECT_GT(row.pieces.barrels, 0) << row.number;
    EXPECT_GT(row.pieces.crates, 0) << row.number;
    EXPECT_GT(row.pieces.hangingSigns, 0) << row.number;
    EXPECT_GT(row.pieces.barricades, 0) << row.number;
  }
  EXPECT_GE(ladders, 5);
  EXPECT_GE(docks, 5);
  EXPECT_GE(mines, 10);
}

// Level 15 has a roof in the west corner, its ladder leaning on the inner
// face from a foot at (-17.4, 0, -23.5) to a top at (-18.6, 3, -23.5).
TEST_F(LevelPieces, TheGameOwnPlayerClimbsTheRoofLadderAlongItsLine) {
  play(15);
  ASSERT_FALSE(in<Ladders>(15).empty());
  WeaponCarrier& carrier = *tw.world().findFirst<WeaponCarrier>(true);
  SceneObject& gun = *carrier.weapons;
  stand({-17.3f, 0, -23.5f}, -60);  // at the foot, looking a little aside of the roof
  EXPECT_TRUE(walker().climbladder) << "inside the ladder's volume";
  jumpOn();
  tw.run(0.6);
  // Half way up the line has leant in by its height's share of 1.2.
  const Vec3 feet = body().position();
  ASSERT_TRUE(walker().climbladder);
  EXPECT_NEAR(body().forward().x, -1, 0.01f) << "the look turns to face the rungs";
  EXPECT_FALSE(gun.activeSelf()) << "the gun is put away on the ladder";
  EXPECT_GT(feet.y, 0.5f);
  const Vec3 point = walker().ladderposition;  // at the height of the last contact step
  EXPECT_NEAR(point.y, feet.y, 0.1f);
  EXPECT_NEAR(point.x, -17.4f - 1.2f * point.y / content::kRoofHeight, 1e-3f);
  EXPECT_NEAR(walker().ladderposition.z, -23.5f, 0.01f);
  tw.run(3);
  tw.input().setAxis("Vertical", 0);
  tw.run(0.5);
  EXPECT_NEAR(body().position().y, content::kRoofHeight, 0.1f) << "on the roof";
  EXPECT_LT(body().position().x, -19.2f);
  EXPECT_FALSE(walker().climbladder);
  EXPECT_TRUE(carrier.weapons->activeSelf()) << "a gun back in hand off it (the launcher waiting up there)";
}

TEST_F(LevelPieces, TheFrameworkPlayerClimbsTheSameLadder) {
  play(15, "Assault");
  stand({-17.3f, 0, -23.5f}, -90);
  jumpOn();
  tw.run(0.4);
  EXPECT_TRUE(tw.world().findFirst<PlayerMover>()->climbing());
  for (int i = 0; i < 600 && body().position().x > -20; ++i) tw.frames(1);
  tw.input().setAxis("Vertical", 0);
  tw.run(0.5);
  EXPECT_NEAR(body().position().y, content::kRoofHeight, 0.1f) << "on the roof";
  EXPECT_FALSE(tw.world().findFirst<PlayerMover>()->climbing());
  EXPECT_TRUE(in<WeaponPickup>(15).size() == 1) << "the launcher is the game's own player's to take";
}

// Level 14's first dock stands at x = -8 against the near wall, its front at z = -26.
TEST_F(LevelPieces, WalkingUpToADockSwitchesOnItsEdgeClimbForGood) {
  play(14);
  auto climbs = in<EdgeClimbTriggerActivate>(14);
  ASSERT_EQ(climbs.size(), 2u);
  BoxCollider& climb = *climbs.front()->triggerToActivate;
  EXPECT_FALSE(climb.enabled());
  stand({-8, 0, -21}, 180);
  tw.input().setAxis("Vertical", 1);
  tw.run(1.5);
  EXPECT_TRUE(climb.enabled());
  jumpOn();
  tw.run(2);
  tw.input().setAxis("Vertical", 0);
  tw.run(0.5);
  EXPECT_NEAR(body().position().y, content::kDockHeight, 0.1f) << "up on the dock";
  EXPECT_LT(body().position().z, -26.3f);
  EXPECT_TRUE(climb.enabled()) << "nothing switches it off";
}

TEST_F(LevelPieces, AZombieHuntingThePlayerOnTheRoofFollowsHimUpTheLadder) {
  play(15);
  stand({-23, content::kRoofHeight, -23.5f}, 90);
  for (ZombieHunt* z : tw.world().findAll<ZombieHunt>()) z->huntPlayer(body().position());
  float highest = 0;
  for (int s = 0; s < 60 && highest < content::kRoofHeight - 0.3f; ++s) {
    tw.run(1);
    for (CharacterDamage* z : tw.world().findAll<CharacterDamage>()) highest = std::max(highest, z->transform().position().y);
  }
  EXPECT_GT(highest, content::kRoofHeight - 0.3f) << "a zombie stood on the roof";
}

// Level 15's first roof holds the launcher, two steps back from the ladder's head.
TEST_F(LevelPieces, TheGameOwnPlayerTakesUpTheLauncherOnTheRoofAndItsRocketsSplitIntoSeekers) {
  play(15);
  WeaponCarrier& carrier = *tw.world().findFirst<WeaponCarrier>(true);
  ASSERT_TRUE(carrier.weapons);
  const Ref<SceneObject> shopGun = carrier.weapons;
  stand({-22.2f, content::kRoofHeight, -23.5f}, 90);
  ASSERT_TRUE(carrier.weapons);
  EXPECT_EQ(carrier.weapons->name(), "Launcher");
  EXPECT_TRUE(carrier.weapons->activeInHierarchy());
  EXPECT_FALSE(shopGun->activeSelf()) << "the shop's gun is put away";
  EXPECT_TRUE(in<WeaponPickup>(15).empty()) << "taken up";

  const auto count = [&](const char* name) {
    int n = 0;
    for (SceneObject* o : tw.world().rootObjects()) n += o->name() == name;
    return n;
  };
  tw.input().setButton("Fire1", true);
  tw.frames(2);
  tw.input().setButton("Fire1", false);
  tw.frames(2);
  EXPECT_EQ(count("SplittingRocket"), 1);
  int most = 0;
  for (int i = 0; i < 400 && most == 0; ++i) {
    tw.frames(1);
    most = count("SeekingBomblet");
  }
  EXPECT_EQ(most, 6) << "the rocket burst into its bomblets";
  EXPECT_EQ(count("SplittingRocket"), 0);
}

TEST_F(LevelPieces, AShotBarrelBlowsUpAndTakesTheZombiesAroundItAndTheOtherBarrel) {
  play(10, "Assault");
  auto barrels = in<ExplosiveProp>(10);
  ASSERT_GE(barrels.size(), 2u);
  ExplosiveProp& first = *barrels[0];
  Ref<ExplosiveProp> second(*barrels[1]);
  ASSERT_LT(glm::distance(second->transform().position(), first.transform().position()), 2.0f)
      << "barrels stand in pairs";
  // Bring the pair beside a zombie.
  const Vec3 zombie = tw.world().findAll<CharacterDamage>().front()->transform().position();
  first.transform().setPosition(zombie + Vec3(1.5f, 0, 0));
  second->transform().setPosition(zombie + Vec3(1.5f, 0, 1));
  tw.frames(1);
  const int kills = gm->x;
  first.applyDamage(500);
  tw.frames(2);
  EXPECT_FALSE(second) << "the pair went up together";
  EXPECT_GT(gm->x, kills) << "the zombie by the barrels died";
}

TEST_F(LevelPieces, CratesBreakUnderEitherFamilysFireAndBarricadesAndSignsGiveWay) {
  play(10, "Assault");
  auto crates = in<Health>(10);
  ASSERT_FALSE(crates.empty());
  Ref<Health> crate(*crates.front());
  const Vec3 at = crate->transform().position();
  sendMessageUpwards(crate->sceneObject(), "ChangeHealth", -150.0f);  // what a gun's hit sends
  tw.frames(1);
  EXPECT_FALSE(crate);
  bool planks = false;
  for (SceneObject* o : tw.world().rootObjects())
    planks = planks || (o->name() == "CrateWreck" && glm::distance(o->transform().position(), at) < 0.1f);
  EXPECT_TRUE(planks) << "the crate left its planks";

  auto barricades = in<BreakableProp>(10);
  ASSERT_FALSE(barricades.empty());
  Ref<BreakableProp> barricade(*barricades.front());
  barricade->applyDamage(200);
  tw.frames(1);
  EXPECT_FALSE(barricade);

  auto signs = in<FallingProp>(10);
  ASSERT_FALSE(signs.empty());
  FallingProp& sign = *signs.front();
  const float hung = sign.transform().position().y;
  sign.applyDamage(40);
  tw.run(1.5);
  EXPECT_TRUE(sign.fallen());
  EXPECT_LT(sign.transform().position().y, hung - 2) << "it fell to the ground";
}

TEST_F(LevelPieces, AZombieThatStepsOnAMineSetsItOff) {
  play(20, "Assault");
  auto mines = in<LandMine>(20);
  ASSERT_FALSE(mines.empty());
  // A mine that goes off removes itself at the end of that frame: only a Ref
  // may look at it afterwards.
  const Ref<LandMine> mine(*mines.front());
  // Slid under a zombie's feet, as it would walk onto it.
  CharacterDamage& zombie = *tw.world().findAll<CharacterDamage>().front();
  const float whole = zombie.hitPoints;
  mine->transform().setPosition(zombie.transform().position());
  tw.run(0.2);
  EXPECT_FALSE(mine) << "it went off and is gone";
  EXPECT_LT(zombie.hitPoints, whole - 100) << "the blast tore into it";
}

TEST_F(LevelPieces, TheObjectiveMarkerBlinksOverTheRoofAndWhatWaitsThere) {
  play(15, "Assault");
  auto markers = in<ToggleLocationMarker>(15);
  ASSERT_EQ(markers.size(), 1u);
  ScreenMarkerLocation& location = *markers.front()->LocationScript;
  EXPECT_EQ(location.firstText(), "HIGH GROUND");
  EXPECT_GT(location.transform().position().y, content::kRoofHeight);
  const bool shown = location.enabled();
  tw.run(2.6);
  EXPECT_NE(location.enabled(), shown);
  tw.run(2.6);
  EXPECT_EQ(location.enabled(), shown);
  EXPECT_EQ(in<ToggleLocationMarker>(1).size(), 1u) << "a level without a roof marks its fuel";
  EXPECT_EQ(in<ToggleLocationMarker>(1).front()->LocationScript->firstText(), "FUEL");
}

}  // namespace
}  // namespace rw::test

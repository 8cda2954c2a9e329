// The level scene as content: the level table, each level's waves and
// spawn points, the player's two control sets and the weapon they start
// with, the grenade button and the Survival horde.
#include <gtest/gtest.h>

#include <string>

#include "combat/CharacterDamage.h"
#include "combat/WeaponSystem.h"
#include "content/levels/HandGrenade.h"
#include "content/levels/LevelLayout.h"
#include "content/levels/LevelTable.h"
#include "content/levels/ZombieKills.h"
#include "level/GameManager.h"
#include "level/LevelsManager.h"
#include "level/SurvivalHorde.h"
#include "level/WaveSpawnPoint.h"
#include "level/ScoreScript.h"
#include "platform/render/Camera.h"
#include "platform/shooter/CameraRig.h"
#include "platform/shooter/FrameworkWeapon.h"
#include "platform/shooter/HordeRoster.h"
#include "platform/shooter/PlayerArsenal.h"
#include "platform/shooter/PlayerBody.h"
#include "platform/shooter/ZombieHunt.h"
#include "platform/ui/Graphic.h"
#include "player/PlayerControl.h"
#include "support/LevelScene.h"
#include "support/TestWorld.h"

namespace rw::test {
namespace {


// Checks the built level scene against the content tables: rows are read from the table and
// compared with what GameManager, LevelsManager, the spawn points and the player's arsenal hold,
// first as loaded and then as time runs. Level numbers start at 1 while gm.levels starts at 0, so
// level n is found at n - 1. Stored choices have to be written before the scene loads, because the
// level picks its control set and gun from them. Zombies are counted by hit points above zero, so
// a dead one still in the world is left out.
std::vector<CharacterDamage*> living(TestWorld& tw) {
  std::vector<CharacterDamage*> out;
  for (auto* z : tw.world().findAll<CharacterDamage>())
    if (z->hitPoints > 0) out.push_back(z);
  return out;
}

// Drops the height, so that a zombie's place can be compared with a spawn point on the ground.
Vec3 ground(Vec3 v) { return {v.x, 0, v.z}; }

class LevelContent : public ::testing::Test {
 protected:
  TestWorld tw;
  GameManager& load(const std::string& mode, int level) { return playLevelScene(tw, mode, level); }
  // Passing true finds the arsenal even when its control set is switched off, as it is with the
  // "Exective" family.
  PlayerArsenal& arsenal() { return *tw.world().findFirst<PlayerArsenal>(true); }
  // The namespace is spelled out because this member hides the free function of the same name.
  std::vector<CharacterDamage*> living() { return test::living(tw); }
};

TEST(LevelTable, TwentyFiveLevelsThatGrowAndWavesThatHoldTheKillTarget) {
  const auto& rows = content::missionLevels();
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(rows[0].killTarget * rows[0].zombieCoins, 100) << "level 1 pays 100";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const content::LevelRow& r = rows[i];
    EXPECT_EQ(r.number, int(i) + 1);
    int held = 0;
    // Adds up the zombies of all the waves; with fewer than the kill target the level could not be
    // finished.
    for (int w = 1; w <= r.waveCount; ++w) held += r.zombiesInWave(w);
    EXPECT_GE(held, r.killTarget) << "level " << r.number;
    // The last wave starts below the kill target, so every wave comes.
    EXPECT_LT(r.firstWave + (r.waveCount - 2) * r.waveStep, r.killTarget) << "level " << r.number;
    // Level 1 has no level before it to compare with.
    if (i == 0) continue;
    const content::LevelRow& p = rows[i - 1];
    EXPECT_GT(r.killTarget, p.killTarget);
    EXPECT_GE(r.grenades, p.grenades);
    EXPECT_GE(r.waveCount, p.waveCount);
    EXPECT_GT(r.zombieHitPoints, p.zombieHitPoints);
  }
  // Between neighbouring levels grenades and waves may stay the same, so their growth is checked
  // over the whole table.
  EXPECT_GT(rows.back().grenades, rows.front().grenades);
  EXPECT_GT(rows.back().waveCount, rows.front().waveCount);
}

// A wave starts at every threshold below the level's total; each of those
// starts must find its wave in the level, and no wave may wait for a start
// that never comes.
TEST(LevelWaves, EveryLevelHoldsAWaveForEachThresholdBelowItsTotalAndNoMore) {
  TestWorld tw;
  GameManager& gm = loadLevelScene(tw, "MissionMode", 1);
  ASSERT_EQ(gm.levels.size(), content::missionLevels().size());
  for (std::size_t i = 0; i < gm.levels.size(); ++i) {
    SCOPED_TRACE("level " + std::to_string(i + 1));
    const LevelsManager& waves = *gm.levels[i]->getComponent<LevelsManager>();
    // A step of zero would keep the counting loop below from ever ending.
    ASSERT_GT(waves.ZombieWavesPlus, 0);
    int starts = 0;
    // For example, a first wave of 4, a step of 3 and a total of 10 give starts at 4 and 7. The
    // total itself starts nothing, because the comparison is strict.
    for (int threshold = waves.ZombieInWave; threshold < waves._TotalZombie; threshold += waves.ZombieWavesPlus)
      ++starts;
    // The one extra is the first wave, which waits for no threshold.
    EXPECT_EQ(static_cast<int>(waves.EnemyWaves.size()), starts + 1);
    // The total is held in two places, the level's manager and the GameManager, and they must
    // agree.
    EXPECT_EQ(waves._TotalZombie, gm.ZombieInLevels[i]);
    for (const Ref<SceneObject>& wave : waves.EnemyWaves)
      EXPECT_FALSE(wave->getComponentsInChildren<WaveSpawnPoint>(true).empty()) << wave->name();
  }
}

TEST_F(LevelContent, TheControllerPlayerAndControlSetsAreWired) {
  GameManager& gm = load("MissionMode", 7);
  ASSERT_TRUE(gm.Player);
  EXPECT_EQ(gm.Playerobject.get(), &gm.Player->sceneObject());
  ASSERT_TRUE(gm.cameraContol);
  // As a child of the player, the camera is carried along when the body moves.
  EXPECT_TRUE(gm.cameraContol->transform().isChildOf(gm.Player->transform()));
  ASSERT_TRUE(gm.GrenadeBehaviour);
  EXPECT_EQ(gm.GrenadeBehaviour->ammoCount(), content::missionLevel(7).grenades);
  EXPECT_EQ(arsenal().grenadeWeapon.get(), gm.GrenadeBehaviour.get());
  // The level's grenade, the arsenal's grenade weapon and place 2 in the arsenal must be one
  // object, so that a throw and the count on screen use the same ammunition.
  EXPECT_EQ(arsenal().weapons.at(2).get(), gm.GrenadeBehaviour.get());
  auto* control = tw.world().findFirst<PlayerControl>();
  ASSERT_NE(control, nullptr);
  // The two fields are compared by their transforms, which shows that they sit on the same scene
  // object.
  EXPECT_EQ(&control->HarrowControl->transform(), &gm.cameraContol->transform());
  EXPECT_TRUE(control->KestrelControl && control->HarrowControlUI && control->KestrelControlUI);
  EXPECT_NE(tw.world().findFirst<WeaponSystem>(true), nullptr);
  EXPECT_NE(tw.world().findFirst<HordeRoster>(), nullptr);
  // Only this level's content is on, and its navmesh is built.
  for (std::size_t i = 0; i < gm.levels.size(); ++i) EXPECT_EQ(gm.levels[i]->activeSelf(), i == 6) << i;
  // This is the Survival arena, which stays off in a mission.
  EXPECT_FALSE(gm.Level->activeSelf());
}

TEST(LevelWaves, EachWaveBringsItsZombiesFromItsSpawnPointsWhenItIsSwitchedOn) {
  // The first level, one from between and the last.
  for (int level : {1, 9, 25}) {
    SCOPED_TRACE("level " + std::to_string(level));
    TestWorld tw;
    GameManager& gm = playLevelScene(tw, "MissionMode", level);
    const content::LevelRow& row = content::missionLevel(level);
    LevelsManager& waves = *gm.levels[static_cast<std::size_t>(level - 1)]->getComponent<LevelsManager>();
    ASSERT_EQ(static_cast<int>(waves.EnemyWaves.size()), row.waveCount);
    for (int w = 1; w <= row.waveCount; ++w) {
      int share = 0;
      // Passing true includes the spawn points of waves that are still switched off.
      for (auto* p : waves.EnemyWaves[static_cast<std::size_t>(w - 1)]->getComponentsInChildren<WaveSpawnPoint>(true))
        share += p->zombies;
      EXPECT_EQ(share, row.zombiesInWave(w)) << "wave " << w;
    }
    // The first wave is on the field at once, registered and hunting.
    const auto zombies = living(tw);
    ASSERT_EQ(static_cast<int>(zombies.size()), row.zombiesInWave(1));
    EXPECT_EQ(tw.world().findFirst<HordeRoster>()->count(), row.zombiesInWave(1));
    for (CharacterDamage* z : zombies) {
      EXPECT_FLOAT_EQ(z->hitPoints, row.zombieHitPoints);
      EXPECT_EQ(z->Coins, row.zombieCoins);
      EXPECT_NE(z->sceneObject().getComponent<ZombieHunt>(), nullptr);
      bool nearAPoint = false;
      for (const Vec3& p : content::missionLayout(row).spawnPoints)
        nearAPoint = nearAPoint || glm::distance(ground(z->transform().position()), p) < 3.5f;
      EXPECT_TRUE(nearAPoint);
    }
    // The second wave comes ten seconds after its threshold.
    ASSERT_EQ(content::killZombies(tw.world(), row.firstWave), row.firstWave);
    // The ten seconds' wait and a tenth to spare.
    tw.run(10.1);
    EXPECT_EQ(static_cast<int>(living(tw).size()), row.zombiesInWave(2));
  }
}

TEST_F(LevelContent, TheKillVerbKillsThroughCharacterDamageNearestFirst) {
  GameManager& gm = load("MissionMode", 1);
  const Vec3 player = gm.Player->transform().position();
  // Sorted by distance here, independently of killZombies, so that the front one is the zombie the
  // verb has to choose.
  auto zombies = living();
  std::sort(zombies.begin(), zombies.end(), [&](CharacterDamage* a, CharacterDamage* b) {
    return glm::distance(a->transform().position(), player) < glm::distance(b->transform().position(), player);
  });
  // Taken before the kill, since the zombie may be gone from the world afterwards.
  Ref<CharacterDamage> nearest(*zombies.front());
  EXPECT_EQ(content::killZombies(tw.world(), 1), 1);
  EXPECT_TRUE(!nearest || nearest->hitPoints <= 0);
  EXPECT_EQ(gm.x, 1);
  EXPECT_EQ(ScoreScript::coins(), 10);
  // Returns how many really died, not how many were asked for: three are left of a wave of four.
  EXPECT_EQ(content::killZombies(tw.world(), 99), 3) << "only the first wave is on the field";
}

TEST(Loadout, TheStoredFamilyAndWeaponPickTheSetAndTheGunHeldFirst) {
  struct Case {
    const char* family;  // nullptr: none stored
    int weapon;          // -1: none stored
    const char* held;
    bool exective;
  };
  // Weapon 9 does not exist in the arsenal, so the level falls back to weapon 4, the MP5, and logs
  // it. In the last case 5 does not bring the AK47, as it would for "Assault": the arsenal keeps
  // the MP5 while the other set is in use.
  const Case cases[] = {
      {nullptr, -1, "MP5", false},  {"Assault", 4, "MP5", false},  {"Assault", 5, "AK47", false},
      {"Assault", 3, "ShotGun", false}, {"Assault", 6, "M4", false}, {"Assault", 15, "ScarL", false},
      {"Assault", -1, "Pistol", false}, {"Assault", 9, "MP5", false}, {"Exective", 5, "MP5", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.family ? c.family : "-") + " " + std::to_string(c.weapon));
    TestWorld w;
    // A missing value is left unwritten, not stored as empty or -1, so that the level's own
    // default is what gets tested.
    if (c.family) w.store().setString("Weapons", c.family);
    if (c.weapon >= 0) w.store().setInt("Weapon", c.weapon);
    // The "Exective" case expects this 1 as its weaponIndex, and not the 5 stored under "Weapon".
    w.store().setInt("AssaultWeapon", 1);
    loadLevelScene(w, "MissionMode", 1);
    // The framework set runs first, and the "Exective" set takes over shortly after the start.
    w.run(0.3);
    PlayerArsenal& a = *w.world().findFirst<PlayerArsenal>(true);
    ASSERT_NE(a.current(), nullptr);
    EXPECT_EQ(a.current()->weaponName, c.held);
    // Only the gun in hand is shown; the grenade is always carried.
    for (const auto& gun : a.weapons) {
      // Places in the arsenal may be empty, and the grenade is left out because it stays active
      // beside the gun in hand.
      if (gun && gun.get() != a.grenadeWeapon.get()) {
        EXPECT_EQ(gun->sceneObject().activeSelf(), gun.get() == a.current()) << gun->weaponName;
      }
    }
    EXPECT_TRUE(a.grenadeWeapon->sceneObject().activeInHierarchy());
    auto* control = w.world().findFirst<PlayerControl>();
    // One set is on and the other off; both on would give the player two movers at once.
    EXPECT_EQ(control->KestrelControl->activeSelf(), c.exective);
    EXPECT_EQ(control->HarrowControl->sceneObject().activeSelf(), !c.exective);
    if (c.exective) {
      EXPECT_EQ(w.world().findFirst<WeaponSystem>()->weaponIndex, 1);
    }
    // Comparing with the case makes this work both ways: the message must appear for weapon 9 and
    // must be absent for the others.
    EXPECT_EQ(w.log().contains("PlayerArsenal has no weapon 9; holding weapon 4"), c.weapon == 9);
  }
}

TEST_F(LevelContent, TheGrenadeButtonThrowsOneAndTheLevelCountsIt) {
  GameManager& gm = load("MissionMode", 1);
  const int given = content::missionLevel(1).grenades;
  EXPECT_EQ(gm._Grenade->text, std::to_string(given));
  tw.input().setButton("Grenade", true);
  tw.frames(1);
  // The button is released before the next frame, so this is one press and one throw.
  tw.input().setButton("Grenade", false);
  tw.frames(1);
  EXPECT_EQ(gm._Grenade->text, std::to_string(given - 1));
  EXPECT_EQ(gm.GrenadeBehaviour->ammoCount(), given - 1);
  tw.run(1.1);  // a throw every second at most
  // The button on the screen must do the same as the input button.
  tw.click("Grenade");
  EXPECT_EQ(gm._Grenade->text, std::to_string(given - 2));
  // The first grenade, thrown over a second earlier, has not burst yet, so both are in the world.
  EXPECT_EQ(tw.world().findAll<content::HandGrenade>().size(), 2u);
  tw.run(3);
  EXPECT_TRUE(tw.world().findAll<content::HandGrenade>().empty()) << "both have burst";
  // The thrower has not been pushed away by the blasts either.
  EXPECT_LT(glm::distance(gm.Player->transform().position(), content::kPlayerStart), 0.5f);
  EXPECT_FLOAT_EQ(gm.Player->hitPoints, 100) << "thrown far enough not to hurt the thrower";
}

TEST_F(LevelContent, TheSurvivalHordeComesFasterAndInGreaterNumbersUntilItsCap) {
  GameManager& gm = load("SurvivalMode", 0);
  ASSERT_TRUE(gm.Level->activeSelf());
  SurvivalHorde& horde = *gm.Level->getComponent<SurvivalHorde>();
  const content::SurvivalRow& row = content::survivalArena();
  EXPECT_EQ(static_cast<int>(living().size()), row.startZombies);
  EXPECT_EQ(horde.batch(), 1);
  // The speed rises by a unit a minute, so 0.01 leaves room for about 0.6 s of play.
  EXPECT_NEAR(horde.speed(), row.zombieSpeed, 0.01f);
  gm.Player->hitPoints = 1e9f;  // the horde must not end the run before the test does
  int most = 0;
  // Runs in steps of a second, so the cap is tested all along the way and not just at the end.
  for (int s = 0; s < 130; ++s) {
    tw.run(1);
    most = std::max(most, horde.alive());
    ASSERT_LE(horde.alive(), row.maxZombies);
  }
  // The highest count has to equal the cap: the loop shows it is not passed, and this shows it is
  // reached.
  EXPECT_EQ(most, row.maxZombies);
  EXPECT_GT(horde.batch(), 5);
  // 130 s at a unit a minute add about 2.17, just over the 2 asked for; a shorter run would not
  // get there.
  EXPECT_GT(horde.speed(), row.zombieSpeed + 2) << "a minute makes them a unit per second faster";
}

}  // namespace
}  // namespace rw::test

// The levels as places: each level's look is its own, a level wears it only
// while it is played (its sky, its shell's materials, its lamps and what
// turns), and what it stands along the walls keeps off the ground the fight
// needs.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "content/art/ArtLibrary.h"
#include "content/levels/LevelLayout.h"
#include "content/levels/LevelPlaces.h"
#include "content/levels/LevelTable.h"
#include "effects/Lightflicker.h"
#include "effects/Twist.h"
#include "level/GameManager.h"
#include "platform/navigation/LevelNavigation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderScene.h"
#include "support/LevelScene.h"
#include "support/TestWorld.h"

namespace rw::test {
namespace {

using content::LevelLook;
using content::Place;

TEST(LevelLooks, TwentyFiveLevelsAreTwentyFivePlacesAndEachSoundsLikeItsPlace) {
  std::set<std::pair<Place, int>> seen;
  std::map<Place, int> perPlace;
  for (const content::LevelRow& row : content::missionLevels()) {
    const LevelLook& look = row.look;
    EXPECT_TRUE(seen.insert({look.place, int(std::round(look.hour * 2))}).second) << "level " << row.number << " repeats a look";
    ++perPlace[look.place];
    EXPECT_STREQ(row.ambience, content::ambienceOf(look.place)) << "level " << row.number;
    EXPECT_GE(look.hour, 0);
    EXPECT_LT(look.hour, 24);
  }
  EXPECT_EQ(perPlace.size(), std::size_t(content::kPlaceCount));
  for (const auto& [place, count] : perPlace) EXPECT_EQ(count, 5) << content::placeName(place);
  EXPECT_STREQ(content::survivalArena().ambience, content::ambienceOf(content::survivalArena().look.place));
}

class LevelDressingTest : public ::testing::Test {
 protected:
  TestWorld tw;
  GameManager& play(const std::string& mode, int level) { return playLevelScene(tw, mode, level); }
  SceneObject& levelRoot(GameManager& gm, int level) { return *gm.levels.at(std::size_t(level - 1)); }
};

// Level 2 is a yard at noon, level 18 a street at night.
TEST_F(LevelDressingTest, TheLevelPlayedWearsItsLookAndTheOthersStayUndressed) {
  GameManager& gm = play("MissionMode", 18);
  const content::LevelRow& row = content::missionLevel(18);
  const Environment* sky = RenderScene::of(tw.world()).environment();
  ASSERT_NE(sky, nullptr);
  EXPECT_TRUE(sky->moon) << "level 18 is played at night";
  EXPECT_GT(sky->fogDensity, 0.02f);
  EXPECT_GT(sky->stars, 0);
  EXPECT_EQ(&sky->sceneObject().transform().root(), &levelRoot(gm, 18).transform());

  // The shared floor is the street's asphalt while this level is on, and
  // the ground sounds like it.
  const auto* floor = tw.world().find("Floor")->getComponent<MeshRenderer>();
  const content::art::ArtLibrary& art = content::art::ArtLibrary::get();
  EXPECT_EQ(floor->material()->mainTexture, art.surface(content::placeStyle(row.look.place).floor).albedo);
  EXPECT_TRUE(floor->material()->triplanar);
  EXPECT_EQ(tw.world().find("Ground")->tag(), "Untagged");

  // Only the played level is dressed: the scene holds all of them.
  EXPECT_NE(levelRoot(gm, 18).transform().find("Dressing"), nullptr);
  EXPECT_EQ(levelRoot(gm, 2).transform().find("Dressing"), nullptr);
}

TEST_F(LevelDressingTest, AYardIsDirtUnderfootAndItsCoverIsMadeOverIntoProps) {
  GameManager& gm = play("MissionMode", 2);
  EXPECT_EQ(tw.world().find("Ground")->tag(), "Dirt");
  const Environment* sky = RenderScene::of(tw.world()).environment();
  ASSERT_NE(sky, nullptr);
  EXPECT_FALSE(sky->moon);
  // Every piece of cover draws a prop that fills its collider's box.
  const content::ArenaLayout layout = content::missionLayout(content::missionLevel(2));
  Transform* cover = levelRoot(gm, 2).transform().find("Cover");
  ASSERT_NE(cover, nullptr);
  for (std::size_t i = 0; i < layout.cover.size(); ++i) {
    SceneObject& piece = cover->find("Cover" + std::to_string(i + 1))->sceneObject();
    const MeshRenderer* r = piece.getComponent<MeshRenderer>();
    ASSERT_NE(r->asset, nullptr) << piece.name();
    const Vec3 extent = r->asset->boundsMax - r->asset->boundsMin;
    EXPECT_LT(glm::length(extent - layout.cover[i].size), 0.05f) << piece.name();
  }
}

// Night levels are lit by lamps that cast shadows, one of them failing;
// every place has something that turns or flickers in it.
TEST_F(LevelDressingTest, LampsLightTheNightAndFiresFlickerByDay) {
  struct Case {
    int level;
    bool night;
  };
  for (const Case c : {Case{1, false}, Case{16, true}, Case{18, true}, Case{20, true}, Case{21, true}}) {
    TestWorld world;
    playLevelScene(world, "MissionMode", c.level);
    int lit = 0, shadowed = 0;
    for (const Light* l : RenderScene::of(world.world()).lights())
      if (l->intensity > 0 && l->kind == Light::Kind::Spot) {
        ++lit;
        shadowed += l->shadows;
      }
    const auto flickers = world.world().findAll<Lightflicker>();
    if (c.night) {
      EXPECT_GE(lit, 4) << "level " << c.level;
      EXPECT_GE(shadowed, 2) << "level " << c.level;
      EXPECT_GE(flickers.size(), 2u) << "level " << c.level << ": a fire and a failing lamp";
    } else {
      EXPECT_GE(flickers.size(), 1u) << "level " << c.level << ": a fire";
    }
  }
  for (int level : {1, 3, 4}) {  // a street's sign, a warehouse's fans, a roof's vents
    TestWorld world;
    playLevelScene(world, "MissionMode", level);
    EXPECT_FALSE(world.world().findAll<Twist>().empty()) << "level " << level;
  }
}

// What stands in the way along the walls keeps clear of every spawn point
// and of the player's start, in every level and the Survival arena, and
// the navmesh walks round it.
TEST_F(LevelDressingTest, PropsInTheWayKeepClearOfTheSpawnPointsAndTheStart) {
  for (int level = 0; level <= content::missionLevelCount(); ++level) {
    TestWorld world;
    GameManager& gm = playLevelScene(world, level == 0 ? "SurvivalMode" : "MissionMode", level);
    SceneObject& root = level == 0 ? *gm.Level : *gm.levels.at(std::size_t(level - 1));
    const content::ArenaLayout layout =
        level == 0 ? content::survivalLayout(content::survivalArena()) : content::missionLayout(content::missionLevel(level));
    Transform* solid = root.transform().find("DressingSolid");
    ASSERT_NE(solid, nullptr);
    Navigation* nav = LevelNavigation::of(world.world()).navigation();
    ASSERT_NE(nav, nullptr);
    for (const Transform* child : solid->children()) {
      const Vec3 at = child->position();
      // The ground under it is not walked on: the nearest walkable point is off to its side.
      if (const auto p = nav->nearestPoint({at.x, 0, at.z}, {0.05f, 0.3f, 0.05f})) {
        EXPECT_GT(glm::distance(Vec2(p->x, p->z), Vec2(at.x, at.z)), 0.25f) << child->sceneObject().name() << " in level " << level;
      }
      for (const Vec3& spawn : layout.spawnPoints)
        EXPECT_GT(glm::distance(Vec3(at.x, 0, at.z), spawn), 2.5f) << child->sceneObject().name() << " in level " << level;
      EXPECT_GT(glm::distance(Vec3(at.x, 0, at.z), content::kPlayerStart), 4.0f) << "level " << level;
      EXPECT_NE(child->sceneObject().getComponent<BoxCollider>(), nullptr);
    }
  }
}

}  // namespace
}  // namespace rw::test

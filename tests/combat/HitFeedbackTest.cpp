// What the player's rounds leave, as the model sees it: the crosshair's
// marker by what the round did, the impact of a surface by its tag (effect,
// sound, hole from its pool), blood and a wound on the zombie's limb, and the
// framework guns' rounds on the HUD.
#include <gtest/gtest.h>

#include "CombatScene.h"
#include "combat/AmmoCounter.h"
#include "combat/BulletHolePool.h"
#include "combat/HitMarker.h"
#include "combat/ShotImpacts.h"
#include "content/combat/CombatEffects.h"
#include "content/combat/SurfaceImpacts.h"
#include "content/guns/GunCatalogue.h"
#include "platform/render/Decal.h"
#include "platform/shooter/HitZone.h"
#include "platform/ui/Graphic.h"

namespace rw {
namespace {

using test::CombatScene;

// The player's MP5, aimed from his eye, with the level's marker and impacts.
struct RangeScene : CombatScene {
  SceneObject* eye = nullptr;
  FrameworkWeapon* mp5 = nullptr;
  HitMarker* marker = nullptr;
  ShotImpacts* impacts = nullptr;

  // Order matters here: the eye must exist before the gun is mounted on it, and the hole pools
  // must be in the world before holesUnder looks them up. The closing frame runs before any test
  // fires.
  RangeScene() {
    eye = &world.createObject("Eye", &player->transform());
    eye->transform().setLocalPosition({0, 1.6f, 0});
    for (const content::GunRow& r : content::gunCatalogue())
      if (std::string(r.name) == "MP5") {
        // The mask drops the player layer's bit, since rounds start at the eye, inside the
        // player's own body, and would otherwise be able to strike him.
        const content::GunMount mount{world, &eye->transform(), &player->sceneObject(), &eye->transform(),
                                      kDefaultQueryMask & ~(1u << content::kPlayerLayer)};
        mp5 = r.build(mount, r).getComponent<FrameworkWeapon>();
      }
    mp5->spread = mp5->spreadPerShot = 0;  // dead straight
    content::buildCombatPools(world, 4);
    impacts = &content::buildShotImpacts(world);
    SceneObject& m = world.createObject("Marker");
    marker = &m.addComponent<HitMarker>();
    marker->marker = Ref<Image>(world.createObject("MarkerImage").addComponent<Image>());
    tw.frames(1);
  }
  // Looks at `target` from the eye and fires one round.
  void shootAt(const Vec3& target) {
    // The direction runs from the eye's world position to the target, so the target is a world
    // point too and must differ from the eye's position, or there is no direction to take.
    eye->transform().setForward(target - eye->transform().position());
    // A failed ASSERT returns from this helper alone, and the calling test goes on to its own
    // checks. A gun that is still reloading or waiting between rounds would show up here first.
    ASSERT_TRUE(mp5->fireOnce());
    tw.frames(1);
  }
  // Takes the position of the first head zone among the zombie's children. A zombie without one
  // gives a point 1.6 above its root instead, so callers still have something to aim at.
  Vec3 headOf(SceneObject& zombie) {
    for (HitZone* zone : zombie.getComponentsInChildren<HitZone>())
      if (zone->isHead()) return zone->transform().position();
    return zombie.transform().position() + Vec3(0, 1.6f, 0);
  }
  // A hole belongs to the surface it is parented to, so the count compares parents across both
  // pools. Empty slots are skipped by the Ref test, and each match adds one. Both pools must
  // exist, because the result of find is used unchecked.
  int holesUnder(const SceneObject& surface) const {
    int n = 0;
    for (const char* pool : {content::kDefaultHolePool, content::kMetalHolePool})
      for (const Ref<SceneObject>& hole : world.find(pool)->getComponent<BulletHolePool>()->bulletHoles)
        n += hole && hole->transform().parent() == &surface.transform();
    return n;
  }
};

TEST(HitFeedback, TheMarkerSaysWhatTheRoundDid) {
  // MP5 rounds of 22: a body hit marks, a head shot rings the mark, the
  // round that brings a zombie down marks red (ringed by a head shot).
  const struct {
    const char* what;
    // Against a round of 22, 100 hit points leave the zombie standing after a body hit (78 left),
    // while 10 are used up by the same round.
    float hitPoints;
    bool head;
    HitMarker::Kind kind;
  } cases[] = {{"a body hit", 100, false, HitMarker::Kind::Hit},
               {"a head shot", 100, true, HitMarker::Kind::Head},
               {"a kill", 10, false, HitMarker::Kind::Kill},
               {"a kill by a head shot", 10, true, HitMarker::Kind::HeadKill}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a fresh scene, so no mark, zombie or spent round carries over from the one
    // before.
    RangeScene s;
    content::ZombieOptions options;
    options.hitPoints = c.hitPoints;
    SceneObject& z = s.spawnZombie({0, 0, 6}, options);
    // The body shot aims 1.1 above the zombie's root, below the head, so that the head zone does
    // not take the round.
    s.shootAt(c.head ? s.headOf(z) : z.transform().position() + Vec3(0, 1.1f, 0));
    EXPECT_EQ(s.marker->shown(), c.kind);
    EXPECT_EQ(s.marker->marker->sprite, HitMarker::spriteOf(c.kind));
    // Half a second is longer than the mark stays up, so the marker must have cleared itself
    // without another shot.
    s.tw.run(0.5);
    EXPECT_EQ(s.marker->shown(), HitMarker::Kind::None) << "gone a moment later";
  }
  RangeScene s;
  s.wall("Wall", {0, 1.6f, 10}, {6, 4, 0.3f});
  s.shootAt({0, 1.6f, 10});
  EXPECT_EQ(s.marker->shown(), HitMarker::Kind::None) << "a wall is no hit";
}

TEST(HitFeedback, ASurfaceAnswersByItsTagWithItsEffectItsSoundAndAHoleFromItsPool) {
  const struct {
    const char* tag;
    const char* effect;
    const char* sound;
    // Dirt is the case that has an effect and a sound but no hole. Untagged stands for surfaces
    // without a material tag, which answer with dust and the concrete sound.
    bool holed;
  } cases[] = {{"Metal", "Sparks", "MetalHit", true},
               {"Wood", "Splinters", "WoodHit", true},
               {"Untagged", "Dust", "ConcreteHit", true},
               {"Dirt", "Dirt", "DirtHit", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tag);
    RangeScene s;
    SceneObject& wall = s.wall("Wall", {0, 1.6f, 10}, {6, 4, 0.3f});
    // The tag is set before the shot because the answer is chosen by the tag of the surface that
    // was struck.
    wall.setTag(c.tag);
    s.shootAt({0, 1.6f, 10});
    EXPECT_EQ(s.impacts->impacts(), 1);
    EXPECT_NE(s.world.find(c.effect), nullptr);
    EXPECT_EQ(s.tw.audio().timesPlayed(c.sound), 1);
    EXPECT_EQ(s.holesUnder(wall), c.holed ? 1 : 0);
  }
}

TEST(HitFeedback, ABladesStrokeChipsAWallButLeavesNoHole) {
  RangeScene s;
  // The wall stands 1.5 ahead instead of 10, to be within reach of a blade.
  SceneObject& wall = s.wall("Wall", {0, 1.6f, 1.5f}, {6, 4, 0.3f});
  // Stays null if the catalogue has no row called Knife, which the assertion below turns into a
  // plain failure instead of a crash.
  FrameworkWeapon* blade = nullptr;
  for (const content::GunRow& r : content::gunCatalogue())
    if (std::string(r.name) == "Knife")
      blade = r.build({s.world, &s.eye->transform(), &s.player->sceneObject(), &s.eye->transform(), kDefaultQueryMask},
                      r)
                  .getComponent<FrameworkWeapon>();
  s.tw.frames(1);
  ASSERT_TRUE(blade && blade->fireOnce());
  s.tw.frames(1);
  // The stroke is counted as an impact like a round's, so the missing hole is a choice made for
  // blades and not a stroke that missed.
  EXPECT_EQ(s.impacts->impacts(), 1);
  EXPECT_EQ(s.holesUnder(wall), 0);
}

TEST(HitFeedback, AZombieBleedsFromTheLimbTheRoundCameThroughAndSplashesTheWallBehind) {
  RangeScene s;
  // The wall is 1.5 behind the zombie and on the line of the shot, so there is a surface near
  // enough to catch the splash.
  SceneObject& wall = s.wall("Wall", {0, 1.5f, 7.5f}, {6, 4, 0.3f});
  SceneObject& z = s.spawnZombie({0, 0, 6});
  s.shootAt(s.headOf(z));
  EXPECT_EQ(s.impacts->bleeds(), 1);
  EXPECT_NE(s.world.find("BloodSpray"), nullptr);
  HitZone* head = nullptr;
  for (HitZone* zone : z.getComponentsInChildren<HitZone>())
    if (zone->isHead()) head = zone;
  ASSERT_TRUE(head);
  // The wound is looked up under the head's own transform, not in the world, because it has to
  // move with the limb that was hit.
  const Transform* wound = head->transform().find("Wound");
  ASSERT_NE(wound, nullptr) << "a wound on the head";
  EXPECT_NE(wound->sceneObject().getComponent<Decal>(), nullptr);
  EXPECT_NE(wall.transform().find("BloodSplash"), nullptr) << "and blood on the wall behind";
  EXPECT_EQ(s.holesUnder(z), 0) << "flesh keeps no bullet hole";
}

TEST(HitFeedback, AHeadShotThatTakesTheHeadOffGushesAndPoolsOnTheGround) {
  RangeScene s;
  content::ZombieOptions weak;
  // Ten hit points are fewer than one round takes, so the first head shot is also the killing one.
  weak.hitPoints = 10;
  SceneObject& z = s.spawnZombie({0, 0, 6}, weak);
  s.shootAt(s.headOf(z));
  EXPECT_EQ(s.marker->shown(), HitMarker::Kind::HeadKill);
  EXPECT_NE(s.world.find("BloodGush"), nullptr);
  EXPECT_NE(s.world.find("Floor")->transform().find("BloodSplash"), nullptr) << "a pool under it";
}

TEST(HitFeedback, TheHudCountsTheFrameworkGunsRounds) {
  RangeScene s;
  PlayerArsenal& arsenal = *s.arsenal;
  s.knife->meleeSwingDelay = 0.3f;  // a blade, as the catalogue's knife
  // Replaces the list the scene came with: the MP5 is slot 0 and the knife slot 1, the numbers
  // passed to equip below.
  arsenal.weapons = {Ref<FrameworkWeapon>(s.mp5), Ref<FrameworkWeapon>(s.knife)};
  arsenal.equip(0);
  // The counter and its text sit on separate objects, so hiding the text does not switch off the
  // counter that has to show it again.
  auto& counter = s.world.createObject("AmmoCounter").addComponent<AmmoCounter>();
  Text& text = s.world.createObject("Ammo").addComponent<Text>();
  counter.arsenal = Ref<PlayerArsenal>(arsenal);
  counter.text = Ref<Text>(text);
  s.tw.frames(1);
  EXPECT_EQ(text.text, "Ammo: 30");
  // shootAt runs a frame after the round, which gives the counter time to rewrite its text from 30
  // to 29.
  s.shootAt({0, 1.6f, 20});
  EXPECT_EQ(text.text, "Ammo: 29");
  ASSERT_TRUE(s.mp5->reload());
  s.tw.frames(1);
  EXPECT_EQ(text.text, "Reloading");
  // The extra 0.1 carries the run past the end of the reload, whatever the gun's own reload time
  // is.
  s.tw.run(s.mp5->reloadTime + 0.1);
  EXPECT_EQ(text.text, "Ammo: 30");
  arsenal.equip(1);
  s.tw.frames(1);
  EXPECT_FALSE(text.sceneObject().activeSelf()) << "a blade counts nothing";
}

}  // namespace
}  // namespace rw

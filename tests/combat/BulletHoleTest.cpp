// Bullet holes: the pool's round robin, replacement of destroyed holes,
// holes that stick to what they mark or go when nothing is under them,
// unpooled fading, and the gun's choice of pool by tag, material or
// physic material.
#include <gtest/gtest.h>

#include "CombatScene.h"
#include "combat/BulletHole.h"
#include "combat/BulletHolePool.h"
#include "combat/Weapon.h"
#include "content/combat/BulletHolePools.h"
#include "content/combat/CombatMaterials.h"
#include "platform/render/MeshRendererAccess.h"
#include "platform/render/Renderer.h"
#include "platform/shooter/SurfaceRotation.h"

namespace rw {
namespace {

using test::CombatScene;

// Checks where bullet holes end up, first through the pool alone and then through a firing gun.
// HoleScene holds a pool of three holes and a board to mark, and its tests call PlaceBulletHole
// directly. GunHoleScene sets up three named pools and a weapon, then counts the holes that have
// left each pool. Both rely on parenting: a placed hole becomes a child of the object it marks.
struct HoleScene : CombatScene {
  BulletHolePool* pool = nullptr;
  SceneObject* board = nullptr;
  HoleScene() {
    pool = &content::buildBulletHolePool(world, "Pool", 3, content::bulletHoleDecalMaterial());
    // Centred at z 10 and 0.2 thick, so the front face lies at z 9.9, the depth hitBoard uses.
    board = &wall("Board", {0, 1, 10}, {10, 10, 0.2f});
    tw.frames(1);
  }
  // A hit on the board's front face (normal -z) at height y.
  void hitBoard(float x, float y) { pool->PlaceBulletHole({x, y, 9.9f}, surfaceRotation({0, 0, -1})); }
  // Gives null for a slot whose hole has been destroyed, so check it before use in such a test.
  SceneObject* hole(int i) { return pool->bulletHoles[static_cast<std::size_t>(i)].get(); }
};

// Hits at x 0, 1 and 2 use slots 0, 1 and 2, and the index wraps. The hit at x 3 then moves slot 0
// and the hit at x 4 moves slot 1, leaving currentIndex at 2. The pointers taken at the start stay
// good because the pool moves its holes and makes no new ones.
TEST(BulletHoles, APoolOfThreeMovesItsOldestHoleToEachNewHit) {
  HoleScene s;
  SceneObject* first = s.hole(0);
  SceneObject* second = s.hole(1);
  for (int i = 0; i < 3; ++i) s.hitBoard(float(i), 1);
  EXPECT_EQ(first->transform().parent(), &s.board->transform()) << "stuck to the board";
  s.hitBoard(3, 1);
  EXPECT_NEAR(first->transform().position().x, 3, 1e-4f) << "the fourth hit takes the first hole";
  s.hitBoard(4, 1);
  EXPECT_NEAR(second->transform().position().x, 4, 1e-4f);
  EXPECT_EQ(s.pool->currentIndex, 2);
  EXPECT_EQ(s.world.findAll<BulletHole>().size(), 3u) << "never more holes";
  // The hole's up axis must match the board's normal, so their dot product is 1.
  EXPECT_NEAR(glm::dot(first->transform().up(), Vec3(0, 0, -1)), 1, 1e-5f) << "standing out of the surface";
}

TEST(BulletHoles, ADestroyedHoleIsReplacedWhenItsTurnComes) {
  HoleScene s;
  // Destroys the hole behind the pool's back. The slot's reference reads as empty after the frame,
  // and since no hit has been placed yet, slot 0 is still the next one due.
  s.world.destroy(*s.hole(0));
  s.tw.frames(1);
  EXPECT_FALSE(s.pool->bulletHoles[0]);
  s.hitBoard(2, 2);
  SceneObject* replacement = s.hole(0);
  ASSERT_NE(replacement, nullptr);
  EXPECT_NEAR(replacement->transform().position().x, 2, 1e-4f);
  EXPECT_NE(replacement->getComponent<BulletHole>(), nullptr);
}

TEST(BulletHoles, AHoleWithNothingUnderItGoesAtOnce) {
  HoleScene s;
  SceneObject* h = s.hole(0);
  // The board ends at x 5, so at 5.5 there is no surface behind the hole. It is already dead when
  // the call returns, with no frame run in between.
  s.pool->PlaceBulletHole({5.5f, 1, 9.9f}, surfaceRotation({0, 0, -1}));  // past the board's edge
  EXPECT_FALSE(h->alive());
  s.hitBoard(1, 1);  // the next time round the slot gets a new hole
}

TEST(BulletHoles, AHoleMovesWithTheObjectItMarks) {
  HoleScene s;
  s.hitBoard(0, 1);
  // The hole is a child of the board, so moving the board from x 0 to 3 carries it along without a
  // frame.
  s.board->transform().setPosition({3, 1, 10});
  EXPECT_NEAR(s.hole(0)->transform().position().x, 3, 1e-4f);
}

// The runs add up to 9.9, 10.9, 27.9 and 28.1 seconds, so the checks sit just either side of the
// start of the fade at ten and the removal at twenty-eight.
TEST(BulletHoles, AnUnpooledHoleFadesFromTenSecondsAndGoesAtTwentyEight) {
  HoleScene s;
  SceneObject& hole =
      content::bulletHoleTemplate(content::bulletHoleDecalMaterial(), false).instantiate(s.world, {0, 1, 9.9f},
                                                                                         surfaceRotation({0, 0, -1}));
  // Turns false once the hole is destroyed, so the end can be tested without touching the object.
  // The plain references b and decal are used only before that.
  Ref<SceneObject> alive(hole);
  BulletHole& b = *hole.getComponent<BulletHole>();
  b.fadeRate = 0.5f;
  s.tw.frames(1);
  Renderer* decal = b.bulletHoleMesh->getComponent<Renderer>();
  EXPECT_FLOAT_EQ(b.targetColor.a, 0);
  s.tw.run(9.9);
  EXPECT_FLOAT_EQ(decal->material()->color.a, 1);
  s.tw.run(1.0);
  EXPECT_LT(decal->material()->color.a, 1);
  // The fade changes the material held by this hole's renderer, while the shared decal material
  // keeps its alpha of 1.
  EXPECT_FLOAT_EQ(content::bulletHoleDecalMaterial()->color.a, 1) << "other holes keep their colour";
  s.tw.run(17.0);
  EXPECT_TRUE(alive);
  s.tw.run(0.2);
  EXPECT_FALSE(alive);
}

TEST(BulletHoles, APoolWithoutAReplacementWarnsAndUsesAnEmptyObject) {
  CombatScene s;
  SceneObject& o = s.world.createObject("BarePool");
  BulletHolePool& pool = o.addComponent<BulletHolePool>();
  s.tw.frames(1);
  EXPECT_TRUE(s.tw.log().contains(
      "The Replacement Bullet Hole for BarePool is null.  Please set this variable in the inspector."));
  EXPECT_TRUE(static_cast<bool>(pool.replacementBulletHole));
}

struct GunHoleScene : CombatScene {
  Weapon* weapon = nullptr;
  BulletHolePool* plain = nullptr;
  BulletHolePool* other = nullptr;
  BulletHolePool* metal = nullptr;
  // The pools are made before the gun because gun() runs the frame in which the weapon looks up
  // its pools by name. Each has 50 holes, more than the 30 shots a test fires at most, so no hole
  // is reused and the counts stay exact.
  explicit GunHoleScene(std::function<void(Weapon&)> configure) {
    plain = &content::buildBulletHolePool(world, "Plain", 50, content::bulletHoleDecalMaterial());
    other = &content::buildBulletHolePool(world, "Other", 50, content::bulletHoleDecalMaterial());
    metal = &content::buildBulletHolePool(world, "Metal", 50, content::metalMaterial());
    weapon = &gun({0, 1.5f, 0}, {0, 0, 1}, 30, configure);
  }
  // An unused hole is still a child of its pool, and a placed one is a child of what it hit.
  // Counting the living holes with another parent therefore gives the number placed.
  int placed(BulletHolePool* p) {
    int n = 0;
    for (auto& h : p->bulletHoles)
      if (h && h->transform().parent() != &p->transform()) ++n;
    return n;
  }
};

TEST(BulletHoles, TheGunPicksAPoolByTagAndSkipsExceptions) {
  GunHoleScene s([](Weapon& w) {
    // The group starts with no pool of its own; the name list on the next line supplies it during
    // the gun's first frame. The default pool below is filled in the same way.
    w.bulletHoleGroups = {SmartBulletHoleGroup("Metal", nullptr, nullptr, {})};
    w.bulletHolePoolNames = {"Metal"};
    w.defaultBulletHoles = {Ref<BulletHolePool>()};
    w.defaultBulletHolePoolNames = {"Plain"};
    w.bulletHoleExceptions = {SmartBulletHoleGroup("Glass", nullptr, nullptr, {})};
  });
  SceneObject& plate = s.wall("Plate", {0, 1.5f, 10}, {4, 4, 0.2f});
  plate.setTag("Metal");
  s.weapon->Fire();
  EXPECT_EQ(s.placed(s.metal), 1);
  // The same plate is retagged between shots and earlier holes stay on it, so the counts add up:
  // one metal, one plain, and still two in all after the Glass shot.
  plate.setTag("Concrete");
  s.weapon->Fire();
  EXPECT_EQ(s.placed(s.plain), 1) << "no group matches: a default pool";
  plate.setTag("Glass");
  s.weapon->Fire();
  EXPECT_EQ(s.placed(s.plain) + s.placed(s.metal), 2) << "an exception never gets a hole";
}

TEST(BulletHoles, WithTwoDefaultPoolsEachHoleGoesToOneOfThem) {
  GunHoleScene s([](Weapon& w) {
    w.defaultBulletHoles = {Ref<BulletHolePool>(), Ref<BulletHolePool>()};
    w.defaultBulletHolePoolNames = {"Plain", "Other"};
  });
  s.wall("Plate", {0, 1.5f, 10}, {4, 4, 0.2f});
  for (int i = 0; i < 30; ++i) s.weapon->Fire();
  EXPECT_EQ(s.placed(s.plain) + s.placed(s.other), 30);
  // An even choice would give each pool about 15 of the 30 holes, so more than 5 is a loose bound
  // that shows both are in use.
  EXPECT_GT(s.placed(s.plain), 5);
  EXPECT_GT(s.placed(s.other), 5);
}

// The group carries both a drawn material and a physic material, and bhSystem decides which of
// them is compared with the surface. A plate from wall() has neither set, so it falls through to
// the default pool.
TEST(BulletHoles, MaterialAndPhysicMaterialMatching) {
  struct Case {
    BulletHoleSystem system;
    bool surfaceHasMaterial;
    bool metalHole;
  };
  const Case cases[] = {
      {BulletHoleSystem::Material, true, true},
      {BulletHoleSystem::Material, false, false},
      {BulletHoleSystem::Physic_Material, true, true},
      {BulletHoleSystem::Physic_Material, false, false},
  };
  for (const Case& c : cases) {
    GunHoleScene s([&](Weapon& w) {
      w.bhSystem = c.system;
      w.bulletHoleGroups = {SmartBulletHoleGroup("", content::metalMaterial(), content::metalSurface(), {})};
      w.bulletHolePoolNames = {"Metal"};
      w.defaultBulletHoles = {Ref<BulletHolePool>()};
      w.defaultBulletHolePoolNames = {"Plain"};
    });
    SceneObject& plate = s.wall("Plate", {0, 1.5f, 10}, {4, 4, 0.2f});
    if (c.surfaceHasMaterial) {
      MeshRendererAccess::addBox(plate, {4, 4, 0.2f}, content::metalMaterial());
      plate.getComponent<BoxCollider>()->setSharedMaterial(content::metalSurface());
    }
    s.weapon->Fire();
    // One shot leaves one hole, in the metal pool or in the plain one, never in both.
    EXPECT_EQ(s.placed(s.metal), c.metalHole ? 1 : 0) << int(c.system) << c.surfaceHasMaterial;
    EXPECT_EQ(s.placed(s.plain), c.metalHole ? 0 : 1);
  }
}

TEST(BulletHoles, MissingPoolNamesWarnAndLeaveTheGroupsAlone) {
  GunHoleScene s([](Weapon& w) {
    w.bulletHoleGroups = {SmartBulletHoleGroup()};
    w.bulletHolePoolNames = {"Nowhere"};
    w.defaultBulletHoles = {Ref<BulletHolePool>()};
    w.defaultBulletHolePoolNames = {"AlsoNowhere"};
  });
  // A failed lookup leaves the group as it was constructed, with the tag Everything and no pool.
  EXPECT_EQ(s.weapon->bulletHoleGroups[0].tag, "Everything");
  EXPECT_FALSE(s.weapon->bulletHoleGroups[0].bulletHole);
  EXPECT_EQ(s.tw.log().count("The bullet hole pool \"Nowhere\" does not exist or has no BulletHolePool component."),
            1);
  EXPECT_EQ(s.tw.log().count("The default bullet hole pool \"AlsoNowhere\" has no BulletHolePool component."), 1);
  s.wall("Plate", {0, 1.5f, 10}, {4, 4, 0.2f});
  s.weapon->Fire();  // no pool to place from: nothing, no failure
}

}  // namespace
}  // namespace rw

/*
 * Checks the PhysicsWorld queries (raycast, raycastAll, sphereCast, overlapSphere) by building
 * small scenes and comparing hits with distances worked out by hand. The fixture lines its shapes
 * up along +z, so a single ray separates them by distance, layer and trigger flag; later tests
 * move, disable or remove those shapes and ask again. The remaining tests build their own worlds
 * for ties, meshes and refused colliders. No test steps the simulation, so each query has to see
 * the latest change by itself.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "PhysicsTestScene.h"

namespace rw {
namespace {

using namespace physics_test;

constexpr std::uint64_t kGround = 1;
constexpr std::uint64_t kWall = 10;
constexpr std::uint64_t kFarWall = 11;  // layer 8
constexpr std::uint64_t kIgnoreRaycastBox = 12;
constexpr std::uint64_t kTriggerBox = 13;
constexpr std::uint64_t kZombie = 14;  // kinematic capsule, layer 13

// Along +z from (0, 1, 0): trigger face at 1.5, ignore-raycast box at 2.5,
// wall at 4.5, far wall at 7.5, zombie capsule at 9.5.
class QueryScene : public ::testing::Test {
 protected:
  // A ray at y = 1 runs parallel to the ground, whose top is at y = 0, so the ground never shows
  // up in the ray tests. The handles of the wall and the zombie are kept because later tests
  // compare, move or switch off those two.
  void SetUp() override {
    staticBox(world, kGround, {0, -0.5f, 0}, {50, 0.5f, 50});
    staticBox(world, kTriggerBox, {0, 1, 2}, {0.5f, 0.5f, 0.5f}, 0, true);
    staticBox(world, kIgnoreRaycastBox, {0, 1, 3}, {0.5f, 0.5f, 0.5f}, kIgnoreRaycastLayer);
    wall = staticBox(world, kWall, {0, 1, 5}, {2, 1, 0.5f});
    staticBox(world, kFarWall, {0, 1, 8}, {2, 1, 0.5f}, 8);
    zombie = makeBody(world, BodyType::Kinematic, kZombie, {0, 1, 10}, CapsuleShape{0.5f, 2.0f}, 13);
  }

  PhysicsWorld world;
  ColliderId wall;
  BodyWithCollider zombie;
};

struct RayCase {
  const char* name;
  glm::vec3 origin;
  float maxDistance;
  std::uint32_t mask;
  QueryTriggers triggers;
  std::uint64_t owner;  // 0: no hit
  float distance;
};

TEST_F(QueryScene, ClosestRayHonoursMaskDistanceAndTriggers) {
  const RayCase cases[] = {
      {"default layers skip the trigger and layer 2", {0, 1, 0}, kInfiniteDistance, kDefaultQueryMask,
       QueryTriggers::Ignore, kWall, 4.5f},
      {"all layers reach the ignore-raycast box", {0, 1, 0}, kInfiniteDistance, kAllLayers, QueryTriggers::Ignore,
       kIgnoreRaycastBox, 2.5f},
      {"triggers when asked", {0, 1, 0}, kInfiniteDistance, kAllLayers, QueryTriggers::Collide, kTriggerBox, 1.5f},
      {"max distance short of the wall", {0, 1, 0}, 4.4f, kDefaultQueryMask, QueryTriggers::Ignore, 0, 0},
      {"max distance just past the wall", {0, 1, 0}, 4.6f, kDefaultQueryMask, QueryTriggers::Ignore, kWall, 4.5f},
      {"layer 8 only", {0, 1, 0}, kInfiniteDistance, layerBit(8), QueryTriggers::Ignore, kFarWall, 7.5f},
      {"zombie layer only", {0, 1, 0}, kInfiniteDistance, layerBit(13), QueryTriggers::Ignore, kZombie, 9.5f},
      {"starting inside the wall sees past it", {0, 1, 5}, kInfiniteDistance, kDefaultQueryMask,
       QueryTriggers::Ignore, kFarWall, 2.5f},
      {"empty mask", {0, 1, 0}, kInfiniteDistance, 0u, QueryTriggers::Collide, 0, 0},
  };
  for (const RayCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto hit = world.raycast(c.origin, {0, 0, 1}, c.maxDistance, c.mask, c.triggers);
    // Owner 0 can stand for a miss because each owner in the scene is nonzero.
    if (c.owner == 0) {
      EXPECT_FALSE(hit);
      continue;
    }
    // The lines below dereference the hit, so a miss has to end the test here; the remaining rows
    // are then not run.
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->owner, c.owner);
    EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
    // This sum holds because the direction is a unit vector along z: for the row that starts
    // inside the wall, 5 + 2.5 = 7.5.
    EXPECT_NEAR(hit->point.z, c.origin.z + c.distance, 1e-4f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-4f);
    EXPECT_EQ(world.colliderOwner(hit->collider), c.owner);
  }
}

// The zombie's collider hangs on a body, so its hit names both handles. The wall was added without
// a body, so its hit carries an empty body handle, which tests as false.
TEST_F(QueryScene, HitsCarryTheBodyOnlyForBodyColliders) {
  const auto onZombie = world.raycast({0, 1, 0}, {0, 0, 1}, kInfiniteDistance, layerBit(13));
  ASSERT_TRUE(onZombie);
  EXPECT_EQ(onZombie->body, zombie.body);
  EXPECT_EQ(onZombie->collider, zombie.collider);
  const auto onWall = world.raycast({0, 1, 0}, {0, 0, 2});  // direction need not be unit
  ASSERT_TRUE(onWall);
  EXPECT_FALSE(onWall->body);
  EXPECT_EQ(onWall->collider, wall);
}

TEST_F(QueryScene, KinematicMoveIsSeenByTheNextQuery) {
  // The capsule's radius is 0.5, so its near side moves from 9.5 to 3.0. At the new place it
  // touches the layer 2 box, and the layer 13 mask keeps that box out of the answer.
  world.moveKinematic(zombie.body, {0, 1, 3.5f}, glm::quat(1, 0, 0, 0));
  const auto hit = world.raycast({0, 1, 0}, {0, 0, 1}, kInfiniteDistance, layerBit(13));
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 3.0f, 1e-4f);
}

// Sixty steps of 0.05 carry the zombie from x = 0 to x = 3, where it covers x from 2.5 to 3.5. The
// ray at x = 0 must therefore miss it and the one at x = 3 must find it, which fails if the search
// structure keeps the old bounds.
TEST_F(QueryScene, AZombieWalkingInSmallStepsIsHitWhereItStandsAndOnlyOnItsLayer) {
  // Steps far smaller than the room a tree leaf leaves round a body, adding up to metres.
  for (int step = 1; step <= 60; ++step)
    world.moveKinematic(zombie.body, {0.05f * static_cast<float>(step), 1, 10}, glm::quat(1, 0, 0, 0));
  EXPECT_FALSE(world.raycast({0, 1, 0}, {0, 0, 1}, kInfiniteDistance, layerBit(13))) << "it left the line";
  const auto hit = world.raycast({3, 1, 0}, {0, 0, 1}, kInfiniteDistance, layerBit(13));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->owner, kZombie);
  EXPECT_NEAR(hit->distance, 9.5f, 1e-4f);
  const auto past = world.raycast({3, 1, 0}, {0, 0, 1}, kInfiniteDistance, layerBit(8));
  EXPECT_FALSE(past) << "the far wall ends short of x = 3 and the zombie is on another layer";
  const auto both = world.raycast({3, 1, 0}, {0, 0, 1}, kInfiniteDistance, layerBit(8) | layerBit(13));
  ASSERT_TRUE(both);
  EXPECT_EQ(both->owner, kZombie);
}

TEST_F(QueryScene, AllHitsComeByDistance) {
  const auto hits = world.raycastAll({0, 1, 0}, {0, 0, 1}, kInfiniteDistance, kAllLayers, QueryTriggers::Collide);
  std::vector<std::uint64_t> owners;
  for (const RaycastHit& hit : hits) owners.push_back(hit.owner);
  EXPECT_EQ(owners, (std::vector<std::uint64_t>{kTriggerBox, kIgnoreRaycastBox, kWall, kFarWall, kZombie}));
  // With the default mask and trigger setting, the trigger and the layer 2 box drop out. The limit
  // of 8 keeps the wall at 4.5 and the far wall at 7.5 but cuts off the zombie at 9.5.
  const auto defaults = world.raycastAll({0, 1, 0}, {0, 0, 1}, 8.0f);
  ASSERT_EQ(defaults.size(), 2u);
  EXPECT_EQ(defaults[0].owner, kWall);
  EXPECT_EQ(defaults[1].owner, kFarWall);
}

// Three identical boxes in one spot tie at distance 4, so only the tie rule decides the order.
// Creating them as 33, 31, 32 makes a result in creation order fail, for the closest hit as well
// as for the lists.
TEST(PhysicsQueries, EqualDistancesGoToTheLowerOwnerNotCreationOrder) {
  PhysicsWorld world;
  for (std::uint64_t owner : {33u, 31u, 32u}) staticBox(world, owner, {0, 0, 5}, {1, 1, 1});
  const auto hits = world.raycastAll({0, 0, 0}, {0, 0, 1});
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].owner, 31u);
  EXPECT_EQ(hits[1].owner, 32u);
  EXPECT_EQ(hits[2].owner, 33u);
  EXPECT_EQ(world.raycast({0, 0, 0}, {0, 0, 1})->owner, 31u);
  const auto overlaps = world.overlapSphere({0, 0, 5}, 0.1f);
  ASSERT_EQ(overlaps.size(), 3u);
  EXPECT_EQ(overlaps[0].owner, 31u);
  EXPECT_EQ(overlaps[2].owner, 33u);
}

// A sphere cast reports how far the centre travels, while the point lies on the surface that was
// hit: the face at 4.5 is touched after 4.5 - 0.25 = 4.25.
TEST_F(QueryScene, SphereCast) {
  auto face = world.sphereCast({0, 1, 0}, 0.25f, {0, 0, 1});
  ASSERT_TRUE(face);
  EXPECT_EQ(face->owner, kWall);
  EXPECT_NEAR(face->distance, 4.25f, 1e-4f);
  EXPECT_NEAR(face->point.z, 4.5f, 1e-4f);
  EXPECT_NEAR(face->normal.z, -1.0f, 1e-4f);

  // Past the wall's side edge (x = 2) by 0.2: the rounded edge stops it.
  auto edge = world.sphereCast({2.2f, 1, 0}, 0.25f, {0, 0, 1});
  ASSERT_TRUE(edge);
  EXPECT_EQ(edge->owner, kWall);
  // The centre passes 0.2 beside the edge, so contact comes sqrt(0.25² - 0.2²) = 0.15 before the
  // face: 4.5 - 0.15 = 4.35.
  EXPECT_NEAR(edge->distance, 4.35f, 1e-4f);
  EXPECT_NEAR(edge->point.x, 2.0f, 1e-4f);

  // Overlapping the wall at the start: the wall is skipped.
  auto fromInside = world.sphereCast({0, 1, 4.4f}, 0.25f, {0, 0, 1});
  ASSERT_TRUE(fromInside);
  EXPECT_EQ(fromInside->owner, kFarWall);
  EXPECT_NEAR(fromInside->distance, 7.5f - 0.25f - 4.4f, 1e-4f);

  // The sphere would need 4.25 to touch the wall, so a limit of 4.0 finds nothing, although the
  // sphere's front does reach z = 4.25.
  EXPECT_FALSE(world.sphereCast({0, 1, 0}, 0.25f, {0, 0, 1}, 4.0f));
  // A ray at x = 0.6 would pass the capsule, whose radius is 0.5; the sphere adds 0.2, and 0.7 is
  // enough to touch it.
  auto zombieOnly = world.sphereCast({0.6f, 1, 0}, 0.2f, {0, 0, 1}, 750.0f, layerBit(13));
  ASSERT_TRUE(zombieOnly);
  EXPECT_EQ(zombieOnly->body, zombie.body);
}

// Results come in owner order, so the lists can be compared exactly.
TEST_F(QueryScene, OverlapSphere) {
  auto owners = [](const std::vector<OverlapHit>& hits) {
    std::vector<std::uint64_t> out;
    for (const OverlapHit& hit : hits) out.push_back(hit.owner);
    return out;
  };
  // The centre is 0.5 from the wall's face, so radius 0.6 reaches it and 0.4 does not. The layer 2
  // box is just as near on the other side but is left out by the default mask.
  EXPECT_EQ(owners(world.overlapSphere({0, 1, 4}, 0.6f)), (std::vector<std::uint64_t>{kWall}));
  EXPECT_EQ(owners(world.overlapSphere({0, 1, 4}, 0.4f)), (std::vector<std::uint64_t>{}));
  // From here the ground is 1 away and the wall 1.5, both within 1.6. Asking for all layers and
  // triggers adds the layer 2 box around the centre and the trigger 0.5 away.
  EXPECT_EQ(owners(world.overlapSphere({0, 1, 3}, 1.6f)), (std::vector<std::uint64_t>{kGround, kWall}));
  EXPECT_EQ(owners(world.overlapSphere({0, 1, 3}, 1.6f, kAllLayers, QueryTriggers::Collide)),
            (std::vector<std::uint64_t>{kGround, kWall, kIgnoreRaycastBox, kTriggerBox}));
  // The small sphere lies wholly inside the capsule and still counts, unlike a cast, which skips a
  // shape it starts in.
  const auto onZombie = world.overlapSphere({0, 1, 10}, 0.1f, layerBit(13));
  ASSERT_EQ(onZombie.size(), 1u);
  EXPECT_EQ(onZombie[0].body, zombie.body);
}

TEST_F(QueryScene, IgnoredAndDisabledColliders) {
  // Collision ignoring is about contacts, not queries.
  world.ignoreCollision(wall, zombie.collider);
  EXPECT_EQ(world.raycast({0, 1, 0}, {0, 0, 1})->owner, kWall);
  // Disabling hides the wall from queries but keeps its handle usable, as the same handle switches
  // it back on. Removal is final and makes the handle invalid.
  world.setEnabled(wall, false);
  EXPECT_EQ(world.raycast({0, 1, 0}, {0, 0, 1})->owner, kFarWall);
  world.setEnabled(wall, true);
  EXPECT_EQ(world.raycast({0, 1, 0}, {0, 0, 1})->owner, kWall);
  world.removeCollider(wall);
  EXPECT_FALSE(world.isValid(wall));
  EXPECT_EQ(world.raycast({0, 1, 0}, {0, 0, 1})->owner, kFarWall);
}

TEST_F(QueryScene, RotatedAndOffsetColliders) {
  // A box turned 90 degrees about y: its long x side now runs along z.
  ColliderDesc desc;
  desc.shape = BoxShape{{3, 1, 0.5f}};
  desc.owner = 50;
  desc.layer = 20;
  desc.ownerPose.position = {10, 1, 0};
  desc.ownerPose.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  world.addCollider(desc);
  // At z = 2.5 the ray meets the box only because of the turn: its z half extent grows from 0.5 to
  // 3, while the x half extent becomes 0.5, putting the face at 10 - 0.5 = 9.5.
  auto side = world.raycast({0, 1, 2.5f}, {1, 0, 0}, kInfiniteDistance, layerBit(20));
  ASSERT_TRUE(side);
  EXPECT_NEAR(side->distance, 9.5f, 1e-4f);
  EXPECT_NEAR(side->normal.x, -1.0f, 1e-4f);

  // A body with two colliders, one offset: each is hit as itself.
  BodyDesc bodyDesc;
  bodyDesc.type = BodyType::Kinematic;
  bodyDesc.owner = 60;
  bodyDesc.pose.position = {-10, 1, 0};
  const BodyId body = world.createBody(bodyDesc);
  ColliderDesc head;
  head.shape = SphereShape{0.25f};
  head.owner = 61;
  head.layer = 20;
  head.body = body;
  // The offset is relative to the body, so the head's centre is at y = 1 + 1.5 = 2.5. It spans
  // 2.25 to 2.75 and the torso 0.5 to 1.5, so each ray below can meet only one of them.
  head.local.position = {0, 1.5f, 0};
  const ColliderId headId = world.addCollider(head);
  ColliderDesc torso;
  torso.shape = BoxShape{{0.5f, 0.5f, 0.5f}};
  torso.owner = 62;
  torso.layer = 20;
  torso.body = body;
  const ColliderId torsoId = world.addCollider(torso);
  auto headHit = world.raycast({-10, 2.5f, -5}, {0, 0, 1}, kInfiniteDistance, layerBit(20));
  ASSERT_TRUE(headHit);
  EXPECT_EQ(headHit->collider, headId);
  EXPECT_EQ(headHit->body, body);
  EXPECT_NEAR(headHit->distance, 4.75f, 1e-4f);
  auto torsoHit = world.raycast({-10, 1, -5}, {0, 0, 1}, kInfiniteDistance, layerBit(20));
  ASSERT_TRUE(torsoHit);
  EXPECT_EQ(torsoHit->collider, torsoId);
  // Lifting the body by 10 must carry both colliders along: the head goes to y = 12.5 and its old
  // line is left empty.
  world.setPose(body, Pose{{-10, 11, 0}, glm::quat(1, 0, 0, 0)});
  EXPECT_FALSE(world.raycast({-10, 2.5f, -5}, {0, 0, 1}, kInfiniteDistance, layerBit(20)));
  EXPECT_TRUE(world.raycast({-10, 12.5f, -5}, {0, 0, 1}, kInfiniteDistance, layerBit(20)));
}

TEST(PhysicsQueries, TriangleMesh) {
  PhysicsWorld world;
  auto mesh = std::make_shared<TriangleMesh>();
  mesh->vertices = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
  mesh->indices = {0, 2, 1, 0, 3, 2};
  // The scale turns the quad from 2 by 2 into 4 by 4, so x = 1.5 is a hit and x = 2.5 a miss.
  const ColliderId floor = staticCollider(world, 7, {0, 5, 0}, MeshShape{mesh, {2, 1, 2}});
  ASSERT_TRUE(world.isValid(floor));
  auto down = world.raycast({1.5f, 10, 1.5f}, {0, -1, 0});  // inside the scaled quad
  ASSERT_TRUE(down);
  EXPECT_NEAR(down->distance, 5.0f, 1e-4f);
  EXPECT_NEAR(down->normal.y, 1.0f, 1e-4f);
  auto up = world.raycast({0, 4, 0}, {0, 1, 0});  // both faces are hit
  ASSERT_TRUE(up);
  EXPECT_NEAR(up->distance, 1.0f, 1e-4f);
  // The triangles are wound to face up, yet the normal points down here: it is turned towards the
  // side the ray came from.
  EXPECT_NEAR(up->normal.y, -1.0f, 1e-4f);
  EXPECT_FALSE(world.raycast({2.5f, 10, 0}, {0, -1, 0}));
  auto sweep = world.sphereCast({0, 10, 0}, 0.5f, {0, -1, 0});
  ASSERT_TRUE(sweep);
  // The centre stops one radius above the floor, 10 - 5 - 0.5 = 4.5. The tolerance is wider than
  // for the rays.
  EXPECT_NEAR(sweep->distance, 4.5f, 2e-3f);
  EXPECT_EQ(world.overlapSphere({0, 5.3f, 0}, 0.5f).size(), 1u);
  EXPECT_TRUE(world.overlapSphere({0, 6, 0}, 0.5f).empty());
}

// A refused collider comes back as an invalid handle. Each attempt has one reason to fail: an
// index of 7 with only three vertices, no mesh at all, a mesh on a body of the default type, and a
// destroyed body.
TEST(PhysicsQueries, BrokenMeshesAndDeadBodiesAreRefused) {
  PhysicsWorld world;
  auto mesh = std::make_shared<TriangleMesh>();
  mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  mesh->indices = {0, 1, 7};
  EXPECT_FALSE(world.isValid(staticCollider(world, 1, {}, MeshShape{mesh})));
  EXPECT_FALSE(world.isValid(staticCollider(world, 1, {}, MeshShape{nullptr})));
  // The indices are mended first, so that the next refusal can only come from putting the mesh on
  // this body.
  mesh->indices = {0, 1, 2};
  BodyDesc moving;
  const BodyId body = world.createBody(moving);
  ColliderDesc onBody;
  onBody.shape = MeshShape{mesh};
  onBody.body = body;
  EXPECT_FALSE(world.isValid(world.addCollider(onBody)));
  world.destroyBody(body);
  // A plain box takes the mesh out of the question, leaving the dead body handle as the cause.
  onBody.shape = BoxShape{};
  EXPECT_FALSE(world.isValid(world.addCollider(onBody)));
}

}  // namespace
}  // namespace rw

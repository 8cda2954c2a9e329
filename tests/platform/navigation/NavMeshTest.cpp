/*
 * Builds navigation meshes from the small levels in NavTestLevels.h and checks what the finished
 * mesh answers: paths, reachability, nearest points and random points. Most tests go through the
 * local build helper, which reports a build error and hands back the mesh. The tests that expect a
 * failed build, or change the geometry between builds, call NavMeshBuilder directly. Expected
 * values come from the level's dimensions, such as the wall at x = 10 and its door at z 4..6.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include <glm/geometric.hpp>

#include "NavTestLevels.h"
#include "platform/navigation/NavMeshBuilder.h"

namespace rw {
namespace {

// Uses EXPECT rather than ASSERT because a googletest ASSERT returns without a value, which a
// function with a result can't do. After a failed build the test goes on with whatever mesh the
// result holds, so callers check the pointer before using it.
std::shared_ptr<NavMesh> build(const NavGeometry& geometry, NavMeshSettings settings = {}) {
  NavMeshBuildResult result = NavMeshBuilder::build(geometry, settings);
  EXPECT_TRUE(result) << result.error;
  return result.mesh;
}

// Where the path crosses the plane x = 10 (the dividing wall), if it does.
std::optional<float> crossingOfWall(const NavPath& path) {
  for (std::size_t i = 1; i < path.corners.size(); ++i) {
    const glm::vec3 a = path.corners[i - 1], b = path.corners[i];
    // The product is zero or negative when the two corners lie on opposite sides of the plane or
    // one lies on it. The second condition keeps a segment running along the plane from dividing
    // by zero. From (8, z 4) to (12, z 6), t is 2 / 4 = 0.5 and the crossing is at z = 5.
    if ((a.x - 10.0f) * (b.x - 10.0f) <= 0.0f && a.x != b.x) {
      const float t = (10.0f - a.x) / (b.x - a.x);
      return a.z + t * (b.z - a.z);
    }
  }
  return std::nullopt;
}

// A repeatable random source. The state wraps modulo 2^32, and its top 24 bits divided by 2^24
// give a float from 0 up to but not including 1. 24 bits fit a float's mantissa, so no value
// rounds up to 1.
struct SeededSource {
  std::uint32_t state;
  float operator()() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / 16777216.0f;
  }
};

class TwoRoomsTest : public ::testing::TestWithParam<int> {};

TEST_P(TwoRoomsTest, OpenDoorLeadsThroughTheDoorClosedDoorDoesNot) {
  NavMeshSettings settings;
  settings.tileSize = GetParam();
  const auto open = build(navtest::twoRooms(true), settings);
  const auto closed = build(navtest::twoRooms(false), settings);
  ASSERT_TRUE(open && closed);
  // The straight line between these points meets the wall at z = 1, outside the door, so a correct
  // path has to turn.
  const glm::vec3 from{5.0f, 0.0f, 1.0f}, to{15.0f, 0.0f, 1.0f};

  const NavPath through = open->findPath(from, to);
  ASSERT_TRUE(through.complete);
  ASSERT_GE(through.corners.size(), 3u) << "the path must bend through the door";
  const auto crossing = crossingOfWall(through);
  ASSERT_TRUE(crossing);
  EXPECT_GT(*crossing, 4.0f);
  EXPECT_LT(*crossing, 6.0f);
  // A path that ignored the wall would be exactly the straight 10 units.
  EXPECT_GT(through.length(), glm::distance(from, to));
  EXPECT_LT(glm::distance(through.corners.back(), to), 0.15f) << "ends on the goal, up to a voxel of height";
  EXPECT_TRUE(open->reachable(from, to));

  const NavPath blocked = closed->findPath(from, to);
  EXPECT_FALSE(blocked.complete);
  ASSERT_FALSE(blocked.corners.empty());
  EXPECT_LT(blocked.corners.back().x, 10.0f) << "a partial path stays in the first room";
  EXPECT_FALSE(closed->reachable(from, to));
  // The closed mesh still connects points within one room, so the refusal above comes from the
  // wall and not from a mesh that connects nothing.
  EXPECT_TRUE(closed->reachable(from, {5.0f, 0.0f, 9.0f}));
}

INSTANTIATE_TEST_SUITE_P(SingleAndTiled, TwoRoomsTest, ::testing::Values(0, 32),
                         [](const auto& c) { return c.param == 0 ? "SingleTile" : "Tiles32"; });

TEST(NavMeshTest, BoxTopIsReachableOnlyWhenTheStepIsClimbable) {
  struct Case {
    float height;
    bool reachable;
  };
  for (const Case& c : {Case{0.3f, true}, Case{1.0f, false}, Case{2.5f, false}}) {
    const auto mesh = build(navtest::floorWithBox(c.height));
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->reachable({2.0f, 0.0f, 2.0f}, {10.0f, c.height, 10.0f}), c.reachable) << "box " << c.height;
    // Corner to corner past the box: however high it is, the floor around it must stay in one
    // piece.
    EXPECT_TRUE(mesh->reachable({2.0f, 0.0f, 2.0f}, {18.0f, 0.0f, 18.0f})) << "around box " << c.height;
  }
}

// A 2.5 m box that no step climbs, with a link from the floor to its top:
// paths take the link, in one tile or over many, and only while it is there.
TEST(NavMeshTest, ALinkLeadsUpWhereNoStepDoes) {
  for (int tileSize : {0, 32}) {
    SCOPED_TRACE(tileSize);
    NavMeshSettings settings;
    settings.tileSize = tileSize;
    NavGeometry g = navtest::floorWithBox(2.5f);
    // The same geometry is built before the link is added, which shows that the link alone makes
    // the difference below.
    const auto without = NavMeshBuilder::build(g, settings);
    ASSERT_TRUE(without) << without.error;
    EXPECT_FALSE(without.mesh->reachable({2.0f, 0.0f, 10.0f}, {10.0f, 2.5f, 10.0f}));
    // The link starts 1.5 short of the box's face at x = 8 and ends 1 inside its top, so both ends
    // keep clear of the edge by more than the agent radius.
    g.links.push_back({{6.5f, 0.0f, 10.0f}, {9.0f, 2.5f, 10.0f}});
    const auto with = NavMeshBuilder::build(g, settings);
    ASSERT_TRUE(with) << with.error;
    const NavPath up = with.mesh->findPath({2.0f, 0.0f, 10.0f}, {10.0f, 2.5f, 10.0f});
    EXPECT_TRUE(up.complete);
    EXPECT_TRUE(with.mesh->reachable({10.0f, 2.5f, 10.0f}, {2.0f, 0.0f, 2.0f})) << "and down again";
    bool climbed = false;
    // The top is 2.5 above the floor, so a rise of more than 2 between neighbouring corners can
    // only come from the link.
    for (std::size_t i = 1; i < up.corners.size(); ++i)
      climbed = climbed || std::fabs(up.corners[i].y - up.corners[i - 1].y) > 2.0f;
    EXPECT_TRUE(climbed) << "the path goes up the link in one step";
  }
  NavGeometry broken = navtest::floorWithBox(2.5f);
  broken.links.push_back({{6.5f, 0.0f, 10.0f}, {9.0f, 2.5f, 10.0f}, 0.0f});
  EXPECT_FALSE(NavMeshBuilder::build(broken)) << "a link needs a radius";
}

TEST(NavMeshTest, NearestPointSnapsToTheFloorAndStaysClearOfWalls) {
  const auto mesh = build(navtest::twoRooms(true));
  ASSERT_TRUE(mesh);
  const auto above = mesh->nearestPoint({3.0f, 1.0f, 3.0f});
  ASSERT_TRUE(above);
  EXPECT_NEAR(above->x, 3.0f, 1e-3f);
  EXPECT_NEAR(above->y, 0.0f, 0.15f);
  EXPECT_NEAR(above->z, 3.0f, 1e-3f);

  // This point is inside the wall, which spans x 9.8..10.2. With an agent radius of 0.35 the
  // answer must be at x 9.45 or less, or 10.55 or more.
  const auto inWall = mesh->nearestPoint({10.0f, 0.0f, 2.0f});
  ASSERT_TRUE(inWall);
  EXPECT_GE(std::fabs(inWall->x - 10.0f), 0.2f + 0.35f) << "the wall's half width plus the agent radius";

  EXPECT_FALSE(mesh->nearestPoint({100.0f, 0.0f, 100.0f}));
  EXPECT_FALSE(mesh->nearestPoint({5.0f, 5.0f, 5.0f}, {0.1f, 0.1f, 0.1f})) << "beyond the search box";
  EXPECT_FALSE(mesh->reachable({5.0f, 0.0f, 5.0f}, {100.0f, 0.0f, 5.0f}));
  // A start off the mesh gives no corners at all, unlike a blocked goal, which still gives a
  // partial path.
  EXPECT_TRUE(mesh->findPath({100.0f, 0.0f, 5.0f}, {5.0f, 0.0f, 5.0f}).corners.empty());
}

TEST(NavMeshTest, RandomPointsFollowTheSeedAndCoverBothRooms) {
  const auto mesh = build(navtest::twoRooms(true));
  ASSERT_TRUE(mesh);
  SeededSource a{7}, b{7};
  int left = 0, right = 0;
  for (int i = 0; i < 400; ++i) {
    // std::ref makes every draw advance a and b themselves. Working on copies could restart the
    // sequence and give the same point each time.
    const auto p = mesh->randomPoint(std::ref(a));
    const auto q = mesh->randomPoint(std::ref(b));
    ASSERT_TRUE(p && q);
    ASSERT_EQ(*p, *q);
    const auto snapped = mesh->nearestPoint(*p, {0.05f, 0.3f, 0.05f});
    ASSERT_TRUE(snapped) << "random point off the mesh";
    EXPECT_LT(glm::distance(*snapped, *p), 0.05f);
    (p->x < 10.0f ? left : right)++;
  }
  // The rooms are the same size, so each gets about half.
  EXPECT_GT(left, 140);
  EXPECT_GT(right, 140);
}

TEST(NavMeshTest, RandomSourceOutsideTheUnitIntervalStillGivesAPointOnTheMesh) {
  const auto mesh = build(navtest::twoRooms(true));
  ASSERT_TRUE(mesh);
  // 1.0 matters because a source in the half-open unit interval never gives it. NaN matters
  // because each ordered comparison with it is false, so a plain range check can let it through.
  for (float value : {1.0f, 2.5f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
    const auto p = mesh->randomPoint([value] { return value; });
    ASSERT_TRUE(p);
    EXPECT_TRUE(mesh->nearestPoint(*p, {0.05f, 0.3f, 0.05f})) << value;
  }
}

TEST(NavMeshBuilderTest, RefusesBrokenGeometry) {
  NavGeometry empty;
  NavGeometry pastEnd = navtest::openFloor(10.0f);
  pastEnd.indices.back() = 99;
  NavGeometry ragged = navtest::openFloor(10.0f);
  // One index fewer leaves a count that doesn't divide into triangles.
  ragged.indices.pop_back();
  NavGeometry notFinite = navtest::openFloor(10.0f);
  notFinite.vertices[0].y = std::numeric_limits<float>::infinity();
  NavGeometry wallsOnly;
  // This triangle is well formed but stands upright, so it offers nothing to walk on. The build
  // must fail here too, rather than return an empty mesh.
  wallsOnly.addTriangleFacing({0, 0, 0}, {5, 0, 0}, {0, 3, 0}, {0, 0, 1});

  for (const NavGeometry* g : {&empty, &pastEnd, &ragged, &notFinite, &wallsOnly}) {
    const NavMeshBuildResult result = NavMeshBuilder::build(*g);
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.error.empty());
  }
  NavMeshSettings zeroCells;
  zeroCells.cellSize = 0.0f;
  EXPECT_FALSE(NavMeshBuilder::build(navtest::openFloor(10.0f), zeroCells));
}

TEST(NavMeshBuilderTest, ReportsWhatItBuilt) {
  NavMeshSettings tiled;
  tiled.tileSize = 32;
  const auto single = build(navtest::twoRooms(true));
  const auto tiles = build(navtest::twoRooms(true), tiled);
  ASSERT_TRUE(single && tiles);
  EXPECT_EQ(single->stats().tiles, 1);
  EXPECT_GT(tiles->stats().tiles, 1);
  EXPECT_GT(single->stats().polygons, 0);
  EXPECT_GT(single->stats().buildMilliseconds, 0.0);
}

// Tiles built side by side on several threads make the very mesh one
// thread makes: the same polygons, the same paths, the same random points.
TEST(NavMeshBuilderTest, ATiledBuildOnManyThreadsMakesTheMeshOneThreadMakes) {
  NavMeshSettings oneThread;
  oneThread.tileSize = 16;
  oneThread.buildThreads = 1;
  NavMeshSettings manyThreads = oneThread;
  manyThreads.buildThreads = 4;
  const auto alone = build(navtest::twoRooms(true), oneThread);
  const auto together = build(navtest::twoRooms(true), manyThreads);
  ASSERT_TRUE(alone && together);
  // With more than four tiles, four threads have more than one tile each to share out, so the
  // order in which they finish can vary.
  ASSERT_GT(alone->stats().tiles, 4);
  EXPECT_EQ(alone->stats().tiles, together->stats().tiles);
  EXPECT_EQ(alone->stats().polygons, together->stats().polygons);
  EXPECT_EQ(alone->stats().vertices, together->stats().vertices);
  const NavPath a = alone->findPath({2, 0, 2}, {18, 0, 8});
  const NavPath b = together->findPath({2, 0, 2}, {18, 0, 8});
  ASSERT_TRUE(a.complete);
  // Corners are compared exactly, with no tolerance, since the thread count must not change even
  // the last bit.
  EXPECT_EQ(a.corners, b.corners);
  SeededSource first{5}, second{5};
  for (int i = 0; i < 20; ++i) EXPECT_EQ(alone->randomPoint(std::ref(first)), together->randomPoint(std::ref(second)));
}

}  // namespace
}  // namespace rw

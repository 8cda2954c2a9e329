// A level's navmesh from its scene: what its renderers draw is what stands
// in the way, a generated mesh by the box of its bounds.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/navigation/LevelNavigation.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

namespace rw {
namespace {

// A 20 x 20 floor with a wall of generated mesh across it at z = 0, built
// standing on its object's origin (the mesh's bounds are off its centre).
TEST(LevelNavigationTest, AGeneratedMeshStandsInTheWayAsTheBoxOfItsBounds) {
  World world;
  SceneObject& level = world.createObject("Level");
  SceneObject& floor = world.createObject("Floor", &level.transform());
  floor.transform().setPosition({0, -0.5f, 0});
  floor.addComponent<MeshRenderer>().size = {20, 1, 20};
  SceneObject& wall = world.createObject("Wall", &level.transform());
  wall.transform().setPosition({0, 0, 0});
  MeshBuilder b("Wall");
  b.box({0, 1.5f, 0}, {22, 3, 0.5f});
  wall.addComponent<MeshRenderer>().asset = b.build();

  LevelNavigation& nav = LevelNavigation::of(world);
  ASSERT_TRUE(nav.build(level));
  EXPECT_FALSE(nav.navigation()->reachable({0, 0, -5}, {0, 0, 5}));
  EXPECT_TRUE(nav.navigation()->reachable({-5, 0, -5}, {5, 0, -5}));

  // Turned to run along z, it leaves the way across open.
  wall.transform().setEulerAngles({0, 90, 0});
  ASSERT_TRUE(nav.build(level));
  EXPECT_TRUE(nav.navigation()->reachable({-3, 0, -5}, {-3, 0, 5}));
  EXPECT_FALSE(nav.navigation()->reachable({-5, 0, -5}, {5, 0, -5}));
}

}  // namespace
}  // namespace rw

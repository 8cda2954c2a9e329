// Zombies on a real navmesh: the chase goes round walls, the kinematic body
// follows the crowd agent, the agent's stop flag holds it, and a rebuilt
// navmesh takes the zombies over.
#include "HuntScene.h"

namespace rw::test {
namespace {

// A 40 x 40 floor with a wall across the middle, open at both ends.
NavGeometry walledFloor() {
  NavGeometry g;
  g.addFloor(-20, -20, 20, 20, 0);
  g.addBox({-12, 0, -0.25f}, {12, 3, 0.25f});
  return g;
}

struct NavScene : HuntScene {
  NavScene() {
    useNavmesh(walledFloor());
    wall({0, 1.5f, 0}, {24, 3, 0.5f});
    playerObject->transform().setPosition({0, 0, -10});
    frames(1);
  }
};

TEST(NavmeshChaseTest, GoesRoundTheWallToThePlayerAndItsBodyFollowsTheCrowd) {
  NavScene scene;
  TestZombie z = scene.zombie({0, 0, 10}, 180, true);
  Rigidbody* body = z.object->getComponent<Rigidbody>();
  bool crossed = false;
  float widest = 0;
  const bool reached = scene.runUntil(20, [&] {
    const Vec3 p = z.position();
    widest = std::max(widest, std::fabs(p.x));
    if (std::fabs(p.z) < 0.5f && std::fabs(p.x) < 12) crossed = true;  // through the wall
    return *z.fired > 0;
  });
  EXPECT_TRUE(reached);
  EXPECT_FALSE(crossed);
  EXPECT_GT(widest, 12.0f);  // it went round an end
  EXPECT_TRUE(z.agent->onNavigation());
  EXPECT_LE(groundDistance(z.position(), {0, 0, -10}), z.hunt->attackRange);
  EXPECT_LT(glm::distance(body->position(), z.position()), 1e-3f);
  EXPECT_TRUE(body->isKinematic());
}

TEST(NavmeshChaseTest, TheStopFlagHoldsTheAgentAndResumeWalksOn) {
  NavScene scene;
  SceneObject& o = scene.world.createObject("Walker");
  o.transform().setPosition({-15, 0, 10});
  NavAgent& agent = o.addComponent<NavAgent>();
  agent.setDestination({15, 0, 10});
  scene.run(1);
  const float moved = o.transform().position().x + 15;
  EXPECT_GT(moved, 1.0f);
  agent.stop();
  scene.frames(1);
  const Vec3 held = o.transform().position();
  scene.run(2);
  EXPECT_EQ(o.transform().position(), held);
  EXPECT_EQ(agent.velocity(), Vec3(0.0f));
  agent.resume();
  EXPECT_TRUE(scene.runUntil(15, [&] { return groundDistance(o.transform().position(), {15, 0, 10}) < 0.3f; }));
}

TEST(NavmeshChaseTest, AZombieMovedByTheGameIsPutThereOnTheNavmeshToo) {
  NavScene scene;
  TestZombie z = scene.zombie({-15, 0, 15}, 180);
  z.hunt->wanders = false;
  scene.run(0.5);
  z.object->transform().setPosition({15, 0, 15});
  scene.run(0.5);
  EXPECT_LT(groundDistance(z.position(), {15, 0, 15}), 0.1f);
}

TEST(NavmeshChaseTest, ARebuiltNavmeshTakesTheHordeOver) {
  NavScene scene;
  TestZombie z = scene.zombie({0, 0, 10}, 180, true);
  scene.run(1);
  scene.useNavmesh(walledFloor());
  EXPECT_TRUE(scene.runUntil(25, [&] { return *z.fired > 0; }));
  EXPECT_EQ(LevelNavigation::of(scene.world).navigation()->agentCount(), 1);
}

TEST(NavmeshChaseTest, AZombieOffTheNavmeshStandsAndTriesAgainLater) {
  NavScene scene;
  LogCapture log;
  TestZombie z = scene.zombie({0, 0, 60}, 180, true);  // beyond the floor
  scene.run(2);
  EXPECT_FALSE(z.agent->onNavigation());
  EXPECT_EQ(z.position(), Vec3(0, 0, 60));
  const int tries = Log::count("navigation: agent placed off the navmesh");
  EXPECT_GE(tries, 2);
  EXPECT_LE(tries, 3);
}

}  // namespace
}  // namespace rw::test

namespace rw::test {
namespace {

TEST(NavmeshChaseTest, AHordeClosesRoundThePlayerInsteadOfPilingOnOnePoint) {
  HuntScene scene;
  NavGeometry open;
  open.addFloor(-20, -20, 20, 20, 0);
  // Without the crowd's avoidance nothing else keeps them apart.
  NavCrowdSettings crowd;
  crowd.avoidance = false;
  LevelNavigation::of(scene.world).use(std::make_unique<DetourNavigation>(NavMeshBuilder::build(open).mesh, crowd));
  std::vector<TestZombie> horde;
  for (int i = 0; i < 12; ++i) horde.push_back(scene.zombie({-11.0f + 2.0f * i, 0, 15}, 180, true));
  scene.run(12);
  int attacking = 0;
  float closest = 1e9f;
  for (std::size_t i = 0; i < horde.size(); ++i) {
    attacking += *horde[i].fired > 0 ? 1 : 0;
    for (std::size_t j = i + 1; j < horde.size(); ++j)
      closest = std::min(closest, groundDistance(horde[i].position(), horde[j].position()));
  }
  EXPECT_GE(attacking, 6);
  EXPECT_GT(closest, 0.4f);  // two crowd agents never share a place
  // Those that cannot get in wait their turn, stopped, close by.
  for (const TestZombie& z : horde)
    if (*z.fired == 0) {
      EXPECT_LT(groundDistance(z.position(), {0, 0, 0}), z.hunt->crowdWaitDistance + 1.0f);
    }
}

}  // namespace
}  // namespace rw::test

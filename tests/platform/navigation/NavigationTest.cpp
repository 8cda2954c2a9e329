/*
 * Runs one set of tests against two implementations of Navigation, one on a built navmesh and one
 * a stub that needs no mesh, both over a 20 x 20 open floor. Each Floor holds a factory, and SetUp
 * calls it so that every test starts with a fresh Navigation. Tests add agents, set targets and
 * advance time in fixed steps through run, then compare position and velocity with what speed and
 * distance allow. A last test pins down the stub's exact motion.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <glm/geometric.hpp>

#include "NavTestLevels.h"
#include "platform/navigation/DetourNavigation.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "platform/navigation/StubNavigation.h"

namespace rw {
namespace {

constexpr float kStep = 0.02f;

// The same 20 x 20 open floor, with and without a navmesh.
using Factory = std::function<std::unique_ptr<Navigation>()>;
struct Floor {
  const char* name;
  Factory make;
};
// A failing case is named by its name, not dumped as bytes.
void PrintTo(const Floor& c, std::ostream* os) { *os << c.name; }

std::unique_ptr<Navigation> detourFloor() {
  NavMeshBuildResult built = NavMeshBuilder::build(navtest::openFloor(20.0f));
  EXPECT_TRUE(built) << built.error;
  return std::make_unique<DetourNavigation>(built.mesh);
}

std::unique_ptr<Navigation> stubFloor() { return std::make_unique<StubNavigation>(glm::vec3(0.0f), glm::vec3(20.0f, 0.0f, 20.0f)); }

class NavigationContractTest : public ::testing::TestWithParam<Floor> {
 protected:
  void SetUp() override { nav = GetParam().make(); }
  void run(float seconds) {
    // The count is cut to whole steps, so 1 second gives 50 updates of 0.02.
    for (int i = 0, n = static_cast<int>(seconds / kStep); i < n; ++i) nav->update(kStep);
  }
  NavAgentId agentAt(glm::vec3 p) {
    NavAgentParams params;
    params.position = p;
    params.speed = 3.0f;
    return nav->addAgent(params);
  }
  std::unique_ptr<Navigation> nav;
};

TEST_P(NavigationContractTest, AgentReachesItsTargetAndStops) {
  const NavAgentId id = agentAt({2.0f, 0.0f, 2.0f});
  ASSERT_TRUE(id.valid());
  const glm::vec3 goal{16.0f, 0.0f, 12.0f};
  // The goal is about 17.2 units away, which takes 5.7 seconds at speed 3. The agent is therefore
  // still walking after the first second and has time to spare within the ten.
  nav->setTarget(id, goal);
  run(1.0f);
  EXPECT_GT(glm::length(nav->velocity(id)), 2.5f);
  run(9.0f);
  EXPECT_LT(glm::distance(nav->position(id), goal), 0.2f);
  EXPECT_LT(glm::length(nav->velocity(id)), 0.05f);
}

TEST_P(NavigationContractTest, StoppedAgentHoldsThenWalksOn) {
  const NavAgentId id = agentAt({2.0f, 0.0f, 2.0f});
  const glm::vec3 goal{18.0f, 0.0f, 2.0f};
  nav->setTarget(id, goal);
  run(1.0f);
  nav->setStopped(id, true);
  // Read after setStopped and before any further update, so the exact comparison below allows no
  // drift or braking distance.
  const glm::vec3 held = nav->position(id);
  run(2.0f);
  EXPECT_TRUE(nav->stopped(id));
  EXPECT_EQ(nav->position(id), held);
  EXPECT_EQ(nav->velocity(id), glm::vec3(0.0f));
  nav->setStopped(id, false);
  // The whole way is 16 units, or 5.3 seconds at speed 3. The target isn't set again, so arriving
  // shows that it survived the stop.
  run(8.0f);
  EXPECT_LT(glm::distance(nav->position(id), goal), 0.2f);
}

TEST_P(NavigationContractTest, RemovedAgentsHandleStaysDead) {
  const NavAgentId gone = agentAt({2.0f, 0.0f, 2.0f});
  nav->removeAgent(gone);
  // The new agent may take over the place the removed one left, and the old handle must not come
  // to mean the new agent.
  const NavAgentId next = agentAt({5.0f, 0.0f, 5.0f});
  EXPECT_FALSE(nav->contains(gone));
  EXPECT_TRUE(nav->contains(next));
  EXPECT_FALSE(nav->setTarget(gone, {10.0f, 0.0f, 10.0f}));
  // Removing a dead handle again must do nothing. If it hit the new agent, the count below would
  // be 0.
  nav->removeAgent(gone);
  EXPECT_EQ(nav->agentCount(), 1);
}

TEST_P(NavigationContractTest, QueriesAnswerOnTheFloor) {
  EXPECT_TRUE(nav->reachable({2.0f, 0.0f, 2.0f}, {18.0f, 0.0f, 18.0f}));
  EXPECT_FALSE(nav->reachable({2.0f, 0.0f, 2.0f}, {60.0f, 0.0f, 2.0f}));
  EXPECT_FALSE(nav->nearestPoint({60.0f, 0.0f, 2.0f}, {1.0f, 1.0f, 1.0f}));
  const NavPath path = nav->findPath({2.0f, 0.0f, 2.0f}, {18.0f, 0.0f, 18.0f});
  EXPECT_TRUE(path.complete);
  // Nothing stands on the floor, so the path should be the diagonal of about 22.6, with a little
  // slack for snapping to the mesh.
  EXPECT_NEAR(path.length(), glm::distance(glm::vec3(2.0f, 0.0f, 2.0f), glm::vec3(18.0f, 0.0f, 18.0f)), 0.3f);

  std::uint32_t state = 99;
  // The state is captured by reference, so the sequence carries on from one randomPoint call to
  // the next.
  auto source = [&state] {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / 16777216.0f;
  };
  for (int i = 0; i < 50; ++i) {
    const auto p = nav->randomPoint(source);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->x >= 0.0f && p->x <= 20.0f && p->z >= 0.0f && p->z <= 20.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Both, NavigationContractTest,
                         ::testing::Values(Floor{"Detour", detourFloor}, Floor{"Stub", stubFloor}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(StubNavigationTest, WalksAStraightLineAtItsSpeedAndArrivesExactly) {
  StubNavigation nav;
  NavAgentParams params;
  params.position = {0.0f, 0.0f, 0.0f};
  params.speed = 2.0f;
  const NavAgentId id = nav.addAgent(params);
  nav.setTarget(id, {3.0f, 0.0f, 4.0f});  // 5 units away
  // 50 steps of 0.02 at speed 2 cover 2 of the 5 units, which is 0.4 of (3, 4) and so (1.2, 1.6).
  for (int i = 0; i < 50; ++i) nav.update(kStep);
  EXPECT_NEAR(glm::distance(nav.position(id), glm::vec3(1.2f, 0.0f, 1.6f)), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::length(nav.velocity(id)), 2.0f, 1e-4f);
  // These steps could cover 4 units but only 3 remain. The exact comparisons show that the agent
  // lands on the target without overshooting and then stands still.
  for (int i = 0; i < 100; ++i) nav.update(kStep);
  EXPECT_EQ(nav.position(id), glm::vec3(3.0f, 0.0f, 4.0f));
  EXPECT_EQ(nav.velocity(id), glm::vec3(0.0f));
}

}  // namespace
}  // namespace rw

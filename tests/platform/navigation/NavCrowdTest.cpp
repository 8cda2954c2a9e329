/*
 * Runs a crowd of agents over small generated navmeshes and checks where they end up, how they
 * treat each other and how much path planning they ask for. Setting a target only queues a
 * request; updates then plan a limited number of requests and move the agents, so the tests look
 * at the queue between setTarget and update and at positions after it. Time advances in fixed
 * steps, which keeps runs repeatable. Agents are reached through handles that must stop working
 * once their agent is removed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "NavTestLevels.h"
#include "platform/core/Log.h"
#include "platform/navigation/NavCrowd.h"
#include "platform/navigation/NavMeshBuilder.h"

namespace rw {
namespace {

constexpr float kStep = 0.02f;  // the fixed physics step the game runs the crowd on

// Uses EXPECT because gtest's ASSERT macros cannot return from a function that has a result. A
// failed build is reported here, and the caller still receives whatever mesh the result holds.
std::shared_ptr<NavMesh> meshOf(const NavGeometry& geometry) {
  NavMeshBuildResult result = NavMeshBuilder::build(geometry);
  EXPECT_TRUE(result) << result.error;
  return result.mesh;
}

NavAgentParams agentAt(glm::vec3 position, float speed = 3.5f) {
  NavAgentParams params;
  params.position = position;
  params.speed = speed;
  return params;
}

// Cuts the time down to whole steps: 0.5 s gives 25 updates, while 0.05 s would give 2.
void run(NavCrowd& crowd, float seconds) {
  for (int i = 0, n = static_cast<int>(seconds / kStep); i < n; ++i) crowd.update(kStep);
}

// Distance over the ground, leaving out y, so a small height difference between the navmesh and
// the goal does not count.
float flat(const glm::vec3& a, const glm::vec3& b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

TEST(NavCrowdTest, AgentWalksThroughTheDoorAndStopsOnItsTarget) {
  NavCrowd crowd(meshOf(navtest::twoRooms(true)));
  const NavAgentId id = crowd.addAgent(agentAt({5.0f, 0.0f, 1.0f}));
  ASSERT_TRUE(id.valid());
  const glm::vec3 goal{15.0f, 0.0f, 1.0f};
  ASSERT_TRUE(crowd.setTarget(id, goal));
  // Nothing is planned until the first update, so the state is still Queued here.
  EXPECT_EQ(crowd.moveState(id), NavMoveState::Queued);

  bool passedDoor = false;
  for (int i = 0; i < 400; ++i) {
    crowd.update(kStep);
    const glm::vec3 p = crowd.position(id);
    // Start and goal share z = 1 while the opening lies between z = 4 and 6, so a straight walk
    // would cross at the wrong place. At 3.5 m/s a step covers at most 0.07 m, too little to jump
    // over this 0.2 m band. The last sample inside it decides.
    if (std::abs(p.x - 10.0f) < 0.1f) passedDoor = p.z > 4.0f && p.z < 6.0f;
  }
  EXPECT_TRUE(passedDoor);
  EXPECT_LT(flat(crowd.position(id), goal), 0.2f);
  EXPECT_LT(glm::length(crowd.velocity(id)), 0.05f);
  // Arriving does not end the move: the agent rests on its target and still counts as Moving.
  EXPECT_EQ(crowd.moveState(id), NavMoveState::Moving);
}

TEST(NavCrowdTest, AnAgentTakesALinkUpToWhereItsTargetStands) {
  NavGeometry g = navtest::floorWithBox(2.5f);
  // Joins the floor to the top of the box, 2.5 up, which is where the goal lies.
  g.links.push_back({{6.5f, 0.0f, 10.0f}, {9.0f, 2.5f, 10.0f}});
  NavCrowd crowd(meshOf(g));
  const NavAgentId id = crowd.addAgent(agentAt({2.0f, 0.0f, 10.0f}));
  ASSERT_TRUE(id.valid());
  const glm::vec3 goal{10.5f, 2.5f, 10.5f};
  ASSERT_TRUE(crowd.setTarget(id, goal));
  run(crowd, 8);
  // Height is checked on its own because flat ignores it.
  EXPECT_NEAR(crowd.position(id).y, 2.5f, 0.2f);
  EXPECT_LT(flat(crowd.position(id), goal), 0.3f);
}

TEST(NavCrowdTest, SeveralAgentsReachTheirOwnTargets) {
  NavCrowd crowd(meshOf(navtest::openFloor(20.0f)));
  std::vector<std::pair<NavAgentId, glm::vec3>> agents;
  for (int i = 0; i < 5; ++i) {
    const float z = 2.0f + 3.5f * static_cast<float>(i);
    const NavAgentId id = crowd.addAgent(agentAt({2.0f, 0.0f, z}, 2.5f + 0.5f * static_cast<float>(i)));
    // Mirrors the rows so that the paths cross: z = 2 heads for 16 and z = 16 for 2. The slowest
    // agent, at 2.5 m/s, has about 21 m to go, some 8.5 s of the 15 allowed.
    const glm::vec3 goal{18.0f, 0.0f, 18.0f - z};
    crowd.setTarget(id, goal);
    agents.emplace_back(id, goal);
  }
  run(crowd, 15.0f);
  for (const auto& [id, goal] : agents) EXPECT_LT(flat(crowd.position(id), goal), 0.3f) << id.index;
}

TEST(NavCrowdTest, StoppedAgentHoldsItsPositionEvenWhenWalkedInto) {
  NavCrowdSettings noAvoidance;  // so the walker shoves instead of stepping aside
  noAvoidance.avoidance = false;
  NavCrowd crowd(meshOf(navtest::openFloor(20.0f)), noAvoidance);
  const NavAgentId stopper = crowd.addAgent(agentAt({2.0f, 0.0f, 10.0f}));
  crowd.setTarget(stopper, {18.0f, 0.0f, 10.0f});
  run(crowd, 1.0f);
  crowd.setStopped(stopper, true);
  const glm::vec3 held = crowd.position(stopper);
  EXPECT_TRUE(crowd.stopped(stopper));
  EXPECT_EQ(crowd.moveState(stopper), NavMoveState::None);

  // Another agent marches straight through where the stopped one stands.
  const NavAgentId walker = crowd.addAgent(agentAt({held.x - 4.0f, 0.0f, 10.0f}));
  crowd.setTarget(walker, {held.x + 4.0f, 0.0f, 10.0f});
  crowd.setTarget(stopper, {18.0f, 0.0f, 2.0f});  // kept for later, not planned now
  for (int i = 0; i < 200; ++i) {
    crowd.update(kStep);
    // Compared exactly, not within a tolerance: even a tiny push from the walker would be a
    // failure.
    ASSERT_EQ(crowd.position(stopper), held) << "step " << i;
    ASSERT_EQ(crowd.velocity(stopper), glm::vec3(0.0f));
  }
  EXPECT_EQ(crowd.queuedRequests(), 0) << "a stopped agent plans nothing";

  // No new setTarget follows, so the agent can only arrive by using the target it was given while
  // stopped.
  crowd.setStopped(stopper, false);
  run(crowd, 8.0f);
  EXPECT_LT(flat(crowd.position(stopper), {18.0f, 0.0f, 2.0f}), 0.3f);
}

// Two agents walking head-on along the same line.
struct HeadOn {
  float closest = 1e9f;
  bool bothArrived = false;
};

// Each agent's goal is the other's start, 14 m away. That takes about 4 s at 3.5 m/s, and the 500
// steps give 10 s, leaving time to step aside. The closest approach is the smallest distance seen
// after any step.
HeadOn walkHeadOn(bool avoidance) {
  NavCrowdSettings settings;
  settings.avoidance = avoidance;
  NavCrowd crowd(meshOf(navtest::openFloor(20.0f)), settings);
  const glm::vec3 west{3.0f, 0.0f, 10.0f}, east{17.0f, 0.0f, 10.0f};
  const NavAgentId a = crowd.addAgent(agentAt(west));
  const NavAgentId b = crowd.addAgent(agentAt(east));
  crowd.setTarget(a, east);
  crowd.setTarget(b, west);
  HeadOn result;
  for (int i = 0; i < 500; ++i) {
    crowd.update(kStep);
    result.closest = std::min(result.closest, flat(crowd.position(a), crowd.position(b)));
  }
  result.bothArrived = flat(crowd.position(a), east) < 0.3f && flat(crowd.position(b), west) < 0.3f;
  return result;
}

TEST(NavCrowdTest, AvoidanceKeepsTwoAgentsApart) {
  const float radii = 0.4f + 0.4f;
  const HeadOn with = walkHeadOn(true);
  EXPECT_TRUE(with.bothArrived);
  // Allows 5 % of overlap: centres may come as near as 0.76 with radii that add up to 0.8.
  EXPECT_GE(with.closest, radii * 0.95f);
  const HeadOn without = walkHeadOn(false);
  EXPECT_LT(without.closest, with.closest) << "without avoidance they meet body to body";
}

// Exercises much of the crowd at once: 24 bodies pressing through one door, a target that moves at
// every step, and one agent halted for 150 steps while its target keeps changing. Any dependence
// on something other than the inputs has many chances to show in the final positions.
std::vector<glm::vec3> scriptedRun() {
  NavCrowd crowd(meshOf(navtest::twoRooms(true)));
  std::vector<NavAgentId> ids;
  for (int i = 0; i < 24; ++i) {
    // Rows of eight: agent 9 has column 1 and row 1, so it starts at x = 1.7, z = 4.5.
    ids.push_back(crowd.addAgent(agentAt({1.0f + 0.7f * static_cast<float>(i % 8), 0.0f,
                                          2.0f + 2.5f * static_cast<float>(i / 8)})));
  }
  glm::vec3 target{15.0f, 0.0f, 5.0f};
  for (int step = 0; step < 600; ++step) {
    // Sways between z = 2 and z = 8, so the target passes both sides of the door's line.
    target.z = 5.0f + 3.0f * std::sin(static_cast<float>(step) * 0.01f);
    for (NavAgentId id : ids) crowd.setTarget(id, target);
    if (step == 150) crowd.setStopped(ids[3], true);
    if (step == 300) crowd.setStopped(ids[3], false);
    crowd.update(kStep);
  }
  std::vector<glm::vec3> out;
  for (NavAgentId id : ids) out.push_back(crowd.position(id));
  return out;
}

TEST(NavCrowdTest, IdenticalRunsGiveIdenticalPositions) {
  const auto first = scriptedRun();
  const auto second = scriptedRun();
  ASSERT_EQ(first.size(), second.size());
  // Exact equality is the point here; a tolerance would hide small differences that grow over a
  // longer run.
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << "agent " << i;
}

TEST(NavCrowdTest, MoveRequestsAreCappedPerUpdate) {
  NavCrowdSettings settings;
  settings.maxMoveRequestsPerUpdate = 8;
  NavCrowd crowd(meshOf(navtest::openFloor(40.0f)), settings);
  std::vector<NavAgentId> ids;
  for (int i = 0; i < 40; ++i) {
    ids.push_back(crowd.addAgent(agentAt({2.0f + static_cast<float>(i % 10), 0.0f, 2.0f + static_cast<float>(i / 10)})));
  }
  const glm::vec3 target{35.0f, 0.0f, 35.0f};
  for (NavAgentId id : ids) crowd.setTarget(id, target);
  EXPECT_EQ(crowd.queuedRequests(), 40);
  crowd.update(kStep);
  // One update takes 8 of the 40 requests, and the rest wait their turn.
  EXPECT_EQ(crowd.queuedRequests(), 32);
  // Covers both kinds of agent: those still waiting are not queued twice, and the 8 already
  // planned do not queue again for the same target.
  for (NavAgentId id : ids) crowd.setTarget(id, target);  // asking again adds nothing
  EXPECT_EQ(crowd.queuedRequests(), 32);
  // Four more updates of 8 empty the remaining 32.
  run(crowd, 4 * kStep);
  EXPECT_EQ(crowd.queuedRequests(), 0);
  for (NavAgentId id : ids) EXPECT_NE(crowd.moveState(id), NavMoveState::Queued);
}

// A horde in the first room chases a target that wanders toward the wall,
// then steps just past it into the second room, the door out of sight.
TEST(NavCrowdTest, MovingTargetReplansOnlyWhenItGoesBehindAWall) {
  NavCrowd crowd(meshOf(navtest::twoRooms(true)));
  std::vector<NavAgentId> ids;
  for (int i = 0; i < 12; ++i) {
    ids.push_back(crowd.addAgent(agentAt({1.0f + static_cast<float>(i % 4), 0.0f, 1.0f + 1.2f * static_cast<float>(i / 4)})));
  }
  glm::vec3 target{7.0f, 0.0f, 8.0f};
  for (NavAgentId id : ids) crowd.setTarget(id, target);
  run(crowd, 0.5f);
  // The first plans must be done before the loop, or their requests would be mistaken for replans.
  ASSERT_EQ(crowd.queuedRequests(), 0);

  for (int step = 0; step < 150; ++step) {
    // Ends near x = 9.2, z = 8.9, still on the first room's side of the wall at x = 10.
    target = {7.0f + 0.015f * static_cast<float>(step), 0.0f, 8.0f + 0.006f * static_cast<float>(step)};
    for (NavAgentId id : ids) crowd.setTarget(id, target);
    // Checked before the update, which could otherwise plan a new request and hide it.
    ASSERT_EQ(crowd.queuedRequests(), 0) << "the paths follow the wandering target, step " << step;
    crowd.update(kStep);
  }

  target = {12.5f, 0.0f, 8.5f};
  for (NavAgentId id : ids) crowd.setTarget(id, target);
  EXPECT_EQ(crowd.queuedRequests(), static_cast<int>(ids.size())) << "the slide is blocked by the wall";
  run(crowd, 12.0f);
  // Twelve bodies mill round one point; the outer ones jostle a few metres off.
  for (NavAgentId id : ids) {
    // Past the wall, so every agent has found its way through the door.
    EXPECT_GT(crowd.position(id).x, 10.5f) << id.index;
    EXPECT_LT(flat(crowd.position(id), target), 4.0f) << id.index;
  }
}

TEST(NavCrowdTest, NearAgentFollowsASmallDriftWithoutAReplan) {
  NavCrowd crowd(meshOf(navtest::openFloor(20.0f)));
  const NavAgentId id = crowd.addAgent(agentAt({8.0f, 0.0f, 10.0f}));
  glm::vec3 target{10.0f, 0.0f, 10.0f};
  crowd.setTarget(id, target);
  run(crowd, 0.5f);
  // The target creeps away 1 cm per step; the agent keeps up without queuing.
  for (int i = 0; i < 150; ++i) {
    // One centimetre per 0.02 s step is 0.5 m/s, far below the agent's 3.5. Over the loop the
    // target moves 1.5 m in all, to z = 11.5.
    target.z += 0.01f;
    crowd.setTarget(id, target);
    ASSERT_EQ(crowd.queuedRequests(), 0) << "step " << i;
    crowd.update(kStep);
  }
  run(crowd, 1.0f);
  EXPECT_LT(flat(crowd.position(id), target), 0.2f);
}

TEST(NavCrowdTest, HandlesOfRemovedAgentsStayDead) {
  NavCrowd crowd(meshOf(navtest::openFloor(20.0f)));
  const NavAgentId first = crowd.addAgent(agentAt({5.0f, 0.0f, 5.0f}));
  crowd.setTarget(first, {15.0f, 0.0f, 15.0f});
  crowd.removeAgent(first);
  EXPECT_FALSE(crowd.contains(first));
  EXPECT_EQ(crowd.queuedRequests(), 0);
  EXPECT_EQ(crowd.agentCount(), 0);

  const NavAgentId second = crowd.addAgent(agentAt({2.0f, 0.0f, 2.0f}));
  // The rest of the test needs both handles to share an index. The old one must then be refused by
  // something other than its index, or its calls would stop, redirect or remove the new agent.
  ASSERT_EQ(second.index, first.index) << "the slot is reused";
  EXPECT_FALSE(crowd.setTarget(first, {10.0f, 0.0f, 10.0f}));
  crowd.setStopped(first, true);
  crowd.removeAgent(first);
  EXPECT_TRUE(crowd.contains(second));
  EXPECT_FALSE(crowd.stopped(second));
  run(crowd, 0.5f);
  EXPECT_LT(flat(crowd.position(second), {2.0f, 0.0f, 2.0f}), 0.01f) << "no stray target";
}

TEST(NavCrowdTest, RefusesAgentsOffTheMeshOrBeyondCapacity) {
  LogCapture log;
  // Keeps the expected refusals out of the test output; the echo is switched back on at the end
  // because the setting outlives this test.
  Log::setEcho(false);
  NavCrowdSettings settings;
  settings.capacity = 2;
  NavCrowd crowd(meshOf(navtest::openFloor(20.0f)), settings);
  // The refused agent takes up no room: the next two still fit a capacity of 2, and only the one
  // after them is turned away.
  EXPECT_FALSE(crowd.addAgent(agentAt({50.0f, 0.0f, 50.0f})).valid());
  EXPECT_TRUE(crowd.addAgent(agentAt({5.0f, 0.0f, 5.0f})).valid());
  EXPECT_TRUE(crowd.addAgent(agentAt({7.0f, 0.0f, 5.0f})).valid());
  EXPECT_FALSE(crowd.addAgent(agentAt({9.0f, 0.0f, 5.0f})).valid());
  EXPECT_EQ(crowd.agentCount(), 2);
  EXPECT_TRUE(log.contains("navigation: agent placed off the navmesh"));
  EXPECT_TRUE(log.contains("navigation: crowd is full"));
  Log::setEcho(true);
}

TEST(NavCrowdTest, TargetOffTheMeshFailsAndTheAgentStaysPut) {
  NavCrowd crowd(meshOf(navtest::openFloor(20.0f)));
  const NavAgentId id = crowd.addAgent(agentAt({5.0f, 0.0f, 5.0f}));
  const glm::vec3 start = crowd.position(id);
  // The target lies outside the 20 m floor. The failure shows in the move state once updates have
  // handled the request.
  crowd.setTarget(id, {60.0f, 0.0f, 5.0f});
  run(crowd, 1.0f);
  EXPECT_EQ(crowd.moveState(id), NavMoveState::Failed);
  EXPECT_LT(flat(crowd.position(id), start), 0.01f);
}

TEST(NavCrowdTest, WarpPlacesTheAgentAtRestAndItWalksOnFromThere) {
  NavCrowd crowd(meshOf(navtest::twoRooms(true)));
  const NavAgentId id = crowd.addAgent(agentAt({2.0f, 0.0f, 2.0f}));
  crowd.setTarget(id, {18.0f, 0.0f, 8.0f});
  run(crowd, 1.0f);
  ASSERT_TRUE(crowd.warp(id, {15.0f, 0.0f, 2.0f}));
  EXPECT_LT(flat(crowd.position(id), {15.0f, 0.0f, 2.0f}), 0.01f);
  EXPECT_EQ(crowd.velocity(id), glm::vec3(0.0f));
  // A refused warp must leave the agent where it stands, with its target kept. The walk to z = 8
  // that follows relies on the first setTarget, which also has to survive the successful warp.
  EXPECT_FALSE(crowd.warp(id, {60.0f, 0.0f, 2.0f}));
  run(crowd, 4.0f);
  EXPECT_LT(flat(crowd.position(id), {18.0f, 0.0f, 8.0f}), 0.3f);
}

}  // namespace
}  // namespace rw

#include "content/levels/LevelClimbs.h"

#include <cmath>
#include <string>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "content/SceneBlocks.h"
#include "content/levels/LevelTable.h"
#include "platform/core/World.h"
#include "platform/navigation/LevelNavigation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRendererAccess.h"
#include "player/EdgeClimbTriggerActivate.h"
#include "player/Ladders.h"

namespace rw::content {

namespace {

Material roofMaterial() {
  static const Material m = surface("RoofConcrete", {0.36f, 0.35f, 0.33f, 1}, 0.95f);
  return m;
}

Material dockMaterial() {
  static const Material m = surface("DockConcrete", {0.42f, 0.4f, 0.36f, 1}, 0.9f);
  return m;
}

Material ladderMaterial() {
  static const Material m = surface("LadderSteel", {0.32f, 0.2f, 0.12f, 1}, 0.6f, 0.7f);  // rusted steel
  return m;
}

void link(World& world, Transform* cover, const std::string& name, Vec3 from, Vec3 to) {
  SceneObject& start = world.createObject(name, cover);
  start.transform().setPosition(from);
  SceneObject& end = world.createObject(name + "End", &start.transform());
  end.transform().setPosition(to);
  start.addComponent<NavMeshLink>().end = end.transform();
}

// A trigger box; a turned one measures its size along its own axes.
SceneObject& trigger(World& world, Transform* parent, const std::string& name, Vec3 centre, Vec3 size) {
  SceneObject& o = world.createObject(name, parent);
  o.transform().setPosition(centre);
  auto& box = o.addComponent<BoxCollider>();
  box.setSize(size);
  box.setTrigger(true);
  return o;
}

// Ladders on `o` between two markers at `foot` and `top` (world places).
void ladderOn(World& world, SceneObject& o, Vec3 foot, Vec3 top) {
  auto& ladder = o.addComponent<Ladders>();
  SceneObject& bottom = world.createObject("LadderBottom", &o.transform());
  bottom.transform().setPosition(foot);
  SceneObject& upper = world.createObject("LadderTop", &o.transform());
  upper.transform().setPosition(top);
  ladder.ladderBottom = bottom.transform();
  ladder.ladderTop = upper.transform();
}

// Two rails from the foot on past the top, with rungs a hand apart: what the
// player sees of a ladder. It is only seen: the trigger does the climbing.
void ladderLooks(World& world, Transform* parent, Vec3 foot, Vec3 top, Vec3 across, float beyondTop) {
  const Vec3 along = glm::normalize(top - foot);
  const float length = glm::length(top - foot) + beyondTop;
  const Vec3 middle = foot + along * (length * 0.5f);
  // The rails lean with the ladder: from upright by the angle of `along`, about `across`.
  const float lean = glm::degrees(std::acos(std::clamp(along.y, -1.0f, 1.0f)));
  const Vec3 tilt = glm::normalize(Vec3(along.x, 0, along.z) + Vec3(1e-6f, 0, 0));
  const Quat rotation = glm::angleAxis(glm::radians(lean), glm::normalize(glm::cross(math::kUp, tilt)));
  for (float side : {-1.0f, 1.0f}) {
    SceneObject& rail = world.createObject("LadderRail", parent);
    rail.transform().setPosition(middle + across * (0.25f * side));
    rail.transform().setRotation(rotation);
    MeshRendererAccess::addBox(rail, {0.06f, length, 0.06f}, ladderMaterial());
  }
  for (float at = 0.3f; at < length - 0.1f; at += 0.3f) {
    SceneObject& rung = world.createObject("LadderRung", parent);
    rung.transform().setPosition(foot + along * at);
    rung.transform().setRotation(rotation);
    MeshRendererAccess::addBox(rung, glm::abs(across) * 0.46f + Vec3(0.04f), ladderMaterial());
  }
}

// Hand holds up a face, where an edge climb goes over it.
void handHolds(World& world, Transform* parent, Vec3 foot, Vec3 top, Vec3 across, Vec3 towards) {
  for (float at = 0.35f; at < top.y - foot.y - 0.2f; at += 0.35f) {
    SceneObject& hold = world.createObject("HandHold", parent);
    hold.transform().setPosition(foot + Vec3(0, at, 0) - towards * 0.42f);
    MeshRendererAccess::addBox(hold, glm::abs(across) * 0.5f + glm::abs(towards) * 0.06f + Vec3(0, 0.04f, 0),
                               ladderMaterial());
  }
}

// A roof in a near corner (side -1 west, +1 east) with a ladder leaning on
// its inner face: climbing it follows the ladder's line up and in over the
// roof's edge.
Vec3 buildRoof(World& world, Transform* level, Transform* cover, int index, float side) {
  const std::string name = "Roof" + std::to_string(index);
  const float innerFace = side * 19;
  const Vec3 toArena(-side, 0, 0);
  const float z = -23.5f;
  solidBlock(world, cover, name, {side * 23, kRoofHeight * 0.5f, z}, {8, kRoofHeight, 7}, roofMaterial());
  // The line leans in just far enough that the climber's body clears the
  // face until his feet are over the roof.
  const Vec3 face(innerFace, 0, z);
  buildLadder(world, level, {.foot = face + toArena * 1.6f, .top = face + toArena * 0.4f + Vec3(0, kRoofHeight, 0),
                             .towards = toArena})
      .setName(name + "Ladder");
  const Vec3 roofTop = face - toArena * 1.2f + Vec3(0, kRoofHeight, 0);
  link(world, cover, name + "Link", face + toArena * 2.8f, roofTop);
  return roofTop;
}

// A dock against the near wall with an edge climb: walking up to its front
// switches on the short climb over the lip.
Vec3 buildDock(World& world, Transform* level, Transform* cover, int index, float x) {
  const std::string name = "Dock" + std::to_string(index);
  const float front = -26;
  solidBlock(world, cover, name, {x, kDockHeight * 0.5f, -27.75f}, {6, kDockHeight, 3.5f}, dockMaterial());
  buildEdgeClimb(world, level, {.foot = {x, 0, front + 0.45f}, .top = {x, kDockHeight + 0.4f, front + 0.45f},
                                .towards = {0, 0, 1}, .width = 3, .aboveTop = 0.2f, .rails = false})
      .setName(name + "Climb");
  const Vec3 dockTop(x, kDockHeight, -27.6f);
  link(world, cover, name + "Link", {x, 0, front + 1.8f}, dockTop);
  return dockTop;
}

}  // namespace

SceneObject& buildLadder(World& world, Transform* parent, const LadderSpec& plan) {
  const Vec3 towards = glm::normalize(Vec3(plan.towards.x, 0, plan.towards.z));
  const Vec3 across(towards.z, 0, -towards.x);
  const Vec3 lean = plan.top - plan.foot;
  // The volume holds the whole line and a little above its top, so the
  // climber's feet come up past the top before he leaves it.
  const float reach = std::fabs(glm::dot(lean, towards)) + 0.8f;
  const float height = lean.y + plan.aboveTop;
  const Vec3 centre = (plan.foot + plan.top) * 0.5f;
  SceneObject& o = trigger(world, parent, "Ladder", {centre.x, plan.foot.y + height * 0.5f, centre.z},
                           {plan.width, height, reach});
  o.transform().setForward(towards);
  ladderOn(world, o, plan.foot, plan.top);
  if (plan.rails) {
    ladderLooks(world, &o.transform(), plan.foot, plan.top, across, 1.0f);
  } else {
    handHolds(world, &o.transform(), plan.foot, plan.top, across, towards);
  }
  return o;
}

SceneObject& buildEdgeClimb(World& world, Transform* parent, const LadderSpec& lip) {
  SceneObject& climb = buildLadder(world, parent, lip);
  auto* climbBox = climb.getComponent<BoxCollider>();
  climbBox->setEnabled(false);
  const Vec3 towards = glm::normalize(Vec3(lip.towards.x, 0, lip.towards.z));
  SceneObject& approach = trigger(world, &climb.transform(), "EdgeApproach",
                                  {lip.foot.x + towards.x * 1.25f, lip.foot.y + 1, lip.foot.z + towards.z * 1.25f},
                                  {lip.width + 1, 2, 1.6f});
  approach.transform().setForward(towards);
  approach.addComponent<EdgeClimbTriggerActivate>().triggerToActivate = *climbBox;
  return climb;
}

ClimbPlaces buildClimbs(World& world, Transform* level, Transform* cover, const LevelPieces& pieces) {
  ClimbPlaces places;
  for (int i = 0; i < pieces.ladders && i < 2; ++i)
    places.roofTops.push_back(buildRoof(world, level, cover, i + 1, i == 0 ? -1.0f : 1.0f));
  for (int i = 0; i < pieces.edgeClimbs && i < 2; ++i)
    places.dockTops.push_back(buildDock(world, level, cover, i + 1, i == 0 ? -8.0f : 8.0f));
  return places;
}

}  // namespace rw::content

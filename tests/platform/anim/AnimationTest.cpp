// Skeletal animation as model code: clips sample and loop, keyed poses ease
// through their keys, and the controller picks what plays from the
// animator's parameters (standing, gaits by speed at the rate that keeps a
// planted foot still, a timed action, a flinch on the limb hit, a final
// clip). The animation system writes the pose to the renderer and the
// linked objects; a ragdoll's pose is read back off its parts.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/AnimationView.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/RagdollPose.h"
#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"

namespace rw {
namespace {

// Hips at 1 m, a leg whose foot is keyed straight (no knee), an arm.
SkeletonHandle smallSkeleton() {
  return std::make_shared<const Skeleton>(std::vector<Bone>{
      {"Hips", -1, {0, 1, 0}},
      {"Foot", 0, {0, -1, 0}},
      {"Chest", 0, {0, 0.3f, 0}},
      {"Arm", 2, {0.2f, 0.2f, 0}},
      {"Hand", 3, {0, -0.5f, 0}},
  });
}

// A gait of one foot: half the cycle on the ground sliding back from +s/2
// to -s/2 (the body walking forward over it), half in the air coming back.
ClipHandle footGait(const Skeleton& skeleton, const char* name, float duration, float stride) {
  return ClipBuilder(skeleton, name, duration, true)
      .shift("Foot",
             [duration, stride](float t) {
               const float u = t / duration;
               if (u < 0.5f) return Vec3(0, 0, stride * (0.5f - 2 * u));
               return Vec3(0, 0.1f, stride * (2 * u - 1.5f));
             })
      .build();
}

ClipHandle armClip(const Skeleton& skeleton, const char* name, float degrees, float duration, bool loop) {
  return ClipBuilder(skeleton, name, duration, loop)
      .keys("Arm", {{0, {0, 0, 0}}, {duration / 2, {degrees, 0, 0}}, {duration, {0, 0, 0}}})
      .marker("Impact", duration / 2)
      .build();
}

std::shared_ptr<AnimatorController> controllerFor(const SkeletonHandle& skeleton) {
  auto c = std::make_shared<AnimatorController>();
  c->skeleton = skeleton;
  c->idle = armClip(*skeleton, "Idle", 10, 2, true);
  c->gaits = {{footGait(*skeleton, "Run", 0.6f, 1.2f)}, {footGait(*skeleton, "Walk", 1.0f, 0.6f)}};
  c->measureGaits({skeleton->find("Foot")});
  AnimatorAction swing;
  swing.trigger = "Attack";
  swing.clip = armClip(*skeleton, "Swing", -90, 1.0f, false);
  swing.mask = c->maskBelow({skeleton->find("Chest")});
  swing.timedMarker = "Impact";
  c->actions.push_back(swing);
  c->flinch.trigger = "Hit";
  c->flinch.byBone = {{skeleton->find("Chest"), armClip(*skeleton, "FlinchChest", 5, 0.3f, false)},
                      {skeleton->find("Arm"), armClip(*skeleton, "FlinchArm", 30, 0.3f, false)}};
  c->final = {"death", armClip(*skeleton, "Fall", 80, 1, false), 0.2f};
  return c;
}

TEST(AnimationClips, SampleBetweenKeysLoopAndHoldTheirEnds) {
  const SkeletonHandle skeleton = smallSkeleton();
  const int arm = skeleton->find("Arm");
  auto angleAt = [&](const AnimationClip& clip, float t) {
    SkeletonPose pose;
    pose.setToRest(*skeleton);
    clip.sample(t, pose);
    return glm::degrees(glm::angle(pose.bones[static_cast<std::size_t>(arm)].rotation));
  };
  const ClipHandle loop = armClip(*skeleton, "Loop", 60, 1, true);
  const ClipHandle once = armClip(*skeleton, "Once", 60, 1, false);
  EXPECT_NEAR(angleAt(*loop, 0.5f), 60, 0.5f) << "through the key";
  EXPECT_NEAR(angleAt(*loop, 1.5f), 60, 0.5f) << "a loop wraps";
  EXPECT_NEAR(angleAt(*loop, 1.0f), 0, 0.5f) << "and closes on its first key";
  EXPECT_NEAR(angleAt(*once, 5.0f), 0, 0.5f) << "a clip that does not loop holds its last key";
  EXPECT_GT(angleAt(*loop, 0.25f), 15) << "eased between keys";
  EXPECT_LT(angleAt(*loop, 0.25f), 45);
  EXPECT_FLOAT_EQ(loop->markerTime("Impact"), 0.5f);
  EXPECT_FLOAT_EQ(loop->markerTime("None"), -1);

  SkeletonPose pose;
  pose.setToRest(*skeleton);
  loop->sample(0.5f, pose);
  EXPECT_EQ(pose.bones[static_cast<std::size_t>(skeleton->find("Foot"))].position, Vec3(0, -1, 0))
      << "bones without a track keep the pose they had";
}

TEST(AnimationClips, AGaitsGroundSpeedIsHowFastItsPlantedFootSlidesBack) {
  const SkeletonHandle skeleton = smallSkeleton();
  // 0.6 m of stance in half of a 1 s cycle.
  EXPECT_NEAR(footGait(*skeleton, "Walk", 1.0f, 0.6f)->groundSpeed(*skeleton, {skeleton->find("Foot")}), 1.2f, 0.05f);
  const ClipHandle still = armClip(*skeleton, "Still", 20, 1, true);
  EXPECT_FLOAT_EQ(still->groundSpeed(*skeleton, {skeleton->find("Foot")}), 0);
}

TEST(AnimatorControllers, WhatPlaysFollowsTheParameters) {
  const SkeletonHandle skeleton = smallSkeleton();
  const auto controller = controllerFor(skeleton);
  ASSERT_EQ(controller->gaits[0].clip->name(), "Walk") << "gaits are ordered by their measured speed";
  const float walk = controller->gaits[0].groundSpeed, run = controller->gaits[1].groundSpeed;
  ASSERT_NEAR(walk, 1.2f, 0.05f);
  ASSERT_NEAR(run, 4.0f, 0.1f);
  struct Case {
    float speed;
    float idle;  // weight of the standing clip
    int from, to;
    float blend;
    float rate;  // playback rate of the first gait
  };
  const Case cases[] = {
      {0, 1, 0, 1, 0, 0},
      {walk, 0, 0, 1, 0, 1},
      {(walk + run) / 2, 0, 0, 1, 0.5f, -1},  // rate between the two gaits' own
      {run, 0, 1, 1, 0, 1},
      {2 * run, 0, 1, 1, 0, 2},
  };
  for (const Case& c : cases) {
    AnimationState state;
    AnimatorInputs in;
    in.speed = c.speed;
    state.advance(*controller, in, 1.0f / 60);
    EXPECT_FLOAT_EQ(state.idleWeight(), c.idle) << c.speed;
    EXPECT_EQ(state.gaitFrom(), c.from) << c.speed;
    EXPECT_EQ(state.gaitTo(), c.to) << c.speed;
    EXPECT_NEAR(state.gaitBlend(), c.blend, 1e-4f) << c.speed;
    if (c.rate >= 0) {
      EXPECT_NEAR(state.gaitRate(), c.rate, 1e-3f) << c.speed;
    }
  }
}

TEST(AnimatorControllers, ATimedActionReachesItsMarkerWhenTheGameSaysAndFadesOverItsMask) {
  const SkeletonHandle skeleton = smallSkeleton();
  const auto controller = controllerFor(skeleton);
  AnimationState state;
  AnimatorInputs in;
  in.actionTriggers = {1};
  in.actionTimings = {0.25f};  // the marker sits at 0.5 s of clip time
  const float dt = 1.0f / 60;
  state.advance(*controller, in, dt);
  EXPECT_EQ(state.action(), 0);
  EXPECT_FLOAT_EQ(state.actionTime(), 0) << "it starts on the frame of its trigger";
  EXPECT_FLOAT_EQ(state.actionRate(), 2);
  int frames = 0;
  while (state.actionTime() < 0.5f) {
    state.advance(*controller, in, dt);
    ++frames;
  }
  EXPECT_EQ(frames, 15) << "the marker is crossed 0.25 s after the trigger";
  SkeletonPose pose, scratch;
  state.pose(*controller, pose, scratch);
  const int arm = skeleton->find("Arm");
  EXPECT_NEAR(glm::degrees(glm::angle(pose.bones[static_cast<std::size_t>(arm)].rotation)), 90, 3);
  EXPECT_EQ(pose.bones[static_cast<std::size_t>(skeleton->find("Foot"))].position, Vec3(0, -1, 0)) << "the mask keeps the legs";
  while (state.action() >= 0) state.advance(*controller, in, dt);
  EXPECT_EQ(in.actionTriggers[0], 1) << "the same count does not start it again";
}

TEST(AnimatorControllers, AFlinchAnswersForTheLimbHitAndTheFinalClipTakesOver) {
  const SkeletonHandle skeleton = smallSkeleton();
  const auto controller = controllerFor(skeleton);
  struct Case {
    const char* hit;
    const char* flinch;
  };
  for (const Case c : {Case{"Hand", "FlinchArm"}, Case{"Arm", "FlinchArm"}, Case{"Foot", "FlinchChest"}, Case{"", "FlinchChest"}}) {
    AnimationState state;
    AnimatorInputs in;
    in.flinchTriggers = 1;
    in.hitBone = skeleton->find(c.hit);
    state.advance(*controller, in, 0.01f);
    ASSERT_NE(state.flinch(), nullptr);
    EXPECT_EQ(state.flinch()->name(), c.flinch) << c.hit;
  }
  AnimationState state;
  AnimatorInputs in;
  in.final = true;
  state.advance(*controller, in, 0.1f);
  EXPECT_NEAR(state.finalWeight(), 0.5f, 1e-5f) << "faded in over 0.2 s";
  state.advance(*controller, in, 0.1f);
  EXPECT_FLOAT_EQ(state.finalWeight(), 1);
}

// A character on the animation system: its foot stays put on the ground
// while the body walks at a speed the gait was not made for.
TEST(AnimationSystems, APlantedFootKeepsStillAsTheBodyWalks) {
  World world;
  const SkeletonHandle skeleton = smallSkeleton();
  SceneObject& body = world.createObject("Walker");
  SceneObject& foot = world.createObject("FootMarker", &body.transform());
  SkinnedMeshRenderer* renderer = nullptr;
  Animator* animator = nullptr;
  {
    World::BuildScope build(world);
    renderer = &body.addComponent<SkinnedMeshRenderer>();
    animator = &body.addComponent<Animator>();
    animator->controller = controllerFor(skeleton);
    ASSERT_TRUE(animator->link(foot.transform(), "Foot"));
    EXPECT_FALSE(animator->link(foot.transform(), "Tail"));
  }
  EXPECT_EQ(AnimationSystem::of(world).playing(), 1u);
  const float speed = 2.0f;  // between the walk and the run
  animator->setFloat("Speed", speed);
  const double dt = 1.0 / 60;
  float worstSlide = 0;
  int plantedFrames = 0;
  Vec3 planted(0);
  bool wasDown = false;
  for (int i = 0; i < 240; ++i) {
    body.transform().translate(Vec3(0, 0, speed * static_cast<float>(dt)), Space::World);
    world.step(dt);
    const Vec3 at = foot.transform().position();
    const bool down = at.y < 0.01f;
    if (down && wasDown) {
      worstSlide = std::max(worstSlide, glm::distance(at, planted));
      ++plantedFrames;
    }
    if (down && !wasDown) planted = at;
    wasDown = down;
  }
  EXPECT_GT(plantedFrames, 60);
  EXPECT_LT(worstSlide, 0.05f) << "a planted foot slides no more than 5 cm in a stance";
  ASSERT_EQ(renderer->bonePose.size(), static_cast<std::size_t>(skeleton->boneCount()));
  EXPECT_NEAR(renderer->bonePose[0][3].y, 1, 1e-5f) << "the hips' matrix in the object's frame";

  animator->setEnabled(false);
  EXPECT_EQ(AnimationSystem::of(world).playing(), 0u);
  const Vec3 held = foot.transform().localPosition();
  world.step(dt);
  EXPECT_EQ(foot.transform().localPosition(), held) << "a disabled animator holds its pose";
}

// How often a character is played, by where it stands from a camera at
// eye height looking down +z with the game's 60 degree view.
TEST(AnimationSystems, ACharacterFarFromTheCameraOrOutOfItsViewIsPlayedEveryFewFrames) {
  const AnimationView view = AnimationView::looking({0, 1.6f, 0}, {0, 0, 1}, 60);
  struct Case {
    const char* where;
    Vec3 at;
    int every;
  } cases[] = {
      {"ahead, near", {0, 0, 8}, 1},
      {"at the corner of a wide screen", {9, 0, 8}, 1},
      {"beside, close enough to reach", {1.2f, 0, -0.3f}, 1},
      {"ahead, far", {2, 0, 30}, 2},
      {"ahead, very far", {0, 0, 60}, AnimationView::kFarFrames},
      {"behind", {0, 0, -6}, AnimationView::kFarFrames},
      {"off to the side", {8, 0, -2}, AnimationView::kFarFrames},
      {"far behind", {3, 0, -25}, AnimationView::kUnseenFrames},
  };
  for (const Case& c : cases) EXPECT_EQ(view.framesPerPlay(c.at, view.sees(c.at)), c.every) << c.where;
}

TEST(AnimationSystems, ARagdollsBonesAreReadOffItsParts) {
  World world;
  const SkeletonHandle skeleton = smallSkeleton();
  SceneObject& body = world.createObject("Corpse");
  SceneObject& chest = world.createObject("Chest", &body.transform());
  RagdollPose* ragdoll = nullptr;
  {
    World::BuildScope build(world);
    body.addComponent<SkinnedMeshRenderer>();
    ragdoll = &body.addComponent<RagdollPose>();
    ragdoll->skeleton = skeleton;
    // The chest's body sits 0.2 above its bone.
    ragdoll->parts.push_back({Ref<Transform>(chest.transform()), skeleton->find("Chest"), {{0, 0.2f, 0}, math::identity()}});
  }
  // Lying on its back: the chest part turned 90 degrees about x.
  chest.transform().setLocalPosition({0, 0.3f, 1});
  chest.transform().setLocalRotation(math::euler(90, 0, 0));
  world.step(1.0 / 60);
  std::vector<BoneTransform> model;
  ragdoll->readParts(model);
  const Vec3 chestBone = model[static_cast<std::size_t>(skeleton->find("Chest"))].position;
  EXPECT_NEAR(glm::distance(chestBone, Vec3(0, 0.3f, 0.8f)), 0, 1e-4f) << "the part less its offset, turned with it";
  const Vec3 arm = model[static_cast<std::size_t>(skeleton->find("Arm"))].position;
  EXPECT_NEAR(glm::distance(arm, chestBone + math::euler(90, 0, 0) * Vec3(0.2f, 0.2f, 0)), 0, 1e-4f)
      << "a bone without a part keeps its rest place on its parent";
  EXPECT_EQ(body.getComponent<SkinnedMeshRenderer>()->bonePose.size(), static_cast<std::size_t>(skeleton->boneCount()));
}

}  // namespace
}  // namespace rw

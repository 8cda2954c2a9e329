// The zombie's body in play: its animation follows what the brain and the
// hits set (a gait by speed with planted feet, the swing landing when the
// blow is dealt, a flinch on the limb hit), its hit zones ride the bones,
// its corpse falls on jointed limbs and comes to rest within their limits,
// and a killing head shot takes the head off.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "CombatScene.h"
#include "combat/CharacterDamage.h"
#include "combat/NPCAttack.h"
#include "content/art/ZombieClips.h"
#include "content/art/ZombieRig.h"
#include "platform/anim/AnimationView.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/shooter/FeedbackHooks.h"
#include "platform/shooter/HitZone.h"
#include "platform/shooter/ZombieBrain.h"
#include "platform/shooter/ZombieHunt.h"

namespace rw {
namespace {

using test::CombatScene;

Animator& animatorOf(SceneObject& z) { return *z.getComponent<Animator>(); }

Vec3 boneInWorld(SceneObject& z, const char* bone) {
  const Animator& a = animatorOf(z);
  return z.transform().transformPoint(a.modelPose()[static_cast<std::size_t>(a.boneIndex(bone))].position);
}

// A zombie chasing the player across open floor at `speed`: while a foot is
// on the ground it keeps its place to within a few centimetres.
TEST(ZombieBody, AChasingZombiesPlantedFeetKeepTheirPlaceAtAnyCrowdSpeed) {
  for (const float speed : {1.2f, 2.2f, 3.4f, 4.6f}) {
    SCOPED_TRACE(speed);
    CombatScene s;
    content::ZombieOptions o;
    o.hunts = true;
    o.runSpeed = speed;
    SceneObject& z = s.spawnZombie({0, 0, 45}, o);
    s.tw.frames(1, 0.02);
    z.getComponent<ZombieHunt>()->huntPlayer(Vec3(0));
    s.tw.frames(60, 0.02);  // up to speed
    const Animator& a = animatorOf(z);
    const float ground = content::restPosition(*a.controller->skeleton, a.boneIndex(content::bones::kLeftFoot)).y;
    float worst = 0;
    int planted = 0;
    std::map<const char*, Vec3> downAt;
    for (int i = 0; i < 100; ++i) {
      s.tw.frames(1, 0.02);
      for (const char* foot : {content::bones::kLeftFoot, content::bones::kRightFoot}) {
        const Vec3 at = boneInWorld(z, foot);
        const bool down = at.y < ground + 0.005f;
        auto it = downAt.find(foot);
        if (!down) {
          if (it != downAt.end()) downAt.erase(it);
          continue;
        }
        if (it == downAt.end()) {
          downAt[foot] = at;
          continue;
        }
        ++planted;
        worst = std::max(worst, std::hypot(at.x - it->second.x, at.z - it->second.z));
      }
    }
    EXPECT_GT(planted, 30) << "the feet take turns on the ground";
    EXPECT_LT(worst, 0.04f) << "a planted foot slides this far";
    EXPECT_NEAR(animatorOf(z).getFloat("Speed"), speed, 0.1f);
  }
}

// A zombie in reach of the player swings; the blow's frame in the swing
// (its "Impact" marker) is the frame NPCAttack deals the damage, for any
// attack delay the template gives the brain.
TEST(ZombieBody, TheSwingLandsOnTheFrameTheBlowIsDealt) {
  for (const float delay : {0.5f, 0.8f, 0.35f}) {
    SCOPED_TRACE(delay);
    CombatScene s;
    s.player->hitPoints = 1000;
    content::ZombieOptions o;
    o.attackDelay = delay;
    SceneObject& z = s.spawnZombie({0, 0, 1.5f}, o);
    s.tw.frames(1);
    ZombieBrain& brain = *z.getComponent<ZombieBrain>();
    brain.target = Ref<Transform>(s.player->transform());
    brain.lastSeenTargetPosition = s.player->transform().position();
    const Animator& animator = animatorOf(z);
    const float impact = animator.controller->actions.front().clip->markerTime(content::kImpactMarker);
    ASSERT_GT(impact, 0);
    ASSERT_TRUE(brain.attack());
    int hitFrame = -1, impactFrame = -1;
    for (int frame = 0; frame < 90 && (hitFrame < 0 || impactFrame < 0); ++frame) {
      s.tw.frames(1);
      if (hitFrame < 0 && s.player->hitPoints < 1000) hitFrame = frame;
      // Within a thousandth of a second: the clock and the clip add up their steps differently.
      if (impactFrame < 0 && animator.state().action() == 0 &&
          animator.state().actionTime() + 1e-3f * animator.state().actionRate() >= impact)
        impactFrame = frame;
    }
    ASSERT_GE(hitFrame, 0) << "the blow was dealt";
    EXPECT_EQ(impactFrame, hitFrame);
    EXPECT_NEAR(static_cast<float>(hitFrame + 1) / 60.0f, delay, 1.0f / 60) << "the brain's own delay";
  }
}

// Hits through the limbs flinch those limbs; a hit on the body capsule
// flinches the chest.
TEST(ZombieBody, AHitFlinchesTheLimbItCameThrough) {
  struct Case {
    const char* zone;  // nullptr: the body
    const char* flinch;
  };
  const Case cases[] = {{"Head", "FlinchHead"},   {"LeftArm", "FlinchLeftArm"}, {"RightLeg", "FlinchRightLeg"},
                        {"Hips", "FlinchChest"}, {nullptr, "FlinchChest"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone ? c.zone : "body");
    CombatScene s;
    SceneObject& z = s.spawnZombie({0, 0, 5});
    s.tw.frames(1);
    if (c.zone) {
      z.transform().find(c.zone)->sceneObject().getComponent<HitZone>()->ApplyDamage(10, Vec3(0, 0, 1), Vec3(0, 1.5f, 0),
                                                                                      &s.player->transform(), true, false);
    } else {
      z.getComponent<CharacterDamage>()->ApplyDamage(10, Vec3(0, 0, 1), Vec3(0, 1.5f, 0), &s.player->transform(), true, false);
    }
    s.tw.frames(1);
    const AnimationClip* flinch = animatorOf(z).state().flinch();
    ASSERT_NE(flinch, nullptr);
    EXPECT_EQ(flinch->name(), c.flinch);
  }
}

// The hit zones (and the parts the ragdoll copies) stand where the drawn
// body's bones put them, frame after frame, as the zombie runs.
TEST(ZombieBody, TheHitZonesRideTheBonesTheBodyIsDrawnWith) {
  CombatScene s;
  content::ZombieOptions o;
  o.hunts = true;
  SceneObject& z = s.spawnZombie({0, 0, 20}, o);
  s.tw.frames(1);
  z.getComponent<ZombieHunt>()->huntPlayer(Vec3(0));
  const auto* renderer = z.getComponent<SkinnedMeshRenderer>();
  const Animator& animator = animatorOf(z);
  ASSERT_EQ(animator.links.size(), content::zombieParts().size());
  for (int i = 0; i < 30; ++i) {
    s.tw.frames(1);
    const glm::mat4 toWorld = z.transform().localToWorldMatrix();
    for (const BoneLink& link : animator.links) {
      const glm::mat4 bone = toWorld * renderer->bonePose[static_cast<std::size_t>(link.bone)];
      const Vec3 drawn(bone * Vec4(link.offset.position, 1));
      EXPECT_LT(glm::distance(link.part->position(), drawn), 1e-4f) << link.part->sceneObject().name();
    }
  }
  EXPECT_GT(glm::distance(z.transform().position(), Vec3(0, 0, 20)), 0.5f) << "it ran";
}

// Near the camera and in its view a zombie is played every frame; far away
// every few frames, its limbs holding the pose it is drawn in between. Either
// way a shot from the camera at a limb where the player sees it goes through
// that limb's hit zone, on every frame.
TEST(ZombieBody, AShotAtALimbWhereItIsDrawnGoesThroughItsZoneNearOrFar) {
  CombatScene s;
  SceneObject& eye = s.world.createObject("Eye");
  eye.setTag("MainCamera");
  eye.transform().setPosition({0, 1.6f, 0});
  eye.addComponent<Camera>();
  content::ZombieOptions o;
  o.hunts = true;
  struct Watched {
    SceneObject* zombie;
    int posedFrames = 0;
    glm::mat4 lastHand{0.0f};
  };
  std::vector<Watched> zombies = {{&s.spawnZombie({0, 0, 8}, o)}, {&s.spawnZombie({3, 0, 34}, o)}};
  s.tw.frames(1);
  for (Watched& w : zombies) w.zombie->getComponent<ZombieHunt>()->huntPlayer(Vec3(0));
  const Vec3 from = eye.transform().position();
  const int frames = 40;
  for (int i = 0; i < frames; ++i) {
    s.tw.frames(1);
    for (Watched& w : zombies) {
      SceneObject& z = *w.zombie;
      const auto& drawn = z.getComponent<SkinnedMeshRenderer>()->bonePose;
      const Animator& animator = animatorOf(z);
      const glm::mat4& hand = drawn[static_cast<std::size_t>(animator.boneIndex(content::bones::kRightHand))];
      if (hand != w.lastHand) ++w.posedFrames;
      w.lastHand = hand;
      const glm::mat4 toWorld = z.transform().localToWorldMatrix();
      for (const BoneLink& link : animator.links) {
        const Collider* zone = link.part->sceneObject().getComponent<Collider>();
        if (!zone || !link.part->sceneObject().getComponent<HitZone>()) continue;
        const Vec3 seen(toWorld * drawn[static_cast<std::size_t>(link.bone)] * Vec4(link.offset.position, 1));
        const Vec3 aim = seen - from;
        bool through = false;
        for (const PhysicsHit& hit : Physics::raycastAll(s.world, from, glm::normalize(aim), glm::length(aim) + 1))
          through = through || hit.collider == zone;
        EXPECT_TRUE(through) << z.name() << " " << link.part->sceneObject().name() << " at frame " << i;
      }
    }
  }
  EXPECT_EQ(zombies[0].posedFrames, frames) << "the near zombie moves on every frame";
  EXPECT_GT(zombies[1].posedFrames, frames / 5) << "the far one moves on";
  EXPECT_LT(zombies[1].posedFrames, frames * 3 / 4) << "but is not played every frame";
  EXPECT_GT(glm::distance(zombies[1].zombie->transform().position(), Vec3(0)), AnimationView::kNear);
}

// The part a joint hangs from, up the chain to the part that hangs from none.
std::string rootOf(const Joint& joint) {
  const Joint* j = &joint;
  for (int guard = 0; guard < 16; ++guard) {
    const Rigidbody* parent = j->connectedBody.get();
    if (!parent) return "";
    const Joint* up = parent->sceneObject().getComponent<Joint>();
    if (!up) return parent->sceneObject().name();
    j = up;
  }
  return "";
}

// However it died, the corpse falls on its jointed limbs, lies on the floor
// two seconds later with every limb inside its joint's limits, and soon
// after sleeps (no physics work for a body at rest).
TEST(ZombieBody, ACorpseComesToRestOnTheFloorWithinItsJointLimitsAndSleeps) {
  enum class Death { BodyShot, Blast, HeadShot };
  for (const Death death : {Death::BodyShot, Death::Blast, Death::HeadShot}) {
    SCOPED_TRACE(static_cast<int>(death));
    CombatScene s;
    SceneObject& z = s.spawnZombie({0, 0, 4});
    s.tw.frames(20);
    switch (death) {
      case Death::BodyShot:
        s.gun({0, 1.0f, 0}, {0, 0, 1}, 200).Fire();
        break;
      case Death::Blast:
        z.getComponent<CharacterDamage>()->ApplyDamage(500, Vec3(0, 0, 1), Vec3(0, 0.5f, 3), nullptr, false, true);
        break;
      case Death::HeadShot:
        z.transform().find("Head")->sceneObject().getComponent<HitZone>()->ApplyDamage(200, Vec3(0, 0, 1), Vec3(0, 1.6f, 0),
                                                                                        &s.player->transform(), true, false);
        break;
    }
    SceneObject* corpse = s.world.find("ZombieRagdoll");
    ASSERT_NE(corpse, nullptr);
    const std::vector<Joint*> joints = corpse->getComponentsInChildren<Joint>();
    const std::size_t parts = content::zombieParts().size() - (death == Death::HeadShot ? 1 : 0);
    s.tw.frames(1);
    ASSERT_EQ(corpse->getComponentsInChildren<Rigidbody>().size(), parts);
    for (const Joint* j : corpse->getComponentsInChildren<Joint>()) {
      EXPECT_TRUE(j->holds()) << j->sceneObject().name();
      EXPECT_EQ(rootOf(*j), "Chest") << j->sceneObject().name();
    }
    EXPECT_EQ(joints.size(), parts - 1) << "every part but the chest hangs from a joint";
    s.tw.run(2.0);
    for (const Rigidbody* part : corpse->getComponentsInChildren<Rigidbody>()) {
      EXPECT_GT(part->position().y, 0.0f) << part->sceneObject().name() << " above the floor";
      EXPECT_LT(part->position().y, 0.5f) << part->sceneObject().name() << " down on it";
    }
    for (const Joint* j : corpse->getComponentsInChildren<Joint>()) {
      const JointReading r = j->reading();
      EXPECT_TRUE(j->withinLimits(8)) << j->sceneObject().name() << " hinge " << r.hinge << " swing " << r.swing1 << "/"
                                      << r.swing2 << " twist " << r.twist;
    }
    // Still for two seconds, a body sleeps; a thrown one settles in a few.
    s.tw.run(6.0);
    for (const Rigidbody* part : corpse->getComponentsInChildren<Rigidbody>())
      EXPECT_TRUE(part->isSleeping()) << part->sceneObject().name() << " still awake";
  }
}

// A killing shot on the head takes it off: the corpse has no head part, its
// head is not drawn (the neck's stump is), and the limb hit is reported as
// severed. A body shot, a blast or another zombie's blow leaves it on.
TEST(ZombieBody, AKillingHeadShotTakesTheHeadOff) {
  struct Case {
    const char* what;
    bool fromPlayer, explosion, throughHead, severed;
  };
  const Case cases[] = {
      {"head shot", true, false, true, true},
      {"blast on the head", true, true, true, false},
      {"a zombie's blow on the head", false, false, true, false},
      {"body shot", true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CombatScene s;
    std::vector<bool> reported;
    FeedbackHooks::of(s.world).limbHit = [&reported](const LimbHit& hit) { reported.push_back(hit.severed); };
    SceneObject& z = s.spawnZombie({0, 0, 4});
    s.tw.frames(2);
    const Animator& animator = animatorOf(z);
    const std::uint64_t headBone = std::uint64_t{1} << animator.boneIndex(content::bones::kHead);
    const std::uint64_t neckBone = std::uint64_t{1} << animator.boneIndex(content::bones::kNeck);
    const Vec3 from(0, 1.6f, 0);
    const RigidModelHandle body = z.getComponent<SkinnedMeshRenderer>()->model;
    if (c.throughHead) {
      z.transform().find("Head")->sceneObject().getComponent<HitZone>()->ApplyDamage(500, Vec3(0, 0, 1), from,
                                                                                      &s.player->transform(), c.fromPlayer, c.explosion);
    } else {
      z.getComponent<CharacterDamage>()->ApplyDamage(500, Vec3(0, 0, 1), from, &s.player->transform(), true, false);
    }
    SceneObject* corpse = s.world.find("ZombieRagdoll");
    ASSERT_NE(corpse, nullptr);
    s.tw.frames(1);
    const auto* drawn = corpse->getComponent<SkinnedMeshRenderer>();
    EXPECT_EQ((drawn->hiddenBones & headBone) != 0, c.severed);
    EXPECT_EQ(drawn->hiddenBones & neckBone, 0u) << "the neck's stump shows";
    EXPECT_EQ(corpse->transform().find("Head") == nullptr, c.severed);
    EXPECT_EQ(drawn->model, body) << "the corpse wears the zombie's body";
    if (c.throughHead) {
      ASSERT_EQ(reported.size(), 1u);
      EXPECT_EQ(reported[0], c.severed);
    } else {
      EXPECT_TRUE(reported.empty()) << "a hit on the body is no limb's";
    }
  }
}

// A corpse does not blink out when its stay is over: it dissolves over its
// last ten seconds.
TEST(ZombieBody, ACorpseDissolvesOverTheLastSecondsOfItsStay) {
  CombatScene s;
  SceneObject& z = s.spawnZombie({0, 0, 4});  // stays 15 s
  s.tw.frames(1);
  z.getComponent<CharacterDamage>()->ApplyDamage(500, Vec3(0, 0, 1), Vec3(0, 1, 0), nullptr, true, false);
  Ref<SceneObject> corpse(s.world.find("ZombieRagdoll"));
  ASSERT_TRUE(corpse);
  auto progress = [&] { return corpse->getComponent<SkinnedMeshRenderer>()->material()->getFloat("_Progress", 1); };
  s.tw.run(4.9);
  EXPECT_FLOAT_EQ(progress(), 1) << "whole for its first five seconds";
  s.tw.run(5.1);
  EXPECT_NEAR(progress(), 0.5f, 0.06f);
  s.tw.run(5.1);
  EXPECT_FALSE(corpse) << "removed once its stay is over";
}

// A zombie that stays when it dies (and dissolves) loses its own head.
TEST(ZombieBody, AZombieThatStaysLosesItsOwnHead) {
  CombatScene s;
  content::ZombieOptions o;
  o.deadReplacement = false;
  SceneObject& z = s.spawnZombie({0, 0, 4}, o);
  s.tw.frames(2);
  z.transform().find("Head")->sceneObject().getComponent<HitZone>()->ApplyDamage(500, Vec3(0, 0, 1), Vec3(0, 1.6f, 0),
                                                                                  &s.player->transform(), true, false);
  const std::uint64_t head = std::uint64_t{1} << animatorOf(z).boneIndex(content::bones::kHead);
  EXPECT_NE(z.getComponent<SkinnedMeshRenderer>()->hiddenBones & head, 0u);
  s.tw.run(1.5);
  EXPECT_GT(animatorOf(z).state().finalWeight(), 0.99f) << "it falls";
  EXPECT_LT(boneInWorld(z, content::bones::kHips).y, 0.3f) << "and lies on the floor";
  EXPECT_LT(z.getComponent<SkinnedMeshRenderer>()->material()->getFloat("_Progress", 1), 1) << "as it dissolves";
}

}  // namespace
}  // namespace rw

#include "content/art/ZombieClips.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "content/art/ZombieRig.h"
#include "platform/anim/ClipBuilder.h"

namespace rw::content {

using namespace bones;

namespace {

constexpr float kPi = glm::pi<float>();
constexpr float kThigh = 0.40f, kShin = 0.40f, kAnkle = 0.08f, kHipSide = 0.10f, kHipDrop = 0.07f;

float smooth(float s) { return s * s * (3 - 2 * s); }
Quat pitch(float degrees) { return math::angleAxis(degrees, math::kRight); }

// The turn that takes direction a onto direction b the short way.
Quat fromTo(const Vec3& a, const Vec3& b) {
  const float d = glm::dot(a, b);
  if (d < -0.9999f) return glm::angleAxis(kPi, math::kRight);
  const Vec3 c = glm::cross(a, b);
  return glm::normalize(Quat(1 + d, c.x, c.y, c.z));
}

// One leg solved for its foot: the thigh's turn in the pelvis's frame, the
// knee's bend and the foot's turn in the shin's frame, all from model-space
// places. The knee points ahead.
struct LegTurns {
  Quat thigh, shin, foot;
};

LegTurns solveLeg(const Vec3& hip, const Quat& pelvis, const Vec3& ankle, float toeDroop) {
  Vec3 d = ankle - hip;
  const float reach = std::clamp(glm::length(d), 0.05f, kThigh + kShin - 1e-4f);
  d = glm::normalize(d);
  Vec3 ahead = math::kForward - d * glm::dot(math::kForward, d);
  ahead = glm::length(ahead) > 1e-5f ? glm::normalize(ahead) : math::kForward;
  const float lean = std::acos(std::clamp((kThigh * kThigh + reach * reach - kShin * kShin) / (2 * kThigh * reach), -1.0f, 1.0f));
  const Vec3 thighDir = std::cos(lean) * d + std::sin(lean) * ahead;
  const float inner = std::acos(std::clamp((kThigh * kThigh + kShin * kShin - reach * reach) / (2 * kThigh * kShin), -1.0f, 1.0f));
  const float bend = glm::degrees(kPi - inner);
  const Quat thighModel = fromTo(Vec3(0, -1, 0), thighDir);
  const Quat shinLocal = pitch(bend);
  const Quat footModel = pitch(toeDroop);  // flat on the ground, toes drooping in the air
  return {glm::inverse(pelvis) * thighModel, shinLocal, glm::inverse(thighModel * shinLocal) * footModel};
}

struct GaitStyle {
  const char* name;
  float duration;      // one cycle, two steps
  float speed;         // the body's speed the feet are planted for
  float stance;        // share of the cycle a foot is on the ground
  float lift[2];       // swing height, left and right: the right foot drags
  float kneeReach;     // share of the leg's length the hips keep from a planted foot at the end of its stance
  float bob;           // rise of the hips at mid-stance
  float hunch, lean, twist;   // chest pitch forward, side roll and yaw swing, degrees
  float arm[2], armSwing;     // upper arms' pitch forward, left and right, and their swing
  float elbow[2];
  float headPitch, headLoll;
};

// A foot's place and droop at phase `p` of the cycle.
struct FootPlace {
  Vec3 place;
  float droop;
  bool planted;
};

FootPlace footAt(const GaitStyle& g, float p, float side, float lift) {
  const float travel = g.speed * g.stance * g.duration;
  if (p < g.stance) return {{side * kHipSide, kAnkle, travel * (0.5f - p / g.stance)}, 0, true};
  const float s = (p - g.stance) / (1 - g.stance);
  return {{side * kHipSide, kAnkle + lift * std::sin(kPi * s), travel * (smooth(s) - 0.5f)}, 25 * std::sin(kPi * s), false};
}

// A style `t` of the way from one to another (every figure eased alike).
GaitStyle between(const GaitStyle& a, const GaitStyle& b, float t, const char* name) {
  auto mix = [t](float x, float y) { return x + (y - x) * t; };
  GaitStyle g = a;
  g.name = name;
  g.duration = mix(a.duration, b.duration);
  g.speed = mix(a.speed, b.speed);
  g.stance = mix(a.stance, b.stance);
  for (int i = 0; i < 2; ++i) {
    g.lift[i] = mix(a.lift[i], b.lift[i]);
    g.arm[i] = mix(a.arm[i], b.arm[i]);
    g.elbow[i] = mix(a.elbow[i], b.elbow[i]);
  }
  g.kneeReach = mix(a.kneeReach, b.kneeReach);
  g.bob = mix(a.bob, b.bob);
  g.hunch = mix(a.hunch, b.hunch);
  g.lean = mix(a.lean, b.lean);
  g.twist = mix(a.twist, b.twist);
  g.armSwing = mix(a.armSwing, b.armSwing);
  g.headPitch = mix(a.headPitch, b.headPitch);
  g.headLoll = mix(a.headLoll, b.headLoll);
  return g;
}

using PelvisAt = std::function<std::pair<Vec3, Quat>(float)>;            // place and turn at a time
using FootAt = std::function<FootPlace(float, int)>;                     // at a time, left (0) or right (1)

// The pelvis where `pelvisAt` puts it and both legs solved to stand on the
// feet where `footAt` puts them.
void legsOnFeet(ClipBuilder& b, const Skeleton& skeleton, const PelvisAt& pelvisAt, const FootAt& footAt) {
  const Vec3 restHips = restPosition(skeleton, skeleton.find(kHips));
  b.shift(kHips, [=](float t) { return pelvisAt(t).first - restHips; });
  b.turn(kHips, [=](float t) { return pelvisAt(t).second; });
  auto leg = [=](float t, int which) {
    const float side = which == 0 ? -1.0f : 1.0f;
    const auto [hips, turn] = pelvisAt(t);
    const FootPlace foot = footAt(t, which);
    return solveLeg(hips + turn * Vec3(side * kHipSide, -kHipDrop, 0), turn, foot.place, foot.droop);
  };
  const char* thighs[] = {kLeftThigh, kRightThigh};
  const char* shins[] = {kLeftShin, kRightShin};
  const char* feet[] = {kLeftFoot, kRightFoot};
  for (int which = 0; which < 2; ++which) {
    b.turn(thighs[which], [=](float t) { return leg(t, which).thigh; });
    b.turn(shins[which], [=](float t) { return leg(t, which).shin; });
    b.turn(feet[which], [=](float t) { return leg(t, which).foot; });
  }
}

ClipHandle gait(const Skeleton& skeleton, const GaitStyle& g) {
  const float travel = g.speed * g.stance * g.duration;
  const float legs = (kThigh + kShin) * g.kneeReach;
  const float hipHeight = kAnkle + std::sqrt(std::max(legs * legs - 0.25f * travel * travel, 0.01f));
  const float T = g.duration;
  // The pelvis: two rises a cycle, one over each planted foot, a sway and a twist.
  auto pelvisAt = [=](float t) {
    const float p = t / T;
    const float rise = g.bob * 0.5f * (1 + std::cos(4 * kPi * (p - 0.5f * g.stance)));
    const Vec3 place(0.03f * std::sin(2 * kPi * p), hipHeight + kHipDrop + rise, 0);
    const Quat turn = math::euler(0, g.twist * std::sin(2 * kPi * p), g.lean * std::sin(2 * kPi * p));
    return std::pair<Vec3, Quat>(place, turn);
  };
  ClipBuilder b(skeleton, g.name, T, true);
  legsOnFeet(b, skeleton, pelvisAt, [=](float t, int which) {
    const float p = std::fmod(t / T + (which == 0 ? 0.0f : 0.5f), 1.0f);
    return footAt(g, p, which == 0 ? -1.0f : 1.0f, g.lift[which]);
  });
  // The upper body rides the pelvis: hunched, rolling against it, head up.
  b.turn(kChest, [=](float t) {
    const float p = t / T;
    return math::euler(g.hunch + 3 * std::cos(4 * kPi * p), -1.4f * g.twist * std::sin(2 * kPi * p),
                       -0.6f * g.lean * std::sin(2 * kPi * p));
  });
  b.turn(kNeck, [=](float) { return pitch(-0.35f * g.hunch); });
  b.turn(kHead, [=](float t) {
    const float p = t / T;
    return math::euler(g.headPitch + 4 * std::sin(4 * kPi * p + 1), 0, g.headLoll * std::sin(2 * kPi * p + 0.7f));
  });
  const char* arms[] = {kLeftUpperArm, kRightUpperArm};
  const char* forearms[] = {kLeftForearm, kRightForearm};
  const char* hands[] = {kLeftHand, kRightHand};
  for (int which = 0; which < 2; ++which) {
    const float side = which == 0 ? -1.0f : 1.0f;
    // Each arm swings with the opposite leg.
    const float offset = which == 0 ? 0.5f : 0.0f;
    b.turn(arms[which], [=](float t) {
      const float p = t / T + offset;
      return math::euler(-g.arm[which] + g.armSwing * std::sin(2 * kPi * p), 0, side * (6 + 3 * std::sin(2 * kPi * p)));
    });
    b.turn(forearms[which], [=](float t) {
      return pitch(-g.elbow[which] - 6 * std::sin(2 * kPi * (t / T + offset) + 0.6f));
    });
    b.turn(hands[which], [=](float) { return math::euler(35, 0, side * 10); });  // limp wrists
  }
  return b.build();
}

// Standing: feet planted, knees soft, the body swaying and the head lolling.
ClipHandle idle(const Skeleton& skeleton) {
  const float T = 3.2f;
  auto pelvisAt = [=](float t) {
    const float w = 2 * kPi * t / T;
    const Vec3 place(0.025f * std::sin(w), 0.95f - 0.06f + 0.008f * std::sin(2 * w), -0.03f);
    return std::pair<Vec3, Quat>(place, math::euler(0, 4 * std::sin(w + 0.5f), 3 * std::sin(w)));
  };
  ClipBuilder b(skeleton, "Idle", T, true);
  legsOnFeet(b, skeleton, pelvisAt, [](float, int which) {
    return FootPlace{which == 0 ? Vec3(-0.12f, kAnkle, 0.03f) : Vec3(0.11f, kAnkle, -0.05f), 0, true};
  });
  // Hunched over, one shoulder dropped, the head hanging forward and
  // rolling, the left arm half raised towards whatever it smells.
  b.keys(kChest, {{0, {32, 0, -6}}, {0.8f, {35, -4, -3}}, {1.6f, {31, 0, 2}}, {2.4f, {35, 4, -3}}});
  b.keys(kNeck, {{0, {-14, 0, 0}}, {1.6f, {-10, 5, 0}}});
  b.keys(kHead, {{0, {-2, 0, 12}}, {0.9f, {10, 14, 4}}, {1.7f, {2, 0, -10}}, {2.5f, {12, -14, -2}}});
  b.keys(kLeftUpperArm, {{0, {-48, 0, -8}}, {1.6f, {-56, 5, -10}}});
  b.keys(kRightUpperArm, {{0, {-22, 0, 6}}, {1.2f, {-16, -3, 9}}, {2.4f, {-24, 0, 5}}});
  b.keys(kLeftForearm, {{0, {-30, 0, 0}}, {1.6f, {-38, 0, 0}}});
  b.keys(kRightForearm, {{0, {-18, 0, 0}}, {1.6f, {-24, 0, 0}}});
  b.keys(kLeftHand, {{0, {30, 0, -10}}});
  b.keys(kRightHand, {{0, {25, 0, 10}}});
  return b.build();
}

// Rears back with both arms up, then clubs down and forward; the blow
// lands at the "Impact" marker, half a second in.
ClipHandle attack(const Skeleton& skeleton) {
  ClipBuilder b(skeleton, "Attack", 1.0f, false);
  b.keys(kChest, {{0, {22, 0, 0}}, {0.3f, {-4, 8, 0}}, {0.5f, {40, -4, 0}}, {0.65f, {44, -4, 0}}, {1.0f, {22, 0, 0}}});
  b.keys(kNeck, {{0, {-8, 0, 0}}, {0.3f, {-14, 0, 0}}, {0.5f, {-4, 0, 0}}, {1.0f, {-8, 0, 0}}});
  b.keys(kHead, {{0, {-6, 0, 0}}, {0.3f, {-24, 0, 0}}, {0.5f, {8, 0, 0}}, {1.0f, {-6, 0, 0}}});
  for (const float side : {-1.0f, 1.0f}) {
    const char* arm = side < 0 ? kLeftUpperArm : kRightUpperArm;
    const char* forearm = side < 0 ? kLeftForearm : kRightForearm;
    const char* hand = side < 0 ? kLeftHand : kRightHand;
    b.keys(arm, {{0, {-40, 0, side * 6}}, {0.3f, {-105, 0, side * 12}}, {0.5f, {-72, 0, -side * 8}},
                 {0.65f, {-45, 0, -side * 8}}, {1.0f, {-40, 0, side * 6}}});
    b.keys(forearm, {{0, {-22, 0, 0}}, {0.3f, {-75, 0, 0}}, {0.5f, {-8, 0, 0}}, {0.65f, {-14, 0, 0}}, {1.0f, {-22, 0, 0}}});
    b.keys(hand, {{0, {30, 0, 0}}, {0.3f, {-10, 0, 0}}, {0.5f, {10, 0, 0}}, {1.0f, {30, 0, 0}}});
  }
  b.marker(kImpactMarker, 0.5f);
  return b.build();
}

// Knees give, it topples backwards and lies on its back, arms flung out.
ClipHandle death(const Skeleton& skeleton) {
  ClipBuilder b(skeleton, "Death", 1.3f, false);
  b.keys(kHips, {{0, {0, 0, 0}}, {0.35f, {12, 0, 0}}, {0.8f, {-50, 10, 0}}, {1.15f, {-88, 14, 0}}, {1.3f, {-90, 14, 0}}});
  b.shift(kHips, [](float t) {
    const std::vector<EulerKey> drop{{0, {0, 0, 0}}, {0.35f, {0, -0.22f, -0.05f}}, {0.8f, {0, -0.6f, -0.35f}},
                                     {1.15f, {0, -0.83f, -0.55f}}, {1.3f, {0, -0.83f, -0.55f}}};
    return ClipBuilder::ease(drop, t, 1.3f, false);
  });
  b.keys(kChest, {{0, {20, 0, 0}}, {0.35f, {28, 0, 0}}, {0.8f, {-8, 0, 0}}, {1.15f, {-4, -6, 0}}});
  b.keys(kHead, {{0, {-6, 0, 0}}, {0.8f, {-20, 10, 0}}, {1.15f, {-8, 40, 0}}});
  const float legs[][4] = {{-45, -60, -8, -6}, {-40, -55, -4, -3}};
  const float knees[][4] = {{80, 60, 18, 12}, {75, 55, 10, 6}};
  const char* thighs[] = {kLeftThigh, kRightThigh};
  const char* shins[] = {kLeftShin, kRightShin};
  for (int i = 0; i < 2; ++i) {
    const float side = i == 0 ? -1.0f : 1.0f;
    b.keys(thighs[i], {{0, {0, 0, 0}}, {0.35f, {legs[i][0], 0, 0}}, {0.8f, {legs[i][1], 0, side * 8}},
                       {1.15f, {legs[i][2], side * 10, side * 14}}, {1.3f, {legs[i][3], side * 10, side * 14}}});
    b.keys(shins[i], {{0, {0, 0, 0}}, {0.35f, {knees[i][0], 0, 0}}, {0.8f, {knees[i][1], 0, 0}},
                      {1.15f, {knees[i][2], 0, 0}}, {1.3f, {knees[i][3], 0, 0}}});
  }
  b.keys(kLeftUpperArm, {{0, {-40, 0, -6}}, {0.35f, {-60, 0, -25}}, {0.8f, {-95, 0, -45}}, {1.15f, {-80, 0, -70}}});
  b.keys(kRightUpperArm, {{0, {-20, 0, 6}}, {0.35f, {-35, 0, 30}}, {0.8f, {-60, 0, 40}}, {1.15f, {-30, 0, 55}}});
  b.keys(kLeftForearm, {{0, {-25, 0, 0}}, {0.8f, {-40, 0, 0}}, {1.15f, {-20, 0, 0}}});
  b.keys(kRightForearm, {{0, {-15, 0, 0}}, {0.8f, {-50, 0, 0}}, {1.15f, {-35, 0, 0}}});
  return b.build();
}

// A jolt away from the hit that dies out in a third of a second.
ClipHandle flinch(const Skeleton& skeleton, const char* name, const std::vector<std::pair<const char*, Vec3>>& peaks) {
  ClipBuilder b(skeleton, name, 0.35f, false);
  for (const auto& [bone, peak] : peaks) b.keys(bone, {{0, Vec3(0)}, {0.07f, peak}, {0.18f, peak * 0.4f}, {0.35f, Vec3(0)}});
  return b.buildAdditive();
}

ZombieClips makeClips() {
  const Skeleton& s = *referenceZombieSkeleton();
  ZombieClips c;
  c.idle = idle(s);
  //                   name   time   speed stance lift(L,R)       reach  bob    hunch lean twist  arms(L,R)   swing elbows(L,R)  head loll
  const GaitStyle walk{"Walk", 0.8f, 1.35f, 0.62f, {0.09f, 0.025f}, 0.985f, 0.025f, 22, 5, 6, {70, 30}, 8, {18, 10}, -8, 7};
  const GaitStyle run{"Run", 0.6f, 3.8f, 0.36f, {0.17f, 0.13f}, 0.985f, 0.04f, 32, 4, 9, {80, 65}, 24, {35, 30}, -14, 4};
  const char* names[] = {"Walk", "Shamble", "Lope", "Lurch", "Run"};
  for (int k = 0; k < 5; ++k) c.gaits.push_back(gait(s, between(walk, run, static_cast<float>(k) / 4, names[k])));
  c.attack = attack(s);
  c.death = death(s);
  c.flinches = {
      {kChest, flinch(s, "FlinchChest", {{kChest, {-15, 6, 4}}, {kHead, {12, 0, 0}}})},
      {kHead, flinch(s, "FlinchHead", {{kHead, {-28, 8, 0}}, {kNeck, {-10, 0, 0}}, {kChest, {-6, 0, 0}}})},
      {kLeftUpperArm, flinch(s, "FlinchLeftArm", {{kLeftUpperArm, {40, 0, -20}}, {kLeftForearm, {20, 0, 0}}, {kChest, {0, 10, 0}}})},
      {kRightUpperArm, flinch(s, "FlinchRightArm", {{kRightUpperArm, {40, 0, 20}}, {kRightForearm, {20, 0, 0}}, {kChest, {0, -10, 0}}})},
      {kLeftThigh, flinch(s, "FlinchLeftLeg", {{kLeftThigh, {-15, 0, 0}}, {kLeftShin, {35, 0, 0}}, {kChest, {5, 0, -6}}})},
      {kRightThigh, flinch(s, "FlinchRightLeg", {{kRightThigh, {-15, 0, 0}}, {kRightShin, {35, 0, 0}}, {kChest, {5, 0, 6}}})},
  };
  return c;
}

}  // namespace

const ZombieClips& zombieClips() {
  static const ZombieClips clips = makeClips();
  return clips;
}

ControllerHandle zombieController(const SkeletonHandle& skeleton) {
  const ZombieClips& clips = zombieClips();
  auto c = std::make_shared<AnimatorController>();
  c->skeleton = skeleton;
  c->speedParameter = "Speed";
  c->idle = clips.idle;
  for (const ClipHandle& g : clips.gaits) c->gaits.push_back({g});
  c->measureGaits({skeleton->find(kLeftFoot), skeleton->find(kRightFoot)});
  AnimatorAction swing;
  swing.trigger = "Attack";
  swing.clip = clips.attack;
  swing.mask = c->maskBelow({skeleton->find(kChest)});
  swing.fadeIn = 0.12f;
  swing.fadeOut = 0.25f;
  swing.timedMarker = kImpactMarker;
  c->actions.push_back(std::move(swing));
  c->flinch.trigger = "Hit";
  for (const auto& [bone, clip] : clips.flinches) c->flinch.byBone.emplace_back(skeleton->find(bone), clip);
  c->final = {"death", clips.death, 0.15f};
  return c;
}

}  // namespace rw::content

#pragma once
// The zombie's clips, generated once per process on the reference skeleton
// (turns, and small shifts of the hips, so they fit every body): a swaying
// idle, a limping shamble, a lurching run, a two-handed overhead swing whose
// blow lands at its "Impact" marker, a fall onto the back, and a flinch for
// each body region. The gaits' legs are solved from where the feet should
// be, so a planted foot stays planted; the rest is keyed poses and a few
// curves.
#include <string>
#include <utility>
#include <vector>

#include "platform/anim/AnimatorController.h"

namespace rw::content {

inline constexpr const char* kImpactMarker = "Impact";

struct ZombieClips {
  ClipHandle idle, attack, death;
  // From the limping walk to the lurching run, each a little faster than the
  // last, so any crowd speed lies between two gaits of nearly one stride.
  std::vector<ClipHandle> gaits;
  // Flinches by the bone they answer for, the chest's first.
  std::vector<std::pair<std::string, ClipHandle>> flinches;
};

const ZombieClips& zombieClips();

// What a zombie of this skeleton plays from the parameters the game sets:
// "Speed" (gaits), "Attack" (the swing), "Hit" (a flinch on the limb hit)
// and "death" (the fall). Its gaits are measured on this skeleton.
ControllerHandle zombieController(const SkeletonHandle& skeleton);

}  // namespace rw::content

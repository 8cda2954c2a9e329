#pragma once
// The player's hands and forearms as they hold a gun: gloved, in the sleeves
// of a dark field jacket, built in the gun's frame at the places the gun is
// held, so each hand rides the bone of what it holds.
#include "content/art/GunParts.h"

namespace rw::content {

// A pistol grip: the middle of its top (under the receiver, behind the
// trigger), how far its bottom leans back, and its thickness across.
struct Grip {
  Vec3 top{0};
  float rakeDegrees = 18;
  float width = 0.03f;
};

// The right hand wrapped round a pistol grip, the index finger on the
// trigger, the forearm running back and down out of view.
void rightHandOnGrip(PartMesh& mesh, const Grip& grip);
// The left hand cupped under a handguard or a pump, fingers up its left side
// and the thumb on its right; `at` is the middle of the handguard's bottom.
void leftHandUnder(PartMesh& mesh, const Vec3& at, float width);
// The left hand round an upright grip (a launcher's front grip), or round
// the right hand on a pistol.
void leftHandOnGrip(PartMesh& mesh, const Grip& grip);
// A fist round a knife's handle, the blade along +Z.
void rightFistOnHandle(PartMesh& mesh, const Vec3& middle, float length);

}  // namespace rw::content

#pragma once
// One gun's art while it is drawn: a mesh for each look (metal, polymer or
// wood, the glowing parts) on each held bone, the hands on theirs, and the
// figures of how it is held. finish() turns it into the HeldGunLook that the
// view model plays and the showroom shows: one rigid model, parts sharing
// the gun kit's materials (so the held gun costs a handful of draws).
#include <cstdint>
#include <string>

#include "combat/HeldGunLook.h"
#include "content/art/GunParts.h"
#include "content/art/HeldArms.h"

namespace rw::content {

// The colours guns are painted in: dark, worn, a little warm.
namespace gun_paint {
inline constexpr Color kGunmetal{0.24f, 0.245f, 0.255f, 1};
inline constexpr Color kBlued{0.29f, 0.3f, 0.32f, 1};
inline constexpr Color kWorn{0.5f, 0.5f, 0.48f, 1};        // edges rubbed bright
inline constexpr Color kPolymer{0.19f, 0.19f, 0.195f, 1};
inline constexpr Color kWood{0.36f, 0.2f, 0.11f, 1};       // oiled, dark red-brown
inline constexpr Color kTan{0.62f, 0.53f, 0.38f, 1};        // flat dark earth
inline constexpr Color kOlive{0.34f, 0.37f, 0.25f, 1};
inline constexpr Color kBrass{0.72f, 0.56f, 0.26f, 1};
inline constexpr Color kCopper{0.7f, 0.4f, 0.2f, 1};
inline constexpr Color kRust{0.55f, 0.2f, 0.11f, 1};
inline constexpr Color kSteel{0.56f, 0.57f, 0.6f, 1};
}  // namespace gun_paint

// The materials every gun shares, by the index its parts name.
enum GunLookIndex : int { kMetalLook = 0, kMatteLook = 1, kClothLook = 2, kGlowLook = 3 };

// The aimed place of a gun whose sights sit `sightHeight` above its grip:
// the sight line on the view's axis, the grip `distance` ahead of the eye.
inline Vec3 aimedAt(float sightHeight, float distance) { return {0, -sightHeight, distance}; }

class GunSketch {
 public:
  GunSketch(std::string name, std::uint32_t seed);

  PartMesh metal, matte, glowing;  // the gun's body
  PartMesh magazine, bolt;         // its moving parts
  PartMesh leftArm, rightArm;
  GunLookIndex magazineLook = kMetalLook;
  GunLookIndex boltLook = kMetalLook;
  Color glowColor{0, 0, 0, 1};  // the glowing parts' light
  float glowIntensity = 2;
  HeldGunLook look;             // how it is held; model and materials are filled in

  // The off hand under the handguard at `at` (or round an upright grip):
  // its arm, and where the look's moves take it from.
  void offHandUnder(const Vec3& at, float width);
  void offHandOn(const Grip& grip);

  HeldGunLook finish();

 private:
  std::string name_;
};

}  // namespace rw::content

/*
 * Turns the pieces drawn for one gun into a single rigid model whose parts pick their materials by
 * index. Callers first draw into the sketch's public meshes and set its looks, glow and hold
 * figures; finish() then gathers them. Since finish() spends the mesh builders, it comes last and
 * once per sketch.
 */
#include "content/art/GunSketch.h"

namespace rw::content {

namespace {

Material sharedLook(const char* name, float roughness, float metallic) {
  Material m = makeMaterial(name, Color::white());
  m->roughness = roughness;
  m->metallic = metallic;
  return m;
}

// Made once per process: every gun's parts batch on the same three looks.
const Material& gunMetal() {
  static const Material m = sharedLook("GunMetal", 0.45f, 0.35f);
  return m;
}
const Material& gunMatte() {
  static const Material m = sharedLook("GunMatte", 0.78f, 0);
  return m;
}
const Material& gunCloth() {
  static const Material m = sharedLook("GunCloth", 0.95f, 0);
  return m;
}

}  // namespace

// The name is moved from only in the last initialiser, and name_ is also the last member declared,
// so the meshes have read it by then.
GunSketch::GunSketch(std::string name, std::uint32_t seed)
    : metal(name + "Metal", seed),
      matte(name + "Matte", seed + 1),
      glowing(name + "Glow", seed + 2),
      magazine(name + "Magazine", seed + 3),
      bolt(name + "Bolt", seed + 4),
      leftArm(name + "LeftArm", seed + 5),
      rightArm(name + "RightArm", seed + 6),
      name_(std::move(name)) {
  glowing.grain = 0;
}

void GunSketch::offHandUnder(const Vec3& at, float width) {
  leftHandUnder(leftArm, at, width);
  look.offHandGrip = at;
}

void GunSketch::offHandOn(const Grip& grip) {
  leftHandOnGrip(leftArm, grip);
  look.offHandGrip = grip.top;
}

HeldGunLook GunSketch::finish() {
  auto model = std::make_shared<RigidModel>();
  model->name = name_;
  model->boneCount = kHeldBoneCount;
  // Empty meshes add no part, so a gun drawn without a bolt carries nothing for it.
  auto add = [&](PartMesh& mesh, int bone, int material) {
    if (mesh.faceCount() > 0) model->parts.push_back({bone, mesh.build(), glm::mat4(1.0f), material});
  };
  add(metal, kGunBone, kMetalLook);
  add(matte, kGunBone, kMatteLook);
  add(glowing, kGunBone, kGlowLook);
  add(magazine, kMagazineBone, magazineLook);
  add(bolt, kBoltBone, boltLook);
  add(leftArm, kLeftHandBone, kClothLook);
  add(rightArm, kRightHandBone, kClothLook);

  Material glow = makeMaterial(name_ + "Glow", glowColor);
  glow->unlit = true;
  glow->emission = glowColor;
  glow->emissionIntensity = glowIntensity;
  look.model = std::move(model);
  // The order has to follow GunLookIndex: parts hold these positions as numbers.
  look.materials = {gunMetal(), gunMatte(), gunCloth(), glow};
  look.glowMaterial = kGlowLook;
  return look;
}

}  // namespace rw::content

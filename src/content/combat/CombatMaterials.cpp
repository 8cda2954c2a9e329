#include "content/combat/CombatMaterials.h"

namespace rw::content {

Material zombieSkinMaterial() {
  static const Material m = makeMaterial("ZombieSkin", {0.35f, 0.5f, 0.3f, 1});
  return m;
}

Material mirrorMaterial() {
  static const Material m = makeMaterial("Mirror", {0.8f, 0.85f, 0.9f, 1});
  return m;
}

Material laserBeamMaterial() {
  static const Material m = makeMaterial("LaserBeam", Color::red());
  return m;
}

Material flameMaterial() {
  static const Material m = makeMaterial("Flame", {1, 0.55f, 0.1f, 1});
  return m;
}

Material bulletHoleDecalMaterial() {
  static const Material m = makeMaterial("BulletHoleDecal", {0.08f, 0.08f, 0.08f, 1});
  return m;
}

Material metalMaterial() {
  static const Material m = makeMaterial("Metal", {0.5f, 0.52f, 0.55f, 1});
  return m;
}

PhysicMaterialRef metalSurface() {
  static const PhysicMaterialRef m = std::make_shared<const PhysicMaterial>(PhysicMaterial{"Metal", 0.4f, 0.1f});
  return m;
}

}  // namespace rw::content

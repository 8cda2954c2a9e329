/*
 * Makes the materials of the fight on first request and hands the same shared handle to later
 * callers. Each function keeps its result in a local static, so a surface can be recognised by
 * comparing handles; building a second material with the same values would break that match. The
 * decals go through one helper, and a look that needs more is finished inside the static's
 * initialiser.
 */
#include "content/combat/CombatMaterials.h"

#include "content/art/EffectTextures.h"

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
  static const Material m = [] {
    Material beam = makeMaterial("LaserBeam", Color::red());
    beam->blend = MaterialData::Blend::Additive;  // it adds light
    return beam;
  }();
  return m;
}

Material flameMaterial() {
  // The flame is its particles; the beam underneath it shows nothing.
  static const Material m = makeMaterial("Flame", {1, 0.55f, 0.1f, 0});
  return m;
}

namespace {

// A decal's look: its texture's alpha is its shape; it takes the surface's light.
Material decal(const char* name, TextureHandle texture, float roughness) {
  Material m = makeMaterial(name, Color::white());
  // Taken by value and moved on, so the handle is not copied a second time.
  m->mainTexture = std::move(texture);
  m->blend = MaterialData::Blend::Alpha;
  m->roughness = roughness;
  return m;
}

}  // namespace

Material bulletHoleDecalMaterial() {
  static const Material m = decal("BulletHoleDecal", bulletHoleTexture(), 0.9f);
  return m;
}

Material metalHoleDecalMaterial() {
  static const Material m = [] {
    Material d = decal("MetalHoleDecal", metalDentTexture(), 0.35f);
    // Set before the static takes the handle, so callers get the finished look.
    d->metallic = 0.6f;
    return d;
  }();
  return m;
}

Material bloodDecalMaterial() {
  static const Material m = decal("BloodDecal", bloodSplatTexture(), 0.3f);
  return m;
}

Material scorchDecalMaterial() {
  static const Material m = decal("ScorchDecal", scorchTexture(), 1.0f);
  return m;
}

Material metalMaterial() {
  static const Material m = makeMaterial("Metal", {0.5f, 0.52f, 0.55f, 1});
  return m;
}

PhysicMaterialRef metalSurface() {
  // The pointer is to const, so one collider holding it cannot change the surface for the others.
  static const PhysicMaterialRef m = std::make_shared<const PhysicMaterial>(PhysicMaterial{"Metal", 0.4f, 0.1f});
  return m;
}

}  // namespace rw::content

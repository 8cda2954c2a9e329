/*
 * Builds the barrel, the crate and the crate's wreck as templates: each wraps a builder that
 * assembles a fresh object from colliders, a visible model and a damage component. What comes
 * after destruction is itself a template stored on that component, so the fire or the planks cost
 * nothing until they are spawned. The materials are shared between copies through function-local
 * statics.
 */
#include "content/combat/CombatProps.h"

#include <utility>

#include "combat/Health.h"
#include "content/art/ArtLibrary.h"
#include "content/combat/CombatMaterials.h"
#include "content/combat/ProjectileTemplates.h"
#include "content/sound/SoundLibrary.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshRendererAccess.h"
#include "platform/render/ParticleEffect.h"
#include "platform/shooter/ExplosiveProp.h"

namespace rw::content {

namespace {

Material woodMaterial() {
  static const Material m = makeMaterial("Wood", {0.45f, 0.32f, 0.18f, 1});
  return m;
}

// The fuel drum and the crate wear the levels' own painted metal and wood.
Material barrelMaterial() {
  static const Material m = art::barrelMaterial({0.7f, 0.1f, 0.05f, 1});
  return m;
}

Material crateMaterial() {
  static const Material m = art::crateMaterial();
  return m;
}

// A generated mesh on a child of `parent` at `at` (the mesh stands on its
// origin), only seen.
void addModel(World& world, SceneObject& parent, const char* name, Vec3 at, MeshHandle mesh, const Material& material) {
  // Parented to the prop, so the visible mesh follows the object that carries the collider.
  SceneObject& o = world.createObject(name, &parent.transform());
  o.transform().setLocalPosition(at);
  auto& r = o.addComponent<MeshRenderer>();
  r.asset = std::move(mesh);
  r.setMaterial(material);
}

}  // namespace

SpawnTemplate explosiveBarrelTemplate() {
  return SpawnTemplate("ExplosiveBarrel", [](World& world) -> SceneObject& {
    SceneObject& o = world.createObject("ExplosiveBarrel");
    o.setTag("Metal");
    auto& c = o.addComponent<CapsuleCollider>();
    c.setRadius(0.3f);
    c.setHeight(1.0f);
    // A height of 1 centred at 0.5 spans y from 0 to 1, so the barrel's origin is at its foot and
    // the mesh needs no offset.
    c.setCenter({0, 0.5f, 0});
    c.setSharedMaterial(metalSurface());
    addModel(world, o, "BarrelMesh", {0, 0, 0}, art::barrelMesh(), barrelMaterial());
    ExplosiveProp& prop = o.addComponent<ExplosiveProp>();
    prop.hitPoints = 100;  // one gun hit, or a few zombie blows
    prop.blast = {6, 150, 12};
    prop.explosionEffect = SpawnTemplate("BarrelFire", [](World& w) -> SceneObject& {
      SceneObject& fire = w.createObject("BarrelFire");
      fire.addComponent<ParticleEffect>().duration = 2;
      // Removal matches the effect's 2 seconds; change both together, or the fire is cut short or
      // an empty object lingers.
      w.destroyAfter(fire, 2);
      return fire;
    });
    prop.explosionSound = sound::clip("BarrelBlast");
    return o;
  });
}

SpawnTemplate crateWreckTemplate() {
  return SpawnTemplate("CrateWreck", [](World& world) -> SceneObject& {
    SceneObject& wreck = world.createObject("CrateWreck");
    for (int i = 0; i < 4; ++i) {
      SceneObject& plank = world.createObject("Plank", &wreck.transform());
      // Gives x of -0.3, -0.1, 0.1 and 0.3 at heights 0.1, 0.22, 0.34 and 0.46. Planks are 0.05
      // thick, so 0.07 of air separates neighbours and no two bodies start inside each other.
      plank.transform().setLocalPosition({-0.3f + 0.2f * float(i), 0.1f + 0.12f * float(i), 0});
      plank.addComponent<BoxCollider>().setSize({0.9f, 0.05f, 0.15f});
      plank.addComponent<Rigidbody>().setMass(1);
      MeshRendererAccess::addBox(plank, {0.9f, 0.05f, 0.15f}, woodMaterial());
    }
    world.destroyAfter(wreck, 20);
    return wreck;
  });
}

SpawnTemplate healthCrateTemplate(float hitPoints) {
  // The hit points are captured by value, so the template keeps its own figure after this call has
  // returned.
  return SpawnTemplate("Crate", [hitPoints](World& world) -> SceneObject& {
    SceneObject& o = world.createObject("Crate");
    o.setTag("Wood");
    o.addComponent<BoxCollider>().setSize({1, 1, 1});
    o.addComponent<Rigidbody>().setMass(15);
    // The box is centred on the origin and reaches 0.5 below it, while the mesh stands on its own
    // origin, so the mesh is lowered by half. A crate placed on a floor therefore needs its origin
    // 0.5 above it, unlike the barrel.
    addModel(world, o, "CrateMesh", {0, -0.5f, 0}, art::crateMesh(), crateMaterial());
    Health& h = o.addComponent<Health>();
    h.startingHealth = hitPoints;
    // Start and maximum are set to the same figure, so a crate begins at full health.
    h.maxHealth = hitPoints;
    h.replaceWhenDead = true;
    h.deadReplacement = crateWreckTemplate();
    return o;
  });
}

}  // namespace rw::content

/*
 * Builds the hazards a level places: a mine, a hanging sign and a barricade with its wreck. Each
 * template pairs simple colliders with visible shapes and leaves the reaction to one component on
 * the root, which is given its hit points or its blast, effect and sound here. The barricade
 * carries its wreck as a template, so the loose planks are made only when it breaks.
 */
#include "content/combat/LevelHazards.h"

#include <string>

#include "content/SceneBlocks.h"
#include "content/sound/SoundLibrary.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRendererAccess.h"
#include "platform/render/ParticleEffect.h"
#include "platform/shooter/BreakableProp.h"
#include "platform/shooter/FallingProp.h"
#include "platform/shooter/LandMine.h"

namespace rw::content {

namespace {

Material mineMaterial() {
  static const Material m = surface("MineCasing", {0.22f, 0.25f, 0.17f, 1}, 0.5f, 0.6f);
  return m;
}

Material mineLightMaterial() {
  static const Material m = [] {
    Material r = surface("MineLight", {0.6f, 0.05f, 0.02f, 1}, 0.4f);
    // The lamp glows by its own emission, so it stays visible where little light falls on the
    // mine.
    r->emission = {1, 0.1f, 0.05f, 1};
    r->emissionIntensity = 2;
    return r;
  }();
  return m;
}

Material signMaterial() {
  static const Material m = surface("SignBoard", {0.55f, 0.45f, 0.12f, 1}, 0.7f, 0.3f);  // faded yellow tin
  return m;
}

Material plankMaterial() {
  static const Material m = surface("BarricadePlank", {0.36f, 0.26f, 0.15f, 1}, 0.9f);
  return m;
}

SpawnTemplate blastFire(float seconds) {
  // One captured figure drives both the effect's length and the object's removal, so the two
  // cannot drift apart.
  return SpawnTemplate("BlastFire", [seconds](World& w) -> SceneObject& {
    SceneObject& fire = w.createObject("BlastFire");
    auto& flame = fire.addComponent<ParticleEffect>();
    flame.duration = seconds;
    flame.startColor = {1, 0.55f, 0.2f, 1};
    w.destroyAfter(fire, seconds);
    return fire;
  });
}

}  // namespace

SpawnTemplate landMineTemplate() {
  return SpawnTemplate("LandMine", [](World& world) -> SceneObject& {
    SceneObject& o = world.createObject("LandMine");
    o.setTag("Metal");
    // Stepped on anywhere over the plate, and struck by a shot at the casing.
    auto& trigger = o.addComponent<SphereCollider>();
    trigger.setRadius(0.5f);
    // A trigger does not block movement, so a walker can enter the sphere. It reaches 0.5 from the
    // centre while the casing reaches 0.18, so stepping close beside the casing counts too.
    trigger.setTrigger(true);
    SceneObject& casing = world.createObject("MineCasing", &o.transform());
    // Half of the 0.08 height, so the casing's underside rests at the mine's origin.
    casing.transform().setLocalPosition({0, 0.04f, 0});
    MeshRendererAccess::addCylinder(casing, {0.36f, 0.08f, 0.36f}, mineMaterial());
    casing.addComponent<BoxCollider>().setSize({0.36f, 0.08f, 0.36f});
    SceneObject& light = world.createObject("MineLight", &o.transform());
    // The casing's top is at 0.08. The lamp is 0.04 across, so it spans 0.07 to 0.11 and sits
    // slightly sunk in the top instead of floating.
    light.transform().setLocalPosition({0, 0.09f, 0});
    MeshRendererAccess::addSphere(light, 0.04f, mineLightMaterial());
    LandMine& mine = o.addComponent<LandMine>();
    mine.blast = {4, 160, 15};
    mine.explosionEffect = blastFire(1.5f);
    mine.explosionSound = sound::clip("GrenadeBlast");
    return o;
  });
}

SpawnTemplate hangingSignTemplate() {
  return SpawnTemplate("HangingSign", [](World& world) -> SceneObject& {
    SceneObject& o = world.createObject("HangingSign");
    o.setTag("Metal");
    // One size serves the collider and the mesh, so shots land where the board is seen.
    const Vec3 board{1.6f, 0.8f, 0.05f};
    o.addComponent<BoxCollider>().setSize(board);
    MeshRendererAccess::addBox(o, board, signMaterial());
    // Held up where it hangs until it is shot loose.
    auto& body = o.addComponent<Rigidbody>();
    body.setMass(8);
    // A kinematic body ignores gravity and impacts, so the mass only matters once the sign is
    // loose.
    body.setKinematic(true);
    o.addComponent<FallingProp>().hitPoints = 30;
    return o;
  });
}

SpawnTemplate barricadeWreckTemplate() {
  return SpawnTemplate("BarricadeWreck", [](World& world) -> SceneObject& {
    SceneObject& wreck = world.createObject("BarricadeWreck");
    for (int i = 0; i < 4; ++i) {
      SceneObject& plank = world.createObject("LoosePlank", &wreck.transform());
      // Places x at -0.9, -0.3, 0.3 and 0.9. Planks are 1.1 long, so neighbours overlap seen from
      // above; each is raised 0.05, exactly its thickness, so they touch without starting inside
      // one another.
      plank.transform().setLocalPosition({-0.9f + 0.6f * float(i), 0.1f + 0.05f * float(i), 0.1f * float(i % 2)});
      // Turns the planks by -20, -5, 10 and 25 degrees, so the heap does not look stacked.
      plank.transform().setLocalEulerAngles({0, 15.0f * float(i) - 20, 0});
      const Vec3 size{1.1f, 0.05f, 0.2f};
      plank.addComponent<BoxCollider>().setSize(size);
      plank.addComponent<Rigidbody>().setMass(2);
      MeshRendererAccess::addBox(plank, size, plankMaterial());
    }
    world.destroyAfter(wreck, 20);
    return wreck;
  });
}

SpawnTemplate barricadeTemplate() {
  return SpawnTemplate("Barricade", [](World& world) -> SceneObject& {
    SceneObject& o = world.createObject("Barricade");
    o.setTag("Wood");
    // The barricade's own box is what the navmesh sees and what blocks the
    // way; its planks across two posts are only seen.
    const Vec3 size{2.6f, 1.2f, 0.25f};
    // Centred on the origin, so the barricade reaches 0.6 below it and must be placed that far
    // above the floor to stand on it.
    o.addComponent<BoxCollider>().setSize(size);
    MeshRendererAccess::addBox(o, size, plankMaterial());
    for (int i = 0; i < 3; ++i) {
      SceneObject& plank = world.createObject("BarricadePlank", &o.transform());
      // Rows at -0.35, 0 and 0.35. The box's front face is at 0.125 and a plank spans 0.12 to
      // 0.16, so it is set slightly into the face and leaves no gap.
      plank.transform().setLocalPosition({0, -0.35f + 0.35f * float(i), 0.14f});
      plank.transform().setLocalEulerAngles({0, 0, i == 1 ? 6.0f : -4.0f});
      // At 2.8 wide the planks overhang the 2.6 box by 0.1 at either end; that overhang has no
      // collider.
      MeshRendererAccess::addBox(plank, {2.8f, 0.22f, 0.04f}, plankMaterial());
    }
    BreakableProp& prop = o.addComponent<BreakableProp>();
    prop.hitPoints = 120;
    prop.brokenVersion = barricadeWreckTemplate();
    prop.breakSound = sound::clip("WoodHit");
    return o;
  });
}

}  // namespace rw::content

/*
 * Fills one ShotImpacts object with what a bullet does to each kind of surface. Rows are keyed by
 * the tag the props give themselves, such as Metal on the barrel and Wood on the crate, so a
 * renamed tag would drop to the fallback.
 */
#include "content/combat/SurfaceImpacts.h"

#include "combat/ShotImpacts.h"
#include "content/combat/CombatEffects.h"
#include "content/combat/CombatMaterials.h"
#include "content/sound/SoundLibrary.h"
#include "platform/core/World.h"

namespace rw::content {

ShotImpacts& buildShotImpacts(World& world) {
  ShotImpacts& impacts = world.createObject("ShotImpacts").addComponent<ShotImpacts>();
  // Untagged walls and floors are concrete and plaster.
  impacts.fallback = {"", dustTemplate(), sound::clip("ConcreteHit"), kDefaultHolePool};
  impacts.surfaces = {
      {"Metal", sparksTemplate(), sound::clip("MetalHit"), kMetalHolePool},
      {"Wood", splintersTemplate(), sound::clip("WoodHit"), kDefaultHolePool},
      {"Concrete", dustTemplate(), sound::clip("ConcreteHit"), kDefaultHolePool},
      {"Dirt", dirtTemplate(), sound::clip("DirtHit"), ""},
  };
  impacts.blood = bloodSprayTemplate();
  impacts.gush = bloodGushTemplate();
  impacts.wound = bloodDecalMaterial();
  // The same shared handle as the wound, so a change to that material shows in both.
  impacts.splash = bloodDecalMaterial();
  return impacts;
}

}  // namespace rw::content

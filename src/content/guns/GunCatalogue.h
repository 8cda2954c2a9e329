#pragma once
// Every gun of the game, one row each: its names (with their odd spellings
// side by side), what the weapon shops show and sell of it, which control
// set carries it and at what place, how it fires, and the functions that
// build it and its model. The shop screens, the main menu, the level's two
// control sets and the tests read this table and nothing else: a new gun is
// a new row.
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"

namespace rw {
struct HeldGunLook;
class Button;
class SceneObject;
class SkinnedMeshRenderer;
class Transform;
class WeaponShop;
class World;
}  // namespace rw

namespace rw::content {

struct GunRow;

// The two weapon families the shops write to "Weapons"; each has its own
// control set in the level.
enum class GunFamily { Assault, Exective };
// "Assault" or "Exective", as "Weapons" holds it.
const char* familyName(GunFamily family);
// The key a selection of the family stores its slot under: "Weapon" (the
// framework arsenal's place) or "AssaultWeapon" (the switcher's place).
const char* slotKey(GunFamily family);

// The arsenal's place of the level's hand grenade: no gun row takes it.
inline constexpr int kGrenadeSlot = 2;

// The weapon shops' five property bars, in slider units.
struct ShopBars {
  float damage, fireRate, reloadTime, spread, accuracy;
};

// What the weapon shops show and sell of a gun.
struct ShopListing {
  int price;  // "TotalCash"; the always-owned gun's is never asked
  // The shops' field that names the gun's button, for the guns the game
  // knows by name; none: the button is only in the shops' list of guns.
  Ref<Button> WeaponShop::*button;
  ShopBars bars;
};

// How a framework gun of the "Assault" set fires (FrameworkWeapon's figures).
struct FrameworkFiring {
  float damage;  // per ray
  float rateOfFire;
  bool semiAutomatic;
  float range;
  int pellets;
  float spread, spreadPerShot, maxSpread;
  int magazine;
  float reloadTime;
  float meleeSwingDelay;  // above 0: a melee weapon
  float noiseRadius;      // how far zombies hear it
};

// How one of the game's own ray-cast guns fires (Weapon's figures).
struct RayFiring {
  bool semiAutomatic;
  float power, forceMultiplier, rateOfFire, range;
  int ammoCapacity;
  float reloadTime;
  float accuracy, accuracyDropPerShot, accuracyRecoverRate;
  int burstRate;
  // Each shot kicks the gun's model back and tips it up, each between the
  // two figures (metres, degrees); it eases home at this rate a second.
  Vec2 kickBack{0.04f, 0.06f};
  Vec2 kickRotation{3, 5};
  float recoilRecoveryRate = 10;
};

// How one of the game's own beam guns burns (Weapon's figures).
struct BeamFiring {
  float maxBeamHeat, beamPower, range;
  float startBeamWidth, endBeamWidth;
  Color beamColor;
  int reflections;  // bounces off mirrors; 0: the beam does not bounce
};

// How one of the game's own projectile guns launches (Weapon's figures and
// its rounds): a rocket that splits on impact into seeking bomblets.
struct ProjectileFiring {
  float rateOfFire;
  int ammoCapacity;
  float reloadTime;
  float rocketDamage;   // a direct hit
  int bomblets;         // released on impact: one more than this
  float bombletDamage;  // each bomblet's direct hit
  float seekRate;       // how fast a bomblet turns to its target
};

using GunFiring = std::variant<FrameworkFiring, RayFiring, BeamFiring, ProjectileFiring>;

// Where a gun is built: under its control set's camera (a framework gun) or
// its switcher (one of the game's own guns).
struct GunMount {
  World& world;
  Transform* parent;
  SceneObject* player = nullptr;  // who holds a framework gun, and whose camera aims it
  Transform* aim = nullptr;
  std::uint32_t hitMask = 0;      // what a framework gun's rays can hit
};

// Builds the gun's object under the mount and returns it.
using GunBuilder = SceneObject& (*)(const GunMount& mount, const GunRow& gun);
// What the player sees of the gun in his hands (content/art/GunModels.h).
using GunArt = const HeldGunLook& (*)();

struct GunRow {
  const char* name;          // its shop button and the shops' field, "gun_<name>" its picture
  const char* ownershipKey;  // the key that records it is bought; "" when it needs none
  const char* objectName;    // its object in the level (a framework gun's weaponName)
  const char* label;         // the words on its shop button
  GunFamily family;
  int slot;  // its place in its family's set, as the shop stores it
  std::optional<ShopListing> shop;  // none: the shops do not show it
  GunFiring firing;
  GunBuilder build;
  GunArt model;  // its model, held first-person and turned in the showroom
};

// Every gun: the shops' guns first, in their order, then the guns only the
// level carries.
const std::vector<GunRow>& gunCatalogue();
// The guns the shops sell, in their order: selection code c is entry c - 1;
// entry 0 is always owned and the k-th gun that must be bought is entry k + 1.
std::vector<const GunRow*> shopGuns();
// A family's set by place (the arsenal's weapon order, the switcher's list);
// a place no gun takes is null.
std::vector<const GunRow*> familySet(GunFamily family);

// Shows the gun's model on `object` as it rests, out of anyone's hands (the
// showroom, a gallery stand): the model's parts on their bones at home.
SkinnedMeshRenderer& showGunModel(SceneObject& object, const GunRow& gun);

}  // namespace rw::content

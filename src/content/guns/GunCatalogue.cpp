/*
 * Holds the one table of guns and the views other code takes of it. The table is built on the
 * first call to gunCatalogue and stays constant after that; shopGuns and familySet return fresh
 * lists of pointers into it, one by row order and one by slot. Building a gun goes through the
 * function pointers in its row, so the table ties the names, figures, builders and models
 * together. showGunModel uses the same rows to display a gun that nobody holds.
 */
#include "content/guns/GunCatalogue.h"

#include "combat/HeldGunLook.h"
#include "content/art/GunModels.h"
#include "content/guns/ExectiveGuns.h"
#include "content/guns/FrameworkGuns.h"
#include "menus/WeaponShop.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"

namespace rw::content {

const char* familyName(GunFamily family) { return family == GunFamily::Assault ? "Assault" : "Exective"; }

// The keys do not follow the family names: "AssaultWeapon" belongs to Exective, while Assault uses
// plain "Weapon". Swapping them to match would make each family read the other's slot.
const char* slotKey(GunFamily family) { return family == GunFamily::Assault ? "Weapon" : "AssaultWeapon"; }

namespace {

using enum GunFamily;

// Row order and slot are separate things. Order decides the shops' selection codes, so RailGun,
// the sixth sold gun, has code 6 whatever its slot; inserting a sold gun in the middle renumbers
// those after it. Slots must be zero or more and differ within a family, and Assault leaves 2 free
// for the grenade. Framework figures are positional, so a value out of order still compiles if its
// type fits. Damage counts per ray: the shotgun's 14 with 8 pellets makes 112 when every pellet
// hits.
std::vector<GunRow> makeCatalogue() {
  // Shop bars:        damage, fire rate, reload, spread, accuracy.
  // Framework firing: damage, rate, semi, range, pellets, spread, per shot, max, magazine, reload, swing, noise.
  return {
      {.name = "MP5", .ownershipKey = "", .objectName = "MP5", .label = "MP5", .family = Assault, .slot = 4,
       .shop = ShopListing{0, &WeaponShop::MP5, {0.30f, 0.80f, 0.30f, 0.40f, 0.60f}},
       .firing = FrameworkFiring{22, 11, false, 120, 1, 0.01f, 0.003f, 0.045f, 30, 1.8f, 0, 30},
       .build = buildFrameworkGun, .model = mp5Art},
      {.name = "AK47", .ownershipKey = "AK47", .objectName = "AK47", .label = "AK-47", .family = Assault, .slot = 5,
       .shop = ShopListing{100, &WeaponShop::AK47, {0.45f, 0.70f, 0.40f, 0.45f, 0.65f}},
       .firing = FrameworkFiring{34, 9, false, 150, 1, 0.014f, 0.005f, 0.06f, 30, 2.2f, 0, 40},
       .build = buildFrameworkGun, .model = ak47Art},
      {.name = "ShotGun", .ownershipKey = "ShotGun", .objectName = "ShotGun", .label = "Shotgun", .family = Assault,
       .slot = 3,
       .shop = ShopListing{250, &WeaponShop::ShotGun, {0.80f, 0.25f, 0.70f, 0.90f, 0.30f}},
       .firing = FrameworkFiring{14, 1.3f, false, 40, 8, 0.05f, 0.01f, 0.08f, 8, 2.6f, 0, 45},
       .build = buildFrameworkGun, .model = shotgunArt},
      {.name = "M4", .ownershipKey = "M4", .objectName = "M4", .label = "M4", .family = Assault, .slot = 6,
       .shop = ShopListing{400, &WeaponShop::M4, {0.50f, 0.75f, 0.40f, 0.35f, 0.75f}},
       .firing = FrameworkFiring{30, 11, false, 150, 1, 0.01f, 0.004f, 0.05f, 30, 2.0f, 0, 38},
       .build = buildFrameworkGun, .model = m4Art},
      {.name = "ScarL", .ownershipKey = "ScarL", .objectName = "ScarL", .label = "SCAR-L", .family = Assault,
       .slot = 15,
       .shop = ShopListing{600, &WeaponShop::ScarL, {0.60f, 0.65f, 0.45f, 0.30f, 0.80f}},
       .firing = FrameworkFiring{44, 8, false, 180, 1, 0.008f, 0.004f, 0.045f, 20, 2.3f, 0, 42},
       .build = buildFrameworkGun, .model = scarArt},
      {.name = "RailGun", .ownershipKey = "RailGun", .objectName = "RailGun", .label = "Rail gun",
       .family = Exective, .slot = 0,
       .shop = ShopListing{900, &WeaponShop::RailGun, {0.90f, 0.20f, 0.80f, 0.05f, 0.95f}},
       .firing = RayFiring{.semiAutomatic = true, .power = 120, .forceMultiplier = 15, .rateOfFire = 1.5f,
                           .range = 300, .ammoCapacity = 8, .reloadTime = 2.2f, .accuracy = 98,
                           .accuracyDropPerShot = 4, .accuracyRecoverRate = 0.8f, .burstRate = 8,
                           .kickBack = {0.06f, 0.08f}, .kickRotation = {6, 8}, .recoilRecoveryRate = 7},
       .build = buildRailGun, .model = railGunArt},
      {.name = "BeamGun", .ownershipKey = "BeamGun", .objectName = "BeamGun", .label = "Beam gun",
       .family = Exective, .slot = 1,
       .shop = ShopListing{1200, &WeaponShop::BeamGun, {0.70f, 0.90f, 0.50f, 0.10f, 0.85f}},
       .firing = BeamFiring{.maxBeamHeat = 2, .beamPower = 5, .range = 120, .startBeamWidth = 0.05f,
                            .endBeamWidth = 0.08f, .beamColor = Color::red(), .reflections = 5},
       .build = buildBeamGun, .model = beamGunArt},
      // Three spellings of one gun: the shop's "FlamGun", the owner's "FlameGun", the level's "FlameThrower".
      {.name = "FlamGun", .ownershipKey = "FlameGun", .objectName = "FlameThrower", .label = "Flamer",
       .family = Exective, .slot = 2,
       .shop = ShopListing{1500, &WeaponShop::FlamGun, {0.65f, 0.95f, 0.60f, 0.60f, 0.40f}},
       .firing = BeamFiring{.maxBeamHeat = 4, .beamPower = 2, .range = 7, .startBeamWidth = 0.3f,
                            .endBeamWidth = 2.5f, .beamColor = {1, 0.5f, 0.1f, 1}, .reflections = 0},
       .build = buildFlameThrower, .model = flameGunArt},
      // The framework set's own guns, which the shops do not sell.
      {.name = "Pistol", .ownershipKey = "", .objectName = "Pistol", .label = "Pistol", .family = Assault, .slot = 0,
       .shop = std::nullopt,
       .firing = FrameworkFiring{28, 4, true, 100, 1, 0.008f, 0.006f, 0.04f, 12, 1.4f, 0, 25},
       .build = buildFrameworkGun, .model = pistolArt},
      {.name = "Knife", .ownershipKey = "", .objectName = "Knife", .label = "Knife", .family = Assault, .slot = 1,
       .shop = std::nullopt,
       .firing = FrameworkFiring{55, 2, false, 2.2f, 1, 0, 0, 0, 1, 0.01f, 0.3f, 0},
       .build = buildFrameworkGun, .model = knifeArt},
      // The game's own launcher, not sold either: it waits on the levels'
      // roofs for the game's own player to take up (WeaponPickup). Rockets
      // that split where they burst into bomblets that seek the zombies beyond.
      {.name = "Launcher", .ownershipKey = "", .objectName = "Launcher", .label = "Launcher",
       .family = Exective, .slot = 3, .shop = std::nullopt,
       .firing = ProjectileFiring{.rateOfFire = 1.2f, .ammoCapacity = 5, .reloadTime = 2.8f, .rocketDamage = 160,
                                  .bomblets = 5, .bombletDamage = 45, .seekRate = 3},
       .build = buildLauncher, .model = launcherArt},
  };
}

}  // namespace

const std::vector<GunRow>& gunCatalogue() {
  // A function-local static is built once, on first use, and is never changed, so pointers to its
  // rows stay valid for as long as the program runs normally. Returning a copy instead would leave
  // the pointers in the lists below dangling.
  static const std::vector<GunRow> rows = makeCatalogue();
  return rows;
}

// Filters without sorting, so the table's order is the shops' order. Entry 0 is MP5, with price 0
// and an empty ownership key; a different first row would become the gun that is always owned.
std::vector<const GunRow*> shopGuns() {
  std::vector<const GunRow*> guns;
  for (const GunRow& row : gunCatalogue())
    if (row.shop) guns.push_back(&row);
  return guns;
}

// Places each row at the index of its slot and grows the list only as far as the highest slot met.
// Assault reaches slot 15 with ScarL, so its list has 16 entries, with null at 2 and at 7 to 14;
// callers must check for null.
std::vector<const GunRow*> familySet(GunFamily family) {
  std::vector<const GunRow*> set;
  for (const GunRow& row : gunCatalogue()) {
    if (row.family != family) continue;
    const auto place = static_cast<std::size_t>(row.slot);
    // Rows do not come in slot order: MP5 at slot 4 sizes the list to 5, and ShotGun at 3 later
    // fills a gap. If two rows shared a slot, the later one would replace the earlier.
    if (set.size() <= place) set.resize(place + 1, nullptr);
    set[place] = &row;
  }
  return set;
}

SkinnedMeshRenderer& showGunModel(SceneObject& object, const GunRow& gun) {
  const HeldGunLook& art = gun.model();
  SkinnedMeshRenderer& shown = object.addComponent<SkinnedMeshRenderer>();
  shown.model = art.model;
  shown.materials = art.materials;
  // One identity matrix for each held bone leaves the parts in their rest position, with no hand
  // animation needed to pose them.
  shown.bonePose.assign(kHeldBoneCount, glm::mat4(1.0f));
  // Each bit of the mask hides the bone of that number, so both hands go in one assignment. Guns
  // that reload by shells also hide the magazine bone, added with |= so that the hands stay
  // hidden.
  shown.hiddenBones = (1u << kLeftHandBone) | (1u << kRightHandBone);  // nobody holds it
  if (art.reload == HeldGunLook::Reload::Shells) shown.hiddenBones |= 1u << kMagazineBone;  // nor a shell
  return shown;
}

}  // namespace rw::content

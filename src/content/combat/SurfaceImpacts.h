#pragma once
// How the level answers the player's rounds (ShotImpacts): one row per kind
// of surface, by the struck object's tag, with its effect, its sound and the
// pool its holes come from; blood and wounds on zombies.
namespace rw {
class ShotImpacts;
class World;
}  // namespace rw

namespace rw::content {

// Needs the combat pools (buildCombatPools) for its holes.
ShotImpacts& buildShotImpacts(World& world);

}  // namespace rw::content

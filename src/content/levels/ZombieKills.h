#pragma once
// Kills living zombies of the loaded level through their real death path (a
// player's hit of all their hit points on CharacterDamage), nearest to the
// player first; returns how many died. The headless script's `kill` verb
// uses it.
namespace rw {
class World;
namespace content {

int killZombies(World& world, int count);

}  // namespace content
}  // namespace rw

#pragma once
// Kills living zombies of the loaded level through their death path, nearest
// first; returns how many died. The headless script's `kill` verb uses it.
namespace rw {
class World;
namespace content {

int killZombies(World& world, int count);

}  // namespace content
}  // namespace rw

#include "content/levels/ZombieKills.h"

#include <algorithm>

#include "content/levels/StandInZombie.h"
#include "platform/core/World.h"

namespace rw::content {

int killZombies(World& world, int count) {
  int killed = 0;
  while (killed < count) {
    auto zombies = world.findAll<StandInZombie>();
    zombies.erase(std::remove_if(zombies.begin(), zombies.end(), [](StandInZombie* z) { return z->dead(); }),
                  zombies.end());
    if (zombies.empty()) break;
    zombies.front()->die();
    ++killed;
  }
  return killed;
}

}  // namespace rw::content

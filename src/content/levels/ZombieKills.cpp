/*
 * Works in passes: each gathers the zombies that still have hit points, picks the nearest and
 * deals it a blow worth all of them.
 */
#include "content/levels/ZombieKills.h"

#include <algorithm>
#include <vector>

#include <glm/geometric.hpp>

#include "combat/CharacterDamage.h"
#include "level/GameManager.h"
#include "platform/core/World.h"
#include "platform/shooter/PlayerBody.h"

namespace rw::content {

int killZombies(World& world, int count) {
  Transform* player = nullptr;
  // The player of the World that is asked, whichever World is current.
  if (GameManager* gm = world.findFirst<GameManager>())
    if (PlayerBody* body = gm->Player.get()) player = &body->transform();
  // Without a player, distances are measured from the world's origin and the blow carries a null
  // player.
  const Vec3 from = player ? player->position() : Vec3(0);
  int killed = 0;
  // A count of zero or less returns 0 at once.
  while (killed < count) {
    std::vector<CharacterDamage*> living;
    for (CharacterDamage* z : world.findAll<CharacterDamage>())
      if (z->hitPoints > 0) living.push_back(z);
    if (living.empty()) break;
    // Nearest first; the scene's order settles ties.
    CharacterDamage* z = *std::min_element(living.begin(), living.end(), [&](CharacterDamage* a, CharacterDamage* b) {
      return glm::distance(a->transform().position(), from) < glm::distance(b->transform().position(), from);
    });
    const Vec3 at = z->transform().position();
    // A zombie standing on that very point gives no direction to normalize, so +Z is used instead
    // of dividing by zero.
    const Vec3 along = glm::length(at - from) > 1e-4f ? glm::normalize(at - from) : Vec3(0, 0, 1);
    z->ApplyDamage(z->hitPoints, along, from, player, true, false);
    ++killed;
  }
  return killed;
}

}  // namespace rw::content

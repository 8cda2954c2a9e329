#pragma once
// What the guns leave behind: the pools their bullet holes come from and
// the effects they spawn at the muzzle and where they hit.
#include "platform/scene/SpawnTemplate.h"

namespace rw {
class World;
}

namespace rw::content {

// Pool names the rail gun places its holes from (build them with
// buildCombatPools before the guns start).
inline constexpr const char* kDefaultHolePool = "BulletHoles";
inline constexpr const char* kMetalHolePool = "MetalBulletHoles";

// The two pools the rail gun names: plain and metal surfaces.
void buildCombatPools(World& world, int holesEach = 20);

SpawnTemplate muzzleFlashTemplate();
SpawnTemplate sparksTemplate();

}  // namespace rw::content

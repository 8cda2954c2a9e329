#pragma once
// Props a level places for the fight beside its barrels and crates: a land
// mine, a sign hanging on a wall that falls when shot, and a plank
// barricade that breaks under fire into loose planks.
#include "platform/scene/SpawnTemplate.h"

namespace rw::content {

SpawnTemplate landMineTemplate();
SpawnTemplate hangingSignTemplate();
SpawnTemplate barricadeTemplate();
SpawnTemplate barricadeWreckTemplate();

}  // namespace rw::content

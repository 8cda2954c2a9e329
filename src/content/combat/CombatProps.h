#pragma once
// Props of the combat: an explosive fuel barrel and a wooden crate with hit
// points that breaks into planks.
#include "platform/scene/SpawnTemplate.h"

namespace rw::content {

SpawnTemplate explosiveBarrelTemplate();
SpawnTemplate healthCrateTemplate(float hitPoints = 100);
SpawnTemplate crateWreckTemplate();

}  // namespace rw::content

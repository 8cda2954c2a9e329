/*
 * Reports an unlock only while signed in; a call made signed out is dropped, not queued for later.
 */
#include "services/Achievements.h"

#include "platform/core/World.h"
#include "platform/sdk/GameServices.h"

namespace rw {

void unlockAchievement(World& world, const std::string& id) {
  GameServices& services = GameServices::of(world);
  if (services.isSignedIn()) services.reportProgress(id, 100.0, nullptr);
}

}  // namespace rw

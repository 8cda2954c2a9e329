/*
 * Finds the mode by a case-sensitive substring search: "SurvivalMission" gives Mission, "mission"
 * gives None. Both storedMode overloads end in modeFromName, so the rule has one home.
 */
#include "level/GameMode.h"

#include "platform/core/World.h"
#include "platform/store/ProgressStore.h"

namespace rw {

GameMode modeFromName(std::string_view mode) {
  if (mode.find("Mission") != std::string_view::npos) return GameMode::Mission;
  if (mode.find("Survival") != std::string_view::npos) return GameMode::Survival;
  return GameMode::None;
}

GameMode storedMode(const ProgressStore& store) { return modeFromName(store.getString("Mode")); }

GameMode storedMode(World& world) { return storedMode(world.get<ProgressStore>()); }

}  // namespace rw

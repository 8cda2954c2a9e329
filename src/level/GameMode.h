#pragma once
// The play mode, decided afresh at each use from the stored "Mode": a value
// containing "Mission" is Mission (tested first), else one containing
// "Survival" is Survival, else neither.
#include <string_view>

namespace rw {

class ProgressStore;
class World;

enum class GameMode { None, Mission, Survival };

GameMode modeFromName(std::string_view mode);
GameMode storedMode(const ProgressStore& store);
GameMode storedMode(World& world);

}  // namespace rw

#pragma once
// The level scene's arenas: the shell every level shares (the ground, a
// floor and its walls) and, on it, each Mission level's and the Survival
// arena's own cover, spawn points, horde and look (LevelDressing), all
// switched off until the level controller switches one on.
namespace rw {
class SceneObject;
class World;
}  // namespace rw

namespace rw::content {

struct LevelRow;

// The ground every arena stands on (also while no level is switched on),
// then the shell, which is returned.
SceneObject& buildArenaShell(World& world);
// A Mission level: its layout on the shell, and its waves (LevelsManager)
// shared out among its spawn points.
SceneObject& buildMissionLevel(World& world, SceneObject& shell, const LevelRow& row);
// The Survival arena: its layout on the shell and its endless horde.
SceneObject& buildSurvivalArena(World& world, SceneObject& shell);

}  // namespace rw::content

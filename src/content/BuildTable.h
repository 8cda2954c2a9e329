#pragma once
// The build table: every scene of the game under its build index and name.
// Index 0 is "MainMenu" (where levels return to), index 1 "GameScene" (the
// level scene that the loading screen and the play step open).
namespace rw {
class SceneManager;
namespace content {

void registerBuildTable(SceneManager& scenes);

}  // namespace content
}  // namespace rw

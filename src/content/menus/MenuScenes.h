#pragma once
namespace rw {
class SceneManager;
namespace content {

// The splash, the main menu (build index 0, "MainMenu"), the loading screen
// and the trainer menu.
void registerMenuScenes(SceneManager& scenes);

}  // namespace content
}  // namespace rw

#pragma once
namespace rw {
class SceneManager;
namespace content {

// The level scene (build index 1, "GameScene"): every Mission level and the
// Survival arena, of which the stored mode and level pick one.
void registerLevelScenes(SceneManager& scenes);

}  // namespace content
}  // namespace rw

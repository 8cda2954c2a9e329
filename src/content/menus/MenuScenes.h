#pragma once
// The menu side of the build table. Index 0 is the main menu and index 1
// the level scene (registered by the level side); the level scene is
// registered again at 2 and 3 under its own names, because the trainer's
// level confirmation opens index 3 for levels 3 to 5 and otherwise the
// level's own number.
namespace rw {
class SceneManager;
class World;
namespace content {

namespace scene {
inline constexpr int kMainMenu = 0;
inline constexpr int kLevel = 1;
inline constexpr int kLevelTwo = 2;
inline constexpr int kLevelsThreeToFive = 3;
inline constexpr int kSplash = 4;
inline constexpr int kLoading = 5;
inline constexpr int kTrainerMenu = 6;

inline constexpr const char* kMainMenuName = "MainMenu";
inline constexpr const char* kLevelName = "GameScene";
inline constexpr const char* kLevelTwoName = "GameSceneLevel2";
inline constexpr const char* kLevelsThreeToFiveName = "GameSceneLevels3to5";
inline constexpr const char* kSplashName = "Splash";
inline constexpr const char* kLoadingName = "Loading";
inline constexpr const char* kTrainerMenuName = "TrainerMenu";
}  // namespace scene

// The splash, the main menu, the loading screen, the trainer menu and the
// level scene's second and third names.
void registerMenuScenes(SceneManager& scenes);

// The scene builders, for tests that build one scene on its own.
void buildSplash(World& world);
void buildMainMenu(World& world);
void buildLoading(World& world);
void buildTrainerMenu(World& world);

}  // namespace content
}  // namespace rw

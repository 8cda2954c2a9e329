#pragma once
// The game-service identifiers of the achievements and the career
// leaderboard, and the one way the game reports an achievement.
#include <string>

namespace rw {

class World;

namespace GameServiceIds {
inline constexpr const char* achievement_beginner = "Xq7RwT3mZpL8vNcJAA";
inline constexpr const char* achievement_shooter_hunter = "Xq7RwT3mZpL8vNcJAQ";
inline constexpr const char* achievement_expert_shooter = "Xq7RwT3mZpL8vNcJAg";
inline constexpr const char* achievement_zombie_hunter = "Xq7RwT3mZpL8vNcJAw";
inline constexpr const char* achievement_shooter_zombie = "Xq7RwT3mZpL8vNcJBA";
inline constexpr const char* achievement_zombie_killer = "Xq7RwT3mZpL8vNcJBQ";
inline constexpr const char* achievement_zombie_hunter_pro = "Xq7RwT3mZpL8vNcJBg";
inline constexpr const char* achievement_expert_hunter = "Xq7RwT3mZpL8vNcJBw";
inline constexpr const char* achievement_pro_zombie_enemy = "Xq7RwT3mZpL8vNcJCA";
inline constexpr const char* achievement_zombie_destroyer = "Xq7RwT3mZpL8vNcJCQ";
inline constexpr const char* leaderboard_ashfall = "Xq7RwT3mZpL8vNcJCg";
}  // namespace GameServiceIds

// Reports the achievement as complete (progress 100) when a player is signed
// in to the game services; otherwise nothing. The answer is not waited for.
void unlockAchievement(World& world, const std::string& id);

}  // namespace rw

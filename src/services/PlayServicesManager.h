#pragma once
// Connects the main menu to the game services: signs the player in on
// request, shows the sign-in or sign-out button and enables the achievement
// and leaderboard buttons to match, posts the cash balance to the career
// leaderboard, reports achievements for the shop and opens the service's own
// screens.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class SceneObject;
class Button;

class PlayServicesManager final : public Component {
 public:
  static Ref<PlayServicesManager> GlobalRefrence;
  static PlayServicesManager* Instance();

  // Editor values.
  Ref<SceneObject> SignInButton;
  Ref<SceneObject> SignOutButton;
  Ref<Button> Achievement;
  Ref<Button> LeaderBoard;

  // The cash value of the last career report, kept until the service answers.
  int CurrentHighest = 0;

  bool Authenticated() const;
  void DataShowHide();
  void SignIn();
  // Only the buttons change: the player stays signed in to the service.
  void SignOut();
  void ShowAchievementsUI();
  void ShowLeaderboardUICareer();
  void UnlockAchievement(const std::string& id);
  // Kept beside UnlockAchievement; it has no effect.
  void UnlockAchievementIncremental(const std::string& id, int step);
  void PostToCareerLeaderboard();
  void SetString();

  void start() override;

 private:
  Routine LoadImage();
  void showSignedIn(bool signedIn);
};

}  // namespace rw

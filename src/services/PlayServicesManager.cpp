/*
 * Sets the menu's buttons from the sign-in state and sends the cash balance as a score. On start
 * the buttons are set first and then a post is tried; a successful sign-in sets the buttons again
 * without posting. The best balance reported so far is kept in the progress store, and each post
 * is measured against it.
 */
#include "services/PlayServicesManager.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/GameServices.h"
#include "platform/store/ProgressStore.h"
#include "platform/ui/Selectable.h"
#include "services/Achievements.h"

namespace rw {

Ref<PlayServicesManager> PlayServicesManager::GlobalRefrence;

PlayServicesManager* PlayServicesManager::Instance() { return findCached(GlobalRefrence); }

bool PlayServicesManager::Authenticated() const { return GameServices::of(world()).isSignedIn(); }

void PlayServicesManager::start() {
  DataShowHide();
  PostToCareerLeaderboard();
}

// Each reference is checked by itself, so a scene may leave some of the four unset.
void PlayServicesManager::showSignedIn(bool signedIn) {
  if (SceneObject* in = SignInButton.get()) in->setActive(!signedIn);
  if (SceneObject* out = SignOutButton.get()) out->setActive(signedIn);
  if (Button* a = Achievement.get()) a->interactable = signedIn;
  if (Button* l = LeaderBoard.get()) l->interactable = signedIn;
}

void PlayServicesManager::DataShowHide() {
  if (Authenticated()) {
    showSignedIn(true);
    startRoutine(LoadImage());
  } else {
    showSignedIn(false);
  }
}

// A routine, so the wait is spread over frames: one check and one log line a frame until the image
// is there.
Routine PlayServicesManager::LoadImage() {
  // The image is only waited for, not kept or shown.
  while (!GameServices::of(world()).profileImageAvailable()) {
    Log::info("IMAGE NOT FOUND");
    co_await nextFrame();
  }
  Log::info("Image Found");
}

void PlayServicesManager::SignIn() {
  GameServices& services = GameServices::of(world());
  if (services.isSignedIn()) return;
  Ref<PlayServicesManager> self(this);
  services.authenticate([self](bool success) {
    // A failed sign-in leaves the buttons as they were.
    if (!success) return;
    if (PlayServicesManager* manager = self.get()) manager->DataShowHide();
  });
}

void PlayServicesManager::SignOut() { showSignedIn(false); }

void PlayServicesManager::ShowAchievementsUI() {
  GameServices& services = GameServices::of(world());
  if (services.isSignedIn()) services.showAchievementsUI();
}

void PlayServicesManager::ShowLeaderboardUICareer() {
  GameServices& services = GameServices::of(world());
  if (services.isSignedIn()) services.showLeaderboardUI();
}

void PlayServicesManager::UnlockAchievement(const std::string& id) { unlockAchievement(world(), id); }

void PlayServicesManager::UnlockAchievementIncremental(const std::string&, int) {}

void PlayServicesManager::PostToCareerLeaderboard() {
  ProgressStore& store = world().get<ProgressStore>();
  // A player with no stored balance posts no score at all, not a zero.
  if (!store.hasKey("TotalCash")) return;
  const int cash = store.getInt("TotalCash", 0);
  const int highest = store.getInt("HighestInCareerBoard", 0);
  GameServices& services = GameServices::of(world());
  // Only a new best is sent: with 500 stored as the highest, a balance of 500 stops here and 501
  // goes on.
  if (cash <= highest || !services.isSignedIn()) return;
  CurrentHighest = cash;
  // The answer may come after this menu has gone; the store outlives it.
  services.reportScore(cash, GameServiceIds::leaderboard_ashfall,
                       [&store, cash](bool) { store.setInt("HighestInCareerBoard", cash); });
}

void PlayServicesManager::SetString() { world().get<ProgressStore>().setString("FirtTimeShow", "Shown"); }

}  // namespace rw

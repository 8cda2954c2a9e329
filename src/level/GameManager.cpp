/*
 * Runs one level from the stored mode to its win or loss. start sets up the Mission or Survival
 * level, CheckZombie counts each kill and leads on to levelSuccess or the Survival heal, and
 * levelfail takes a death. Both endings are routines that wait, show their panels and leave the
 * time scale at 0, which buttons puts back to 1 when the player goes on or leaves. Coins pass from
 * LevelRun into the stored balance through totalCash. The mode is read from the store at each use,
 * so no copy here can go stale.
 */
#include "level/GameManager.h"

#include <algorithm>
#include <string>

#include "combat/Weapon.h"
#include "level/GameMode.h"
#include "level/LevelRun.h"
#include "level/LevelsManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/NetworkReachability.h"
#include "platform/shooter/FrameworkWeapon.h"
#include "platform/shooter/PlayerBody.h"
#include "platform/store/ProgressStore.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "services/Achievements.h"
#include "services/ShowAd.h"
#include "services/CashMath.h"

namespace rw {

Ref<GameManager> GameManager::GlobalRefrence;

bool GameManager::isLevel() { return LevelRun::ofCurrent().won; }

GameManager* GameManager::instance() { return findCached(GlobalRefrence); }

namespace {
constexpr int kSurvivalGrenades = 10;
constexpr int kSurvivalHealEvery = 15;

void setText(const Ref<Text>& t, int value) {
  if (t) t->text = std::to_string(value);
}
void showGraphic(const Ref<Image>& img, bool on) {
  if (img) img->sceneObject().setActive(on);
}
}  // namespace

// Names under which these methods can be called by string. start's delayed "UnstopableSound"
// relies on its entry, so a renamed method must keep its string or change it in both places.
const MessageTable* GameManager::messages() const {
  static const MessageTable table{
      {"UnstopableSound", bindMessage(&GameManager::UnstopableSound)},
      {"WavesSound", bindMessage(&GameManager::WavesSound)},
      {"DeathSound", bindMessage(&GameManager::DeathSound)},
      {"_TotalGrenade", bindMessage(&GameManager::_TotalGrenade)},
  };
  return &table;
}

void GameManager::show(const Ref<SceneObject>& object, bool on) {
  if (object) object->setActive(on);
}

// Refrences is used by position: 1 is the win panel, 2 the loss panel, 3 the pause panel, and 0
// goes on together with each of them; 4 shows ahead of the win panel. Reordering the list changes
// what appears. An index past its end is ignored.
void GameManager::showReference(std::size_t index, bool on) {
  if (index < Refrences.size()) show(Refrences[index], on);
}

void GameManager::setWeaponCrosshair(bool on) {
  if (Weapon* w = Weapon::instance()) w->showCrosshair = on;
}

void GameManager::showCrosshair(bool on) {
  if (Player) show(Player->crosshair, on);
}

bool GameManager::online() { return NetworkReachability::of(world()).reachable(); }

void GameManager::askForInterstitial() {
  // The scene's ShowAd is looked up each time it is needed.
  if (ShowAd* ad = world().findFirst<ShowAd>()) ad->reklamGoster();
}

void GameManager::awake() {
  LevelRun& run = LevelRun::of(world());
  // The win flag lives in LevelRun, not in this object, so a new controller has to clear it or
  // isLevel would go on reporting an earlier win.
  run.won = false;
  for (std::size_t i = 0; i < Refrences.size(); ++i) showReference(i, false);
  showGraphic(FadeImg, false);
  audio = Ref<AudioSource>(sceneObject().getComponent<AudioSource>());
  // Whatever the counter still holds from an earlier level was settled there
  // (or forfeited by skipping it): this level banks only its own coins.
  run.settleCounted();
}

int GameManager::killTarget() const {
  // Levels count from 1 and the table from 0, so level 3 reads entry 2. Level 0 gives -1, which
  // becomes a huge unsigned index, fails the range check and yields 0.
  const std::size_t i = static_cast<std::size_t>(currentlevel - 1);
  return i < ZombieInLevels.size() ? ZombieInLevels[i] : 0;
}

int GameManager::levelGrenades() const {
  const std::size_t i = static_cast<std::size_t>(currentlevel - 1);
  return i < Grenade.size() ? Grenade[i] : 0;
}

void GameManager::start() {
  world().time().setTimeScale(1);
  invoke("UnstopableSound", 2.0f);
  switch (storedMode(world())) {
    case GameMode::Mission: {
      currentlevel = world().get<ProgressStore>().getInt("level", 0);
      const int count = static_cast<int>(levels.size());
      if (count > 0 && (currentlevel < 1 || currentlevel > count)) {
        // With 20 levels, a stored 25 plays level 20 and a stored 0 plays level 1. The count > 0
        // test above matters here too: clamp needs its upper bound to be no lower than 1.
        const int fallback = std::clamp(currentlevel, 1, count);
        Log::warning("Level " + std::to_string(currentlevel) + " is not in the level table; playing level " +
                     std::to_string(fallback) + " instead");
        currentlevel = fallback;
      }
      if (currentlevel >= 1 && currentlevel <= count) show(levels[static_cast<std::size_t>(currentlevel - 1)], true);
      setText(TotalZombie, killTarget());
      _GrenadeBehaviour();
      break;
    }
    case GameMode::Survival:
      show(Level, true);
      setText(TotalZombie, x);
      _GrenadeBehaviour();
      break;
    case GameMode::None:
      break;
  }
  // awake has already settled earlier coins, so what this call chiefly does is create the balance
  // key when it is absent.
  totalCash();
}

void GameManager::_GrenadeBehaviour() {
  int count;
  switch (storedMode(world())) {
    case GameMode::Mission: count = levelGrenades(); break;
    case GameMode::Survival: count = kSurvivalGrenades; break;
    // With no mode there is no count to give, so the weapon and both texts stay as they are.
    default: return;
  }
  if (GrenadeBehaviour) GrenadeBehaviour->setAmmoCount(count);
  setText(_Grenade, count);
  setText(TotalGrenade, count);
}

void GameManager::_TotalGrenade() {
  // grenade counts up and the text shows the remainder: with 5 for the level, the second call
  // writes 3, and calls past the fifth stay at 0. Only the text changes here, not the weapon's
  // ammo.
  ++grenade;
  switch (storedMode(world())) {
    case GameMode::Mission: setText(_Grenade, std::max(0, levelGrenades() - grenade)); break;
    case GameMode::Survival: setText(_Grenade, std::max(0, kSurvivalGrenades - grenade)); break;
    default: break;
  }
}

void GameManager::CheckZombie() {
  // Two counters are needed because SurvivalMode sets x back to 0 at each heal, while
  // currentZombie keeps the full total that the Survival texts show.
  ++x;
  ++currentZombie;
  switch (storedMode(world())) {
    case GameMode::Mission:
      if (LevelsManager* waves = LevelsManager::instance()) waves->WaveCounter();
      // With a target of 12, the fifth kill writes 7 left and 5 killed.
      setText(TotalZombie, killTarget() - x);
      setText(TotalKill, x);
      if (TotalKill) TotalKill->sceneObject().setActive(true);
      LevelComplete();
      break;
    case GameMode::Survival:
      setText(TotalZombie, currentZombie);
      setText(TotalKill, currentZombie);
      if (TotalKill) TotalKill->sceneObject().setActive(true);
      SurvivalMode();
      break;
    case GameMode::None:
      break;
  }
  // Every second kill plays a death sound, whatever the mode.
  if (++SoundCounter == 2) {
    SoundCounter = 0;
    DeathSound();
  }
}

void GameManager::SurvivalMode() {
  // x counts kills since the last heal, so setting it back to 0 makes heals fall on kills 15, 30,
  // 45 and so on.
  if (x != kSurvivalHealEvery) return;
  x = 0;
  if (audio && audioClip.size() > 1) audio->playOneShot(audioClip[1]);
  if (Player) Player->heal(100, false);
  startRoutine(HealthAdd());
  Log::info("HealPlayer Health");
}

Routine GameManager::HealthAdd() {
  co_await waitSeconds(0);
  show(HealthPlus, true);
  co_await waitSeconds(4);
  show(HealthPlus, false);
}

void GameManager::WavesSound() {
  if (audio && !audioClip.empty()) audio->playOneShot(audioClip[0]);
}

void GameManager::UnstopableSound() {
  if (audio && audioClip.size() > 1) audio->playOneShot(audioClip[1]);
}

void GameManager::DeathSound() {
  // An empty list has no index to draw, so this must come before the random pick.
  if (!audio || RandomClip.empty()) return;
  audio->playOneShot(RandomClip[static_cast<std::size_t>(world().random().range(0, int(RandomClip.size())))]);
}

void GameManager::totalCash() {
  // Each coin of this level goes into the balance once, however often the
  // player pauses and leaves; the balance stops at the 32-bit maximum. A
  // balance never stored is stored even with nothing to add: the key's
  // presence is what lets the career leaderboard hear of it.
  const int unbanked = LevelRun::of(world()).takeUnbanked();
  ProgressStore& store = world().get<ProgressStore>();
  if (unbanked <= 0 && store.hasKey("TotalCash")) return;
  // With 500 stored and 20 unbanked, 520 is written; a second call straight after has nothing to
  // take and returns above.
  store.setInt("TotalCash", saturatingAdd(store.getInt("TotalCash", 0), std::max(unbanked, 0)));
}

void GameManager::buttons(const std::string& name) {
  ProgressStore& store = world().get<ProgressStore>();
  SceneManager& scenes = world().scenes();
  Time& time = world().time();
  if (name == "Next") {
    // "Main" loads the same scene without leaving this value in the store.
    store.setString("LevelSelection", "Shown");
    scenes.loadScene(0);
    totalCash();
    time.setTimeScale(1);
  }
  if (name == "Resume") {
    time.setTimeScale(1);
    showReference(3, false);
    showReference(0, false);
    showCrosshair(true);
    // The weapon's own crosshair is switched just for this stored weapon name. The comparison is
    // exact, so the spelling has to stay as it is stored.
    if (store.getString("Weapons") == "Exective") setWeaponCrosshair(true);
  }
  if (name == "Main") {
    scenes.loadScene(0);
    totalCash();
    time.setTimeScale(1);
  }
  if (name == "pause") {
    showReference(3, true);
    showReference(0, true);
    showCrosshair(false);
    if (store.getString("Weapons") == "Exective") setWeaponCrosshair(false);
    time.setTimeScale(0);
    // Coins are shown and banked at the pause already; leaving through "Main" or "Restart" then
    // adds just what came after it.
    RewardedCash();
    totalCash();
  }
  if (name == "Restart") {
    time.setTimeScale(1);
    totalCash();
    scenes.loadScene(scenes.activeSceneName());
  }
  if (name == "SkipLevel") {
    askForInterstitial();
    // A skip moves the unlock count as a win does, but there is no totalCash call on this way out,
    // so coins not yet banked are given up.
    SetPlayerPrefForLevel();
    store.setString("LevelSelection", "Shown");
    scenes.loadScene(0);
    time.setTimeScale(1);
  }
  if (name == "Yes") {
    // Reviving needs a network. Without one, the loss panel is put back up and time stays stopped.
    if (online()) {
      for (std::size_t i = 0; i < Refrences.size(); ++i) showReference(i, false);
      showGraphic(FadeImg, false);
      if (Player) Player->revive();
      // missionFailedSteps stopped both the sound and the time, so both are started again here.
      if (audio) audio->play();
      time.setTimeScale(1);
    } else {
      showReference(2, true);
      showReference(0, true);
    }
  }
}

// ---- Mission outcome --------------------------------------------------------

std::string GameManager::achievementForLevel(int level) {
  namespace ids = GameServiceIds;
  static const std::pair<int, const char*> kTable[] = {
      {4, ids::achievement_beginner},          {8, ids::achievement_expert_hunter},
      {12, ids::achievement_expert_shooter},   {14, ids::achievement_pro_zombie_enemy},
      {16, ids::achievement_shooter_hunter},   {18, ids::achievement_shooter_zombie},
      {20, ids::achievement_zombie_destroyer}, {25, ids::achievement_zombie_hunter},
  };
  for (const auto& [l, id] : kTable)
    if (l == level) return id;
  // Levels outside the table get an empty id, which ShowAchivements takes as nothing to report.
  return {};
}

void GameManager::LevelComplete() {
  if (x >= killTarget()) levelSuccess();
}

void GameManager::levelSuccess() {
  // One win per level: kills past the target start nothing more.
  if (successStarted_) return;
  successStarted_ = true;
  SetPlayerPrefForLevel();
  ShowAchivements();
  MissionCompleted();
  RewardedCash();
  LevelRun::of(world()).won = true;
  hideWaveAlert();
  world().get<ProgressStore>().flush();  // the win is on disk before it shows
}

void GameManager::hideWaveAlert() {
  show(WaveImg, false);
  showGraphic(_AlertSign, false);
}

void GameManager::SetPlayerPrefForLevel() {
  ProgressStore& store = world().get<ProgressStore>();
  const int unlocked = store.getInt("UnlockLevels", 0);
  // With 4 stored, winning level 5 stores 5, and winning level 3 again changes nothing. The count
  // rises by one at a time, even when currentlevel is further ahead.
  if (currentlevel > unlocked) store.setInt("UnlockLevels", unlocked + 1);
}

void GameManager::ShowAchivements() {
  const std::string id = achievementForLevel(currentlevel);
  if (!id.empty()) UnlockAchievement(id);
}

void GameManager::UnlockAchievement(const std::string& id) { unlockAchievement(world(), id); }

void GameManager::RewardedCash() {
  // This is the "Coins" counter, not the "TotalCash" balance, so banking does not change the
  // figure shown.
  const int coins = world().get<ProgressStore>().getInt("Coins", 0);
  for (auto& t : RewardText) setText(t, coins);
}

void GameManager::MissionCompleted() { startRoutine(missionCompletedSteps()); }

Routine GameManager::missionCompletedSteps() {
  co_await waitSeconds(2);
  askForInterstitial();
  showReference(4, true);
  showCrosshair(false);
  if (audio && audioClip.size() > 3) audio->playOneShot(audioClip[3]);
  // The win panel comes 8.5 seconds after the win when online (2 + 2.5 + 4) and 5.5 seconds after
  // it when offline (2 + 3.5).
  if (online()) {
    co_await waitSeconds(2.5);
    Log::info("2.5");
    co_await waitSeconds(4);
    Log::info("4.0f");
  } else {
    co_await waitSeconds(3.5);
    Log::info("3.5f");
  }
  showReference(4, false);
  RewardedCash();  // again as it shows, with every coin counted by now
  showReference(1, true);
  showReference(0, true);
  if (audio) audio->stop();
  // Time stops last, since the waits above run on game time and would not end at scale 0.
  world().time().setTimeScale(0);
}

void GameManager::levelfail() {
  // A death while the win is being shown does not cover the success panel.
  if (successStarted_) return;
  MissionFailed();
  // An empty list, an unset entry or an object without a Button all give null, and the button is
  // then left alone.
  Button* skip = SkipLevel.empty() || !SkipLevel[0] ? nullptr : SkipLevel[0]->getComponent<Button>();
  // Skipping is offered in Mission with a network. Survival or a lost connection greys the button
  // out; online with no mode, it keeps its state.
  if (online()) {
    switch (storedMode(world())) {
      case GameMode::Survival:
        if (skip) skip->interactable = false;
        break;
      case GameMode::Mission:
        if (skip) skip->interactable = true;
        break;
      case GameMode::None:
        break;
    }
    Log::info("InternetAvailable");
  } else {
    if (skip) skip->interactable = false;
    Log::info("InternetNotAvailable");
  }
  if (Player) show(Player->painFade, false);
  RewardedCash();
  world().get<ProgressStore>().flush();  // the level is over: what it saved is on disk
}

void GameManager::MissionFailed() { startRoutine(missionFailedSteps()); }

Routine GameManager::missionFailedSteps() {
  co_await waitSeconds(2);
  askForInterstitial();
  if (audio) audio->stop();
  world().time().setTimeScale(0);
  showCrosshair(false);
  // The time scale is already 0 here, so the remaining waits count real seconds.
  co_await waitRealSeconds(0.5);
  RewardedCash();  // again as it shows: a kill in the moment of death has reached "Coins" by now
  showReference(5, false);
  showReference(2, true);
  showReference(0, true);
  co_await waitRealSeconds(0.6);
}

}  // namespace rw

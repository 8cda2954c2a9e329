#pragma once
// The level controller: one lives in every level scene. It starts the stored
// mode and level, counts the kills reported to it, keeps the kill and grenade
// texts, tops up the player's health in Survival, feeds the waves in Mission,
// runs the win and loss sequences and handles the level's buttons.
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class SceneObject;
class Text;
class Image;
class AudioSource;
class PlayerBody;
class FrameworkWeapon;
class CameraRig;

class GameManager final : public Component {
 public:
  static Ref<GameManager> GlobalRefrence;
  static GameManager* instance();

  // Editor values.
  std::vector<Ref<SceneObject>> levels;
  std::vector<int> ZombieInLevels;
  int currentlevel = 0;
  Ref<PlayerBody> Player;
  Ref<SceneObject> Playerobject;
  Ref<CameraRig> cameraContol;
  std::vector<Ref<SceneObject>> Refrences;
  Ref<Image> _AlertSign;
  Ref<Image> FadeImg;
  Ref<Text> TotalZombie;
  Ref<Text> TotalKill;
  Ref<FrameworkWeapon> GrenadeBehaviour;
  std::vector<int> Grenade;
  Ref<Text> _Grenade;
  Ref<Text> TotalGrenade;
  int x = 0;
  Ref<SceneObject> WaveImg;
  Ref<Text> _WaveCounter;
  Ref<Image> image;
  std::vector<Ref<Text>> RewardText;
  Ref<SceneObject> Level;
  Ref<SceneObject> HealthPlus;
  Ref<AudioSource> audio;
  std::vector<AudioClip> RandomClip;
  std::vector<AudioClip> audioClip;
  std::vector<Ref<SceneObject>> SkipLevel;
  // True once the current World's level is won (its LevelRun); no new wave
  // starts after that. False from each controller's creation.
  static bool isLevel();
  int currentZombie = 0;
  int SoundCounter = 0;
  int grenade = 0;

  // Kill counting, once per zombie death.
  void CheckZombie();
  void buttons(const std::string& name);
  void _TotalGrenade();
  void _GrenadeBehaviour();
  void WavesSound();
  void UnstopableSound();
  void DeathSound();
  void totalCash();
  void SurvivalMode();

  // Mission outcome.
  void LevelComplete();
  void levelSuccess();
  void SetPlayerPrefForLevel();
  void ShowAchivements();
  void UnlockAchievement(const std::string& id);
  void levelfail();
  void RewardedCash();
  void MissionCompleted();
  void MissionFailed();

  // The achievement reported for winning a level, or "" for none.
  static std::string achievementForLevel(int level);

  void awake() override;
  void start() override;
  const MessageTable* messages() const override;

  // Takes the wave banner and the alert sign off the screen.
  void hideWaveAlert();

 private:
  Routine HealthAdd();
  Routine missionCompletedSteps();
  Routine missionFailedSteps();
  int killTarget() const;
  int levelGrenades() const;
  void show(const Ref<SceneObject>& object, bool on);
  void showReference(std::size_t index, bool on);
  void showCrosshair(bool on);
  void setWeaponCrosshair(bool on);
  void askForInterstitial();
  bool online();
  bool successStarted_ = false;
};

}  // namespace rw

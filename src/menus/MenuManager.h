#pragma once
// The trainer menu's panels: one shown at a time, a depth counter for the
// device's back key (which quits from the first panel), the level buttons'
// locks, and the level confirmation that loads a level scene.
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

class MenuManager final : public Component {
 public:
  static Ref<MenuManager> GlobalRefrence;
  static MenuManager* Instance();

  // Panels by depth: 0 first, 3 level information, 5 shown while a level
  // loads; 1, 2 and 7 are opened by the trainer.
  std::vector<Ref<SceneObject>> Refrences;
  int CurrentActivePanel = 0;
  Ref<SceneObject> Weapons;  // hidden whenever the back key goes back
  int CurrentSelectedLevel = 0;
  std::vector<std::string> Objectives;
  std::vector<Ref<SceneObject>> Levels;  // level buttons of this panel set
  std::vector<std::string> Guns;         // sprites
  Ref<Text> ObjectiveTarget;
  Ref<Image> CurrentGunImg;
  int LevelRewards = 0;
  Ref<AudioSource> ClickSource;
  AudioClip ClickSound;
  bool LockLevel = false;

  void awake() override;
  void update() override;

  void EnablePanel(int index);
  void LevelStatus();
  void Back();
  void PanelIncrement();
  void SetManualActivePanel(int index);
  // Level button: the level number is the pressed button's object name.
  void SetLevelInfo();
  // Level confirmation.
  void SelectLevel();

  // The build index the confirmation opens for a level.
  static int sceneForLevel(int level);
};

}  // namespace rw

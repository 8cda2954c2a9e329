#pragma once
// The main menu's panels: one shown at a time, a depth counter for the back
// step, the cash balance, the level grid (locked from the progress store,
// with an open-all action), the grid's scroll position and the click sounds.
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class SceneObject;
class Text;
class AudioSource;
class Scrollbar;
class Button;

class UIManager final : public Component {
 public:
  static Ref<UIManager> GlobalRefrence;
  static UIManager* instance();

  // Panels by depth along the back path: 0 first, 2 level selection, 7 the
  // one the back step shows from the first panel.
  std::vector<Ref<SceneObject>> Refrences;
  int CurrentActivePanel = 0;
  Ref<Text> RewardText;                  // the "TotalCash" balance
  std::vector<std::string> Grenadetext;  // by level number
  std::vector<std::string> Cashtext;     // by level number
  Ref<Text> Grenade;
  Ref<Text> Cash;
  // Per lockable level, same order: the label shown while it is open, and
  // the object whose button is interactable while it is open.
  std::vector<Ref<SceneObject>> LevelsText;
  std::vector<Ref<SceneObject>> LevelsLock;
  int levelIndex = 0;
  Ref<AudioSource> audio;  // taken from this object on creation
  AudioClip ClickSound;
  AudioClip ClickSound2;
  int RewardedCash = 0;
  Ref<Scrollbar> scrolbar;
  std::vector<float> levelsvalue;  // scroll value by level number
  Ref<Button> AllLevelUnlock;
  Ref<Button> AllWeaponUnlock;

  void awake() override;
  void start() override;

  void EnablePanels(int index);
  void PanelIncreament();
  void SetManualpanelActive(int index);
  void Back();
  void CheckValuess();
  void EnableLevelsText(int index);
  void EnableLevelsButton(int index);
  void lockLevels();
  void UnlockAllLevels();
  void textChange();
  // The grenade and cash texts of a level (stopping at the first table that
  // has no entry for it).
  void showLevelTexts(int level);
  void OnClick();
  void OnClick2();
  void DisableLevelsBtn();
  void DisableWeaponBtn();

  // Sets RewardText to the stored cash balance (the shop and the daily prize
  // refresh it this way too).
  void showCash();

 private:
  void openEntry(std::size_t j);
};

}  // namespace rw

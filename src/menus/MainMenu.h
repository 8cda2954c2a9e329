#pragma once
// The main menu's mode, level and play buttons and its quit button. The mode
// and level go to the progress store for the level scene to read; the play
// step opens the chosen scene one second after the press.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class MainMenu final : public Component {
 public:
  static Ref<MainMenu> GlobalRefrence;
  static MainMenu* instance();

  // Build index the play step opens; only SetSceneLoad changes it.
  int SceneIndex = 0;

  void start() override;

  // Mode button: stores the pressed button's name under "Mode".
  void SelectMode();
  // Level button, with its level number.
  void levels(int index);
  // Chooses build index `index` + 1 for the play step, once a mode is stored.
  void SetSceneLoad(int index);
  // Play button.
  void SceneLoad_();
  void LoadSceneByWait();
  // Quit button.
  void OnClickAction();

 private:
  Routine loadSceneByWaitSteps();
  void offerInterstitial();
};

}  // namespace rw

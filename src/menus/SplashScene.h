#pragma once
// The start-up splash: counts the application's starts, fills a progress bar
// in 500 steps of at least one frame each, then opens the main menu by name.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class Image;

class SplashScene final : public Component {
 public:
  int appStartedNumber = 0;
  float progress = 0;
  Ref<Image> progressBar;  // found by name before the first frame
  std::string sceneToLoad;

  void start() override;

  // Opens the scene at once (for a scene control; the splash itself waits).
  void LoadFirstScene();
  // Starts the routine that fills the bar and then opens the scene.
  void LoadScene();
  // The bar's fill as the loading routine would hand it back.
  float Load() const { return progress; }

  static constexpr float kStep = 0.002f;

 private:
  Routine loadSceneSteps();
  // The fill is worked out from the step count, not summed, so the bar is
  // exactly full on the 500th step (a float sum of 0.002 would need 501).
  int steps_ = 0;
};

}  // namespace rw

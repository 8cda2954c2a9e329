#pragma once
// The loading screen: three seconds of game time, then the level scene
// (build index 1), whatever the menu chose.
#include "platform/core/Component.h"

namespace rw {

class Loading final : public Component {
 public:
  static constexpr int kLevelSceneIndex = 1;
  static constexpr double kWaitSeconds = 3;

  void start() override;

 private:
  Routine loadingGame();
};

}  // namespace rw

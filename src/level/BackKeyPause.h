#pragma once
// The back key (Escape on the desktop) pauses a running level by tapping its
// pause button, as the player's finger would. So does the game going to the
// background (the window losing focus, the phone's home button): coming back
// leaves the pause panel up until the player resumes.
#include "platform/core/Component.h"

namespace rw {

class BackKeyPause final : public Component {
 public:
  void update() override;
  void onApplicationPause(bool paused) override;

 private:
  void pauseIfRunning();
};

}  // namespace rw

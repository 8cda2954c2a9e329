#pragma once
// A screen switch: the choice screen (entry 0) until the player has chosen
// once, and entries 1 and 2 from then on. The choice is kept in the store
// as "SelectPlayer" = "Select" and never changed afterwards.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class SceneObject;

class PlayerSelect final : public Component {
 public:
  std::vector<Ref<SceneObject>> Refernce;

  // The choice button.
  void SelectPlayer();
  void LoadingScreen();

  void awake() override;

 private:
  Routine loadingScreenSteps();
  void show(std::size_t index, bool on);
};

}  // namespace rw

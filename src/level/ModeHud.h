#pragma once
// The HUD's counters as the mode has them: a Mission counts down the
// zombies the level still needs and shows its wave; Survival has no waves
// and no target, so it shows the kills from the start instead.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class SceneObject;

class ModeHud final : public Component {
 public:
  // Editor values: what only a Mission shows, and what only Survival shows.
  std::vector<Ref<SceneObject>> MissionOnly;
  std::vector<Ref<SceneObject>> SurvivalOnly;

  void start() override;
};

}  // namespace rw

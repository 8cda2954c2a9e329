#pragma once
// The two in-level tutorial prompts, shown until the player has acknowledged
// both ("NextLevel1", "NextLevel2").
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace rw {

class SceneObject;

class GamePlayTutorial final : public Component {
 public:
  std::vector<Ref<SceneObject>> BlackPanels;
  std::vector<Ref<SceneObject>> Arrows;

  void CheckPlayerPref();
  void CheckButton(const std::string& name);

  void start() override { CheckPlayerPref(); }
};

}  // namespace rw

#pragma once
// The level's panels: the in-level tutorial (two prompts with their hints
// and arrows) and the result panels the level controller shows (the shade
// behind them, success, failure, pause, the success banner and the revive
// hint), with their buttons.
#include <vector>

#include "platform/core/Ref.h"

namespace rw {
class GameManager;
class SceneObject;
class Transform;
}  // namespace rw

namespace rw::content {

class MenuBuilder;

// The tutorial, run by a GamePlayTutorial on the controller's object;
// returns the two hints the controller hides once the tutorial is done.
std::vector<Ref<SceneObject>> buildTutorial(MenuBuilder& ui, Transform* canvas, GameManager& gm);
// The result panels in the controller's order (GameManager.Refrences); the
// failure panel's skip button leads SkipLevel, the tutorial's hints follow.
void buildResultPanels(MenuBuilder& ui, Transform* canvas, GameManager& gm,
                       const std::vector<Ref<SceneObject>>& tutorialHints);

}  // namespace rw::content

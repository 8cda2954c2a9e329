#pragma once
// The options screen, the same in the main menu and over the level's pause
// panel: a tab per group of options and one for the key bindings, built
// from the options' table (menus/PlayerOptions) and the controls' actions.
// Object names: the tabs "OptionsTabControls", "OptionsTabKeys",
// "OptionsTabVideo", "OptionsTabSound", "OptionsTabInterface"; each option
// by its row's name (a toggle or a choice is a button: "InvertLook",
// "AimMode", "WindowSize", "Crosshair", ...; a slider "LookSensitivity" with
// its buttons "LookSensitivityDown" and "LookSensitivityUp"); the bindings
// "Key<Action>" and "Pad<Action>" ("KeyFire", "PadGrenade", ...);
// "ResetControls" and "OptionsBack".
#include <functional>

namespace rw {
class SceneObject;
class Transform;
namespace content {

class MenuBuilder;

// An inactive full-screen panel named `name`. Its Back button hides it, then
// runs `back` (when given).
SceneObject& buildOptionsScreen(MenuBuilder& ui, Transform* parent, const char* name, std::function<void()> back);

}  // namespace content
}  // namespace rw

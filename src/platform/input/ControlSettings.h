#pragma once
// How the player's controls behave: the look's speed and direction, aiming
// and crouching held or switched, whether the on-screen controls always
// show, and which keys, mouse buttons and controller buttons give the
// game's buttons and its four ways of walking (one row per action the
// player can rebind, with the inputs of the keyboard and mouse and those of
// a controller). The desktop's input reads it every frame; the options
// screen changes it and the tutorial's cues name what it holds.
//
// Inputs are named as the settings file holds them: keys by their names
// ("R", "Space", "LeftShift", "UpArrow", "Keypad4"), the mouse's buttons
// "MouseLeft", "MouseRight", "MouseMiddle"; a controller's "A", "B", "X",
// "LeftShoulder", "RightShoulder", "LeftTrigger", "RightTrigger",
// "LeftStick", "RightStick", "Back", "DpadUp", "DpadDown", "DpadLeft",
// "DpadRight". Escape and Start (the back key and pause), Return, the
// number and function keys, the controller's Y (the next gun) and the
// sticks' own axes are fixed.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputDevice.h"

namespace rw {

class World;

struct BindableAction {
  const char* action;       // the game's button ("Fire1") or a way of walking ("MoveForward")
  const char* label;        // what the options screen calls it
  const char* setting;      // its settings, "controls.key_<setting>" and "controls.pad_<setting>"
  const char* keys;         // the default keyboard and mouse inputs, blank-separated
  const char* pad;          // the default controller inputs
};

class ControlSettings {
 public:
  static ControlSettings& of(World& world);
  static std::span<const BindableAction> actions();
  static const BindableAction* find(std::string_view action);
  // Whether `input` names an input of that device that can be bound.
  static bool bindable(InputDevice device, std::string_view input);
  // The words a player reads for an input: "Left mouse", "G", "LB".
  static std::string spoken(std::string_view input);

  ControlSettings();

  // The inputs of an action on a device, the first the main one.
  const std::vector<std::string>& inputs(std::string_view action, InputDevice device) const;
  // The action an input gives on that device, or nullptr.
  const BindableAction* actionOf(InputDevice device, std::string_view input) const;

  // What rebinding by pressing did.
  struct Rebound {
    bool changed = false;
    const BindableAction* clash = nullptr;  // the action that held the input before
    std::string clashNow;                   // the input that action holds now ("" none)
  };
  // `input` alone gives `action` on that device from now on. An action that
  // held it takes this action's old main input in exchange, so no action is
  // left without one; the clash is told back so the screen can say so.
  Rebound bind(std::string_view action, InputDevice device, const std::string& input);
  // Sets an action's inputs as the settings file holds them (blank-separated
  // names); false, and nothing changed, when a name is not bindable.
  bool setFromText(std::string_view action, InputDevice device, std::string_view text);
  static std::string toText(const std::vector<std::string>& inputs);
  // The words a cue shows for an action on a device ("W A S D" for walking
  // on the keyboard, "Left stick" on a controller); empty on touch.
  std::string cue(std::string_view action, InputDevice device) const;
  void resetToDefaults();

  // A factor on the look from the mouse and the right stick, and the
  // vertical look turned over.
  float lookSensitivity = 1;
  bool invertLook = false;
  // Aiming while the button is held (or switched by each press); crouching
  // switched by each press (or while held).
  bool holdToAim = true;
  bool holdToCrouch = false;
  // The on-screen controls show whatever the player plays with.
  bool touchControlsAlways = false;

 private:
  struct Row {
    std::vector<std::string> keys, pad;
  };
  std::vector<Row> rows_;  // by actions()
  static std::vector<std::string> split(std::string_view text);
  std::vector<std::string>& list(std::size_t row, InputDevice device);
};

}  // namespace rw

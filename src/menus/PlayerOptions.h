#pragma once
// The player's options, one row each: the setting of the settings file it
// is, the object name of its widget, what the options screen calls it, its
// tab and how it is changed, and how its value reaches the game. The
// options screen and the game's start both read this table: a new option is
// a row here and a row of the settings table (platform/sdk/GameSettings).
// The key bindings are the control settings' own table of actions.
#include <span>
#include <string>

namespace rw {

class World;
class GameSettings;

enum class OptionTab { Controls, Keys, Video, Sound, Interface };
enum class OptionKind {
  Slider,  // a number between the setting's bounds, with - and + buttons
  Toggle,  // yes or no
  Choice,  // one of the setting's choices, in turn
};

struct OptionRow {
  const char* setting;  // "controls.look_sensitivity"
  const char* object;   // its widget's object name, "LookSensitivity"
  const char* label;
  OptionTab tab;
  OptionKind kind;
  float step = 0;            // a slider's step for its - and + buttons
  const char* unit = "";     // after a slider's value: "%" shows it as a percentage
  const char* yes = "On";    // a toggle's words
  const char* no = "Off";
  bool nextStart = false;    // takes effect when the game next starts
  void (*apply)(World& world, const GameSettings& settings) = nullptr;
};

std::span<const OptionRow> optionRows();
const OptionRow* findOption(std::string_view object);

// The file's value of each option (and each binding) into the game: the
// controls, the volumes, the view and the HUD. At start and after every
// change.
void applyOptions(World& world);

// How a row shows its value now ("1.5", "80%", "On", "1920x1080").
std::string shownValue(const OptionRow& row, const GameSettings& settings);

}  // namespace rw

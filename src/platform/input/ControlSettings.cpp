/*
 * Keeps, for each rebindable action, one list of keyboard and mouse inputs and one of controller
 * inputs, and answers lookups both ways. The fixed table kActions gives names and defaults; rows_
 * holds the current inputs at the same indexes, so a row number found in one is used in the other.
 * The constructor fills rows_ through resetToDefaults(), after which bind() trades inputs between
 * rows and setFromText() replaces one list whole. Both check names with bindable() before they
 * change anything, and cue() turns the current inputs into words for the player.
 */
#include "platform/input/ControlSettings.h"

#include <algorithm>

#include "platform/core/World.h"

namespace rw {
namespace {

// What the game's desktop controls were before anyone rebound them.
constexpr BindableAction kActions[] = {
    {"Fire1", "Shoot", "fire", "MouseLeft LeftControl", "RightTrigger"},
    {"Fire2", "Aim", "aim", "MouseRight", "LeftTrigger RightShoulder"},
    {"Reload", "Reload", "reload", "R", "X"},
    {"Grenade", "Throw a grenade", "grenade", "G", "LeftShoulder"},
    {"Jump", "Jump", "jump", "Space", "A"},
    {"Crouch", "Crouch", "crouch", "C", "B"},
    {"Run", "Run", "run", "LeftShift", "LeftStick"},
    {"MoveForward", "Walk forward", "forward", "W UpArrow", "DpadUp"},
    {"MoveBack", "Walk back", "back", "S DownArrow", "DpadDown"},
    {"MoveLeft", "Step left", "left", "A LeftArrow", "DpadLeft"},
    {"MoveRight", "Step right", "right", "D RightArrow", "DpadRight"},
};

constexpr std::string_view kPadInputs[] = {"A",          "B",           "X",        "LeftShoulder", "RightShoulder",
                                           "LeftTrigger", "RightTrigger", "LeftStick", "RightStick",   "Back",
                                           "DpadUp",     "DpadDown",    "DpadLeft", "DpadRight"};
// The keys and mouse buttons that can be bound, by the names the desktop
// gives them. Escape (the back key), the number keys (the guns), the
// function keys (F3 is the frame-rate overlay) and Return keep their uses.
constexpr std::string_view kKeyInputs[] = {
    "Space",      "Tab",         "Backspace", "Delete",     "Insert",       "Home",         "End",
    "PageUp",     "PageDown",    "LeftShift", "RightShift", "LeftControl",  "RightControl", "LeftAlt",
    "RightAlt",   "UpArrow",     "DownArrow", "LeftArrow",  "RightArrow",   "Minus",        "Equals",
    "Comma",      "Period",      "Slash",     "BackQuote",  "MouseLeft",    "MouseRight",   "MouseMiddle",
    "Keypad0",    "Keypad1",     "Keypad2",   "Keypad3",    "Keypad4",      "Keypad5",      "Keypad6",
    "Keypad7",    "Keypad8",     "Keypad9",
};
// Letters must be capitals, so "R" passes and "r" does not; a plain "1" is refused while "Keypad1"
// is in the list.
bool bindableKey(std::string_view key) {
  if (key.size() == 1 && key[0] >= 'A' && key[0] <= 'Z') return true;
  return std::find(std::begin(kKeyInputs), std::end(kKeyInputs), key) != std::end(kKeyInputs);
}

struct Spoken {
  std::string_view input, words;
};
constexpr Spoken kSpoken[] = {
    {"MouseLeft", "Left mouse"},   {"MouseRight", "Right mouse"},   {"MouseMiddle", "Middle mouse"},
    {"LeftControl", "Left Ctrl"},  {"RightControl", "Right Ctrl"},  {"LeftShift", "Left Shift"},
    {"RightShift", "Right Shift"}, {"LeftAlt", "Left Alt"},         {"RightAlt", "Right Alt"},
    {"UpArrow", "Up"},             {"DownArrow", "Down"},           {"LeftArrow", "Left"},
    {"RightArrow", "Right"},       {"LeftTrigger", "LT"},           {"RightTrigger", "RT"},
    {"LeftShoulder", "LB"},        {"RightShoulder", "RB"},         {"LeftStick", "L3"},
    {"RightStick", "R3"},          {"DpadUp", "D-pad up"},          {"DpadDown", "D-pad down"},
    {"DpadLeft", "D-pad left"},    {"DpadRight", "D-pad right"},    {"PageUp", "Page Up"},
    {"PageDown", "Page Down"},     {"BackQuote", "`"},
};

// The table's size stands for not found. It equals rows_.size(), so callers can test the row
// against either before indexing.
std::size_t rowOf(std::string_view action) {
  for (std::size_t i = 0; i < std::size(kActions); ++i)
    if (action == kActions[i].action) return i;
  return std::size(kActions);
}

}  // namespace

ControlSettings& ControlSettings::of(World& world) { return world.getOrProvide<ControlSettings>(); }

std::span<const BindableAction> ControlSettings::actions() { return kActions; }

// The pointer leads into the static table, so it stays valid whatever is rebound later.
const BindableAction* ControlSettings::find(std::string_view action) {
  const std::size_t row = rowOf(action);
  return row < std::size(kActions) ? &kActions[row] : nullptr;
}

bool ControlSettings::bindable(InputDevice device, std::string_view input) {
  if (input.empty()) return false;
  switch (device) {
    case InputDevice::Controller:
      return std::find(std::begin(kPadInputs), std::end(kPadInputs), input) != std::end(kPadInputs);
    case InputDevice::KeyboardMouse:
      return bindableKey(input);
    case InputDevice::Touch:
      return false;
  }
  return false;
}

std::string ControlSettings::spoken(std::string_view input) {
  for (const Spoken& s : kSpoken)
    if (s.input == input) return std::string(s.words);
  return std::string(input);
}

ControlSettings::ControlSettings() { resetToDefaults(); }

void ControlSettings::resetToDefaults() {
  // Emptied first because rows_ must keep one row per entry of kActions, in the same order; rows
  // added after old ones would be out of step.
  rows_.clear();
  for (const BindableAction& a : kActions) rows_.push_back({split(a.keys), split(a.pad)});
  lookSensitivity = 1;
  invertLook = false;
  holdToAim = true;
  holdToCrouch = false;
  touchControlsAlways = false;
}

// Blanks and commas both separate, and runs of them leave no empty names: "W, UpArrow" gives "W"
// and "UpArrow", and blank text gives an empty list.
std::vector<std::string> ControlSettings::split(std::string_view text) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == ',')) ++i;
    std::size_t j = i;
    while (j < text.size() && text[j] != ' ' && text[j] != ',') ++j;
    if (j > i) out.emplace_back(text.substr(i, j - i));
    i = j;
  }
  return out;
}

std::string ControlSettings::toText(const std::vector<std::string>& inputs) {
  std::string out;
  for (const std::string& s : inputs) out += (out.empty() ? "" : " ") + s;
  return out;
}

// Every device other than Controller lands on the keys, so bind() and setFromText() turn Touch
// away before they call this.
std::vector<std::string>& ControlSettings::list(std::size_t row, InputDevice device) {
  return device == InputDevice::Controller ? rows_[row].pad : rows_[row].keys;
}

const std::vector<std::string>& ControlSettings::inputs(std::string_view action, InputDevice device) const {
  // A static empty list lets the method return a reference even when the action is unknown or the
  // device is touch.
  static const std::vector<std::string> kNone;
  const std::size_t row = rowOf(action);
  if (row >= rows_.size() || device == InputDevice::Touch) return kNone;
  return device == InputDevice::Controller ? rows_[row].pad : rows_[row].keys;
}

// The first row in table order wins when several hold the input, which setFromText() allows.
const BindableAction* ControlSettings::actionOf(InputDevice device, std::string_view input) const {
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    const auto& l = device == InputDevice::Controller ? rows_[row].pad : rows_[row].keys;
    if (std::find(l.begin(), l.end(), input) != l.end()) return &kActions[row];
  }
  return nullptr;
}

// Takes the input from the other rows, then makes it the sole one here. From the defaults, giving
// Reload "G" empties Grenade's list, so Grenade gets "R" and clashNow is "R"; giving Jump "W"
// leaves MoveForward with "UpArrow", so nothing is handed over. An unknown action, an input that
// cannot be bound, or one that is already the sole input returns with changed false.
ControlSettings::Rebound ControlSettings::bind(std::string_view action, InputDevice device, const std::string& input) {
  Rebound result;
  const std::size_t row = rowOf(action);
  if (row >= rows_.size() || !bindable(device, input)) return result;
  std::vector<std::string>& mine = list(row, device);
  if (mine.size() == 1 && mine[0] == input) return result;
  // Just the first input is offered in exchange; any further ones of this action are dropped when
  // mine is replaced.
  const std::string oldMain = mine.empty() ? std::string() : mine[0];
  for (std::size_t other = 0; other < rows_.size(); ++other) {
    if (other == row) continue;
    std::vector<std::string>& theirs = list(other, device);
    const auto it = std::find(theirs.begin(), theirs.end(), input);
    if (it == theirs.end()) continue;
    theirs.erase(it);
    // An action left with nothing takes the old key of the one that took
    // its own, so every action can still be done.
    if (theirs.empty() && !oldMain.empty() && oldMain != input) theirs.push_back(oldMain);
    // With several holders of the input, the last row visited is the one told back.
    result.clash = &kActions[other];
    result.clashNow = theirs.empty() ? std::string() : theirs[0];
  }
  mine = {input};
  result.changed = true;
  return result;
}

bool ControlSettings::setFromText(std::string_view action, InputDevice device, std::string_view text) {
  const std::size_t row = rowOf(action);
  if (row >= rows_.size() || device == InputDevice::Touch) return false;
  std::vector<std::string> inputs = split(text);
  if (inputs.empty()) return false;
  // All names are checked before the list is touched, so one bad name leaves the old inputs whole.
  for (const std::string& i : inputs)
    if (!bindable(device, i)) return false;
  list(row, device) = std::move(inputs);
  return true;
}

std::string ControlSettings::cue(std::string_view action, InputDevice device) const {
  if (device == InputDevice::Touch) return {};
  if (action == "Move") {
    if (device == InputDevice::Controller) return "Left stick";
    std::string words;
    // Forward, left, back, right spells "W A S D" with the default keys. The main input of each
    // way is named, and a way without one is left out.
    for (const char* way : {"MoveForward", "MoveLeft", "MoveBack", "MoveRight"}) {
      const auto& l = inputs(way, device);
      if (!l.empty()) words += (words.empty() ? "" : " ") + spoken(l[0]);
    }
    return words;
  }
  if (action == "Look") return device == InputDevice::Controller ? "Right stick" : "Mouse";
  const auto& l = inputs(action, device);
  return l.empty() ? std::string() : spoken(l[0]);
}

}  // namespace rw

/*
 * Turns presses on the options screen into settings and shows the result. Step(), SetFromSlider()
 * and Next() work out a new value as text and hand it to change(), which stores it, applies it to
 * the running game, saves it now or later, and redraws through refresh(). Key bindings take
 * another path: Rebind() opens a wait, update() polls capture() each frame until a press ends it,
 * and the new lists are copied from the control settings into the game settings. The unsaved_ flag
 * and its time stamp link a slider's drag to the delayed save in update() or onDisable().
 */
#include "menus/OptionsMenu.h"

#include <algorithm>
#include <cmath>

#include "menus/PlayerOptions.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/ControlSettings.h"
#include "platform/input/TouchInput.h"
#include "platform/sdk/GameSettings.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace rw {
namespace {

// std::to_string writes six decimals, so 1.5 arrives as "1.500000" and leaves as "1.5". For 65 the
// zeros go first and then the bare point; the zeros of 100 are kept because the point stops the
// search.
std::string numberText(double v) {
  std::string s = std::to_string(v);
  s.erase(s.find_last_not_of('0') + 1);
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

std::string spokenList(const std::vector<std::string>& inputs) {
  std::string words;
  for (const std::string& i : inputs) words += (words.empty() ? "" : " / ") + ControlSettings::spoken(i);
  return words;
}

// Builds the settings key of a binding. applyOptions() puts the same two prefixes together by
// itself, so a change here has to be made there too.
std::string settingOf(const BindableAction& a, InputDevice device) {
  return std::string(device == InputDevice::Controller ? "controls.pad_" : "controls.key_") + a.setting;
}

}  // namespace

void OptionsMenu::ShowTab(int tab) {
  for (std::size_t i = 0; i < Pages.size(); ++i)
    if (SceneObject* page = Pages[i].get()) page->setActive(static_cast<int>(i) == tab);
  for (std::size_t i = 0; i < TabFaces.size(); ++i)
    if (Image* face = TabFaces[i].get())
      face->color = static_cast<int>(i) == tab ? Color{0.42f, 0.33f, 0.12f, 0.95f} : Color{0.15f, 0.15f, 0.18f, 0.9f};
  // Changing the tab drops a binding that still waits for its key, so a later press is not taken
  // for it.
  capture_.clear();
  refresh();
}

void OptionsMenu::Step(const std::string& object, int direction) {
  const OptionRow* row = findOption(object);
  if (!row || row->kind != OptionKind::Slider) return;
  const GameSettings& settings = GameSettings::of(world());
  const SettingSpec* limits = GameSettings::find(row->setting);
  if (!limits || row->step <= 0) return;
  const double stepped = settings.getNumber(row->setting) + direction * row->step;
  // Whole steps from the bottom, so repeated steps never drift.
  const double steps = std::round((stepped - limits->low) / row->step);
  // With a low of 0.1 and steps of 0.1, one step up from 1.0 rounds to 10 steps and gives 1.1. The
  // step is a float, and its tiny error disappears in the six decimals of numberText(). The clamp
  // keeps a press at either end within the bounds.
  change(*row, numberText(std::clamp(limits->low + steps * row->step, limits->low, limits->high)));
}

void OptionsMenu::SetFromSlider(const std::string& object, float value) {
  // refresh() sets the sliders itself while this flag is up; those values are not the player's and
  // must not be stored again.
  if (refreshing_) return;
  const OptionRow* row = findOption(object);
  if (!row || row->kind != OptionKind::Slider) return;
  const SettingSpec* limits = GameSettings::find(row->setting);
  if (!limits || row->step <= 0) return;
  const double steps = std::round((double(value) - limits->low) / row->step);
  const std::string text = numberText(std::clamp(limits->low + steps * row->step, limits->low, limits->high));
  // A drag reports many positions within one step; those that round to the stored value change
  // nothing and do not restart the save delay.
  if (text == GameSettings::of(world()).getString(row->setting)) return;
  change(*row, text, false);
}

void OptionsMenu::Next(const std::string& object) {
  const OptionRow* row = findOption(object);
  if (!row) return;
  const GameSettings& settings = GameSettings::of(world());
  if (row->kind == OptionKind::Toggle) {
    change(*row, settings.getBool(row->setting) ? "no" : "yes");
  } else if (row->kind == OptionKind::Choice) {
    const auto choices = GameSettings::choices(*GameSettings::find(row->setting));
    const auto at = std::find(choices.begin(), choices.end(), settings.getString(row->setting));
    // Wraps from the last choice to the first. A stored value that is not among the choices also
    // goes on to the first, and an empty list leaves the setting alone.
    const auto next = at == choices.end() || at + 1 == choices.end() ? choices.begin() : at + 1;
    if (next != choices.end()) change(*row, *next);
  }
}

// Stores the value before applying it, because the row's apply function reads it back from the
// settings. A refused value stops here, with neither the game nor the file touched. With saveNow
// false the change is only marked and time-stamped, and each further change puts the save off
// again.
void OptionsMenu::change(const OptionRow& row, const std::string& value, bool saveNow) {
  GameSettings& settings = GameSettings::of(world());
  if (!settings.set(row.setting, value)) return;  // the table's range holds
  if (row.apply) row.apply(world(), settings);
  unsaved_ = true;
  lastChange_ = world().time().realtimeSinceStartup();
  if (saveNow) save();  // else once the slider rests (update())
  say(row.nextStart ? std::string(row.label) + ": from the next start of the game" : std::string());
  refresh();
}

void OptionsMenu::Rebind(const std::string& action, InputDevice device) {
  const BindableAction* a = ControlSettings::find(action);
  if (!a) return;
  capture_ = action;
  captureDevice_ = device;
  // Remembers the frame so that capture() starts with the next one: a wait opened in frame 100
  // first listens in frame 101.
  captureFrame_ = world().time().frameCount();
  say(std::string(device == InputDevice::Controller ? "Press a controller button for " : "Press a key for ") +
      a->label + " (Escape keeps it)");
  refresh();
}

// Handles at most one deciding press a frame. A cancel, a refused key or a new binding each
// returns at once, while presses from the other device are passed over.
void OptionsMenu::capture() {
  // The press that started the wait (a click) is not the new key.
  if (capture_.empty() || world().time().frameCount() <= captureFrame_) return;
  for (const auto& [device, name] : TouchInput::of(world()).presses()) {
    // Tested before the device, so Escape on the keyboard also ends a wait for a controller
    // button, and Start ends a wait for a key.
    if (name == "Escape" || name == "Start") {
      capture_.clear();
      say("Kept as it was");
      refresh();
      return;
    }
    if (device != captureDevice_) continue;
    ControlSettings& controls = ControlSettings::of(world());
    // The wait stays open after a refusal, since capture_ is not cleared, and the player can press
    // something else.
    if (!ControlSettings::bindable(device, name)) {
      say(ControlSettings::spoken(name) + " has a use of its own; press another");
      return;
    }
    // Looked up while capture_ still holds the name. Rebind() starts a wait only for an action
    // that find() knows, so the pointer can be used below.
    const BindableAction* a = ControlSettings::find(capture_);
    const ControlSettings::Rebound r = controls.bind(capture_, device, name);
    capture_.clear();
    storeBinding(*a, device);
    // A clash alters the other action's list as well, so both have to be stored or the file would
    // bring the old binding back.
    if (r.clash) storeBinding(*r.clash, device);
    save();
    if (r.clash && !r.clashNow.empty())
      say(ControlSettings::spoken(name) + " was for " + r.clash->label + ", which now has " +
          ControlSettings::spoken(r.clashNow));
    else if (r.clash)
      say(ControlSettings::spoken(name) + " moved from " + r.clash->label + " to " + a->label);
    else
      say(std::string(a->label) + ": " + ControlSettings::spoken(name));
    refresh();
    return;
  }
}

// Copies the action's whole input list as text into the settings, in memory only; the caller has
// to save.
void OptionsMenu::storeBinding(const BindableAction& action, InputDevice device) {
  GameSettings::of(world()).set(settingOf(action, device),
                                ControlSettings::toText(ControlSettings::of(world()).inputs(action.action, device)));
}

// Puts back the bindings for both devices and the two hold options; look speed, inverted look and
// the on-screen controls keep their values. The results of find() are used unchecked, so every
// bindable action needs a key row and a pad row in the settings table.
void OptionsMenu::ResetControls() {
  GameSettings& settings = GameSettings::of(world());
  for (const BindableAction& a : ControlSettings::actions())
    for (InputDevice d : {InputDevice::KeyboardMouse, InputDevice::Controller})
      settings.set(settingOf(a, d), GameSettings::find(settingOf(a, d))->defaultValue);
  for (const char* key : {"controls.hold_to_aim", "controls.hold_to_crouch"})
    settings.set(key, GameSettings::find(key)->defaultValue);
  applyOptions(world());
  capture_.clear();
  save();
  say("The controls are as they came");
  refresh();
}

void OptionsMenu::save() {
  // Cleared before the write is tried, so a write that fails is not repeated by update() every
  // frame.
  unsaved_ = false;
  GameSettings& settings = GameSettings::of(world());
  if (settings.path().empty()) return;  // a run without a settings file keeps them for itself
  std::string error;
  if (!settings.save(error)) {
    Log::warning("The options could not be saved: " + error);
    say("Could not save the options: " + error);
  }
}

void OptionsMenu::say(const std::string& words) {
  if (Text* t = Message.get()) t->text = words;
}

// Redraws all the widgets from the settings and the controls. Values and Sliders share their index
// with optionRows(), KeyTexts and PadTexts theirs with the actions, so the editor lists must keep
// those orders; short lists and empty entries are skipped.
void OptionsMenu::refresh() {
  refreshing_ = true;
  const GameSettings& settings = GameSettings::of(world());
  const auto rows = optionRows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i < Values.size() && Values[i]) Values[i]->text = shownValue(rows[i], settings);
    if (i < Sliders.size())
      if (Slider* s = Sliders[i].get()) s->setValue(static_cast<float>(settings.getNumber(rows[i].setting)));
  }
  const ControlSettings& controls = ControlSettings::of(world());
  const auto actions = ControlSettings::actions();
  for (std::size_t i = 0; i < actions.size(); ++i) {
    const bool waiting = capture_ == actions[i].action;
    if (i < KeyTexts.size() && KeyTexts[i])
      KeyTexts[i]->text = waiting && captureDevice_ == InputDevice::KeyboardMouse
                              ? "Press a key..."
                              : spokenList(controls.inputs(actions[i].action, InputDevice::KeyboardMouse));
    if (i < PadTexts.size() && PadTexts[i])
      PadTexts[i]->text = waiting && captureDevice_ == InputDevice::Controller
                              ? "Press a button..."
                              : spokenList(controls.inputs(actions[i].action, InputDevice::Controller));
  }
  refreshing_ = false;
}

void OptionsMenu::onEnable() {
  say("");
  // Reopens the page that was left active. If several are, the last wins; if none is, the first
  // page opens.
  int open = 0;
  for (std::size_t i = 0; i < Pages.size(); ++i)
    if (Pages[i] && Pages[i]->activeSelf()) open = static_cast<int>(i);
  ShowTab(open);
}

void OptionsMenu::onDisable() {
  capture_.clear();
  // A drag whose delay has not run out is written now, because closing the screen would leave
  // update() no chance to do it.
  if (unsaved_) save();
}

void OptionsMenu::update() {
  // Escape (the back key) leaves the screen, unless it is keeping a binding.
  const bool waited = capturing();
  // Runs after the waiting state was read, because it may clear capture_; read afterwards, the
  // Escape that keeps a binding would also press the back button.
  capture();
  if (!waited && TouchInput::of(world()).backPressed())
    if (Button* back = BackButton.get()) back->click();
  if (unsaved_ && world().time().realtimeSinceStartup() - lastChange_ >= kSliderSaveSeconds) save();
}

}  // namespace rw

/*
 * Holds the table that ties each option's setting to its widget and to the part of the game it
 * steers. Each row carries a small function that reads its setting and writes it to the controls,
 * display, sound, view or HUD. applyOptions() runs them all and then loads the key bindings, while
 * the options screen finds a single row by its widget name and runs just that one. Data flows one
 * way here: the settings are read and never written. shownValue() turns a stored value into the
 * words on the screen.
 */
#include "menus/PlayerOptions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/ControlSettings.h"
#include "platform/render/ViewSettings.h"
#include "platform/sdk/GameSettings.h"
#include "platform/ui/DisplaySettings.h"
#include "platform/ui/HudSettings.h"

namespace rw {
namespace {

using Tab = OptionTab;
using Kind = OptionKind;

float number(const GameSettings& s, const char* key) { return static_cast<float>(s.getNumber(key)); }
ControlSettings& controls(World& w) { return ControlSettings::of(w); }

// The crosshair's presets: white and the colours of a palette that readers
// with any common colour blindness still tell apart.
struct Preset {
  // Compared with the text stored under "hud.crosshair", so it has to match that setting's choices
  // letter for letter.
  const char* name;
  Color colour;
};
constexpr Preset kCrosshairs[] = {
    {"White", {1, 1, 1, 1}},           {"Yellow", {0.94f, 0.89f, 0.26f, 1}},
    {"Sky blue", {0.34f, 0.71f, 0.91f, 1}}, {"Orange", {0.9f, 0.62f, 0.0f, 1}},
    {"Bluish green", {0.0f, 0.62f, 0.45f, 1}}, {"Reddish purple", {0.8f, 0.47f, 0.65f, 1}},
};

// The order of the rows is also the index of the options screen's Values and Sliders, so a row put
// in the middle shifts the widgets after it. Object names must differ, as findOption() returns the
// first match. The lambdas capture nothing, which lets them be plain function pointers in a
// constexpr table; what they need comes in as the world and the settings.
constexpr OptionRow kRows[] = {
    {"controls.look_sensitivity", "LookSensitivity", "Look speed", Tab::Controls, Kind::Slider, 0.1f, "", "", "",
     false, [](World& w, const GameSettings& s) { controls(w).lookSensitivity = number(s, "controls.look_sensitivity"); }},
    {"controls.invert_look", "InvertLook", "Invert the look up and down", Tab::Controls, Kind::Toggle, 0, "", "On",
     "Off", false, [](World& w, const GameSettings& s) { controls(w).invertLook = s.getBool("controls.invert_look"); }},
    {"controls.hold_to_aim", "AimMode", "Aim", Tab::Controls, Kind::Toggle, 0, "", "Hold", "Toggle", false,
     [](World& w, const GameSettings& s) { controls(w).holdToAim = s.getBool("controls.hold_to_aim"); }},
    {"controls.hold_to_crouch", "CrouchMode", "Crouch", Tab::Controls, Kind::Toggle, 0, "", "Hold", "Toggle", false,
     [](World& w, const GameSettings& s) { controls(w).holdToCrouch = s.getBool("controls.hold_to_crouch"); }},
    {"controls.always_touch_controls", "TouchControls", "On-screen controls", Tab::Controls, Kind::Toggle, 0, "",
     "Always", "For touch", false,
     [](World& w, const GameSettings& s) {
       controls(w).touchControlsAlways = s.getBool("controls.always_touch_controls");
     }},
    // The window follows these at its next frame (headless runs keep them).
    {"video.fullscreen", "Fullscreen", "Fill the screen", Tab::Video, Kind::Toggle, 0, "", "On", "Off", false,
     [](World& w, const GameSettings& s) { DisplaySettings::of(w).fullscreen = s.getBool("video.fullscreen"); }},
    {"video.window_size", "WindowSize", "Window size", Tab::Video, Kind::Choice, 0, "", "", "", false,
     [](World& w, const GameSettings& s) {
       // "1280x720"
       const std::string size = s.getString("video.window_size");
       // In "1280x720" the x is at position 4: atoi stops there and reads 1280, then starts behind
       // it and reads 720. Text without an x leaves the window size as it was.
       const auto x = size.find('x');
       if (x == std::string::npos) return;
       DisplaySettings::of(w).windowWidth = std::atoi(size.c_str());
       DisplaySettings::of(w).windowHeight = std::atoi(size.c_str() + x + 1);
     }},
    {"video.vsync", "Vsync", "Vertical sync", Tab::Video, Kind::Toggle, 0, "", "On", "Off", false,
     [](World& w, const GameSettings& s) { DisplaySettings::of(w).vsync = s.getBool("video.vsync"); }},
    {"video.frame_cap", "FrameCap", "Frames a second at most", Tab::Video, Kind::Choice, 0, "", "", "", false,
     [](World& w, const GameSettings& s) {
       // The choice is stored as text: "none" becomes 0, and a cap such as "60" becomes the number
       // 60.
       const std::string cap = s.getString("video.frame_cap");
       DisplaySettings::of(w).frameCap = cap == "none" ? 0 : std::atoi(cap.c_str());  // none: free
     }},
    {"video.shadows", "Shadows", "Shadows", Tab::Video, Kind::Toggle, 0, "", "On", "Off", false,
     [](World& w, const GameSettings& s) { DisplaySettings::of(w).shadows = s.getBool("video.shadows"); }},
    {"video.field_of_view", "FieldOfView", "Field of view", Tab::Video, Kind::Slider, 5, "\xC2\xB0", "", "", false,
     [](World& w, const GameSettings& s) { w.getOrProvide<ViewSettings>().fieldOfView = number(s, "video.field_of_view"); }},
    {"audio.volume", "MasterVolume", "Volume", Tab::Sound, Kind::Slider, 0.05f, "%", "", "", false,
     [](World& w, const GameSettings& s) { AudioSystem::of(w).setMasterVolume(number(s, "audio.volume")); }},
    {"audio.music_volume", "MusicVolume", "Music", Tab::Sound, Kind::Slider, 0.05f, "%", "", "", false,
     [](World& w, const GameSettings& s) {
       AudioSystem::of(w).setChannelVolume(AudioChannel::Music, number(s, "audio.music_volume"));
     }},
    {"audio.effects_volume", "EffectsVolume", "Effects", Tab::Sound, Kind::Slider, 0.05f, "%", "", "", false,
     [](World& w, const GameSettings& s) {
       AudioSystem::of(w).setChannelVolume(AudioChannel::Effects, number(s, "audio.effects_volume"));
     }},
    {"hud.crosshair", "Crosshair", "Crosshair colour", Tab::Interface, Kind::Choice, 0, "", "", "", false,
     [](World& w, const GameSettings& s) {
       // A name that matches no preset leaves the crosshair's colour as it is.
       const std::string name = s.getString("hud.crosshair");
       for (const Preset& p : kCrosshairs)
         if (name == p.name) w.getOrProvide<HudSettings>().crosshair = p.colour;
     }},
    {"hud.sound_cues", "SoundCues", "Show where sounds come from", Tab::Interface, Kind::Toggle, 0, "", "On", "Off",
     false, [](World& w, const GameSettings& s) { w.getOrProvide<HudSettings>().soundCues = s.getBool("hud.sound_cues"); }},
    {"hud.subtitles", "Subtitles", "Subtitles for spoken lines", Tab::Interface, Kind::Toggle, 0, "", "On", "Off",
     false, [](World& w, const GameSettings& s) { w.getOrProvide<HudSettings>().subtitles = s.getBool("hud.subtitles"); }},
};

// A value with as many decimals as its step has: 1.0 by tenths, 65 by fives.
std::string stepped(double v, float step) {
  // A step of 0.05 gives two decimals, 0.1 gives one because it is not below the limit, and 5
  // gives none.
  const int decimals = step < 0.1f ? 2 : step < 1 ? 1 : 0;
  char buffer[32];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, decimals);
  // std::to_chars writes no closing zero, so the string is cut at the end pointer it returns.
  return std::string(buffer, r.ptr);
}

}  // namespace

// The span looks into a static table, so it and pointers to its rows stay valid for the whole run.
std::span<const OptionRow> optionRows() { return kRows; }

// Returns null for an unknown name; the options screen's handlers then do nothing, so a misspelt
// widget name shows up as a dead button.
const OptionRow* findOption(std::string_view object) {
  for (const OptionRow& r : kRows)
    if (object == r.object) return &r;
  return nullptr;
}

// Applies every row, not just changed ones, so values set in the game by other means are replaced
// by the stored ones. It can be run again at any time, as ResetControls() does after restoring the
// defaults.
void applyOptions(World& world) {
  const GameSettings& settings = GameSettings::of(world);
  for (const OptionRow& row : kRows)
    if (row.apply) row.apply(world, settings);
  // The bindings: the file holds only what its rows allow, so each list is
  // one the controls take.
  ControlSettings& c = ControlSettings::of(world);
  for (const BindableAction& a : ControlSettings::actions()) {
    // These keys have to agree with those settingOf() builds in the options screen, or a binding
    // saved there would not be found here.
    c.setFromText(a.action, InputDevice::KeyboardMouse, settings.getString(std::string("controls.key_") + a.setting));
    c.setFromText(a.action, InputDevice::Controller, settings.getString(std::string("controls.pad_") + a.setting));
  }
}

// Sliders are formatted from the number, toggles use the row's own two words, and choices show
// their stored text unchanged.
std::string shownValue(const OptionRow& row, const GameSettings& settings) {
  switch (row.kind) {
    case OptionKind::Slider: {
      const double v = settings.getNumber(row.setting);
      // The setting is a fraction, so 0.8 shows as "80%". Rounding matters: 0.29 times 100 falls
      // just below 29 in binary, and cutting it off would show 28.
      if (std::string_view(row.unit) == "%") return std::to_string(int(std::lround(v * 100))) + "%";
      // The row's step sets the decimals: 1.5 with steps of 0.1 shows "1.5", and 65 with steps of
      // 5 shows "65" before its unit.
      return stepped(v, row.step) + row.unit;
    }
    case OptionKind::Toggle:
      return settings.getBool(row.setting) ? row.yes : row.no;
    case OptionKind::Choice:
      return settings.getString(row.setting);
  }
  // Reached only by a kind outside the enum, since each case returns.
  return {};
}

}  // namespace rw

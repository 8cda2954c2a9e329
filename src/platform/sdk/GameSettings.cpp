#include "platform/sdk/GameSettings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>

#include "platform/core/FileText.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/core/World.h"
#include "platform/input/ControlSettings.h"
#include "platform/store/DataFolder.h"

namespace rw {
namespace {

using T = SettingType;

// Every setting the game reads: section, name, type, the value a fresh
// install uses, and the range (for a text: its length in bytes).
constexpr SettingSpec kSettings[] = {
    // Advertising: the application key the ad network issued for Rotwave,
    // then the simulated network's timings in real seconds.
    {"ads", "app_key", T::Text, "9f2c41d7a", 0, 128},
    {"ads", "load_seconds", T::Number, "1.0", 0, 60},           // until a requested advert is ready
    {"ads", "fail_loads", T::YesNo, "no"},                      // every load fails (to try the failure path)
    {"ads", "close_delay_seconds", T::Number, "3.0", 0, 60},    // the close control works after this long
    {"ads", "auto_close_seconds", T::Number, "5.0", 0, 3600},   // an advert nobody closes goes by itself (0: never)
    // Game services: the local profile.
    {"services", "player_name", T::Text, "Player", 1, 64},
    {"services", "answer_frames", T::WholeNumber, "3", 0, 3600},  // frames until a report is answered
    {"services", "image_frames", T::WholeNumber, "10", 0, 3600},  // frames until the profile image is available
    {"services", "fail_sign_in", T::YesNo, "no"},
    // The player's own: look speed (a factor on the mouse and the right
    // stick), an inverted vertical look, the sound's volumes, the window
    // filling the screen, and shadows.
    {"controls", "look_sensitivity", T::Number, "1.0", 0.1, 10},
    {"controls", "invert_look", T::YesNo, "no"},
    {"audio", "volume", T::Number, "1.0", 0, 1},
    {"audio", "music_volume", T::Number, "1.0", 0, 1},    // under the master volume
    {"audio", "effects_volume", T::Number, "1.0", 0, 1},  // every sound but the music
    {"video", "fullscreen", T::YesNo, "no"},
    {"video", "shadows", T::YesNo, "yes"},  // off for a slow machine
    {"video", "show_fps", T::YesNo, "no"},  // the level's frame-rate label, coloured by speed
    // The options screen's: aiming and crouching held or switched by a
    // press, the on-screen controls shown only for touch or always, what
    // gives each action on the keyboard and mouse and on a controller
    // (platform/input/ControlSettings.cpp has the defaults' reasons), the
    // window, its vsync and frame cap, the view's field, and the HUD's
    // crosshair colour (colour-blind-safe presets), cues for sounds out of
    // sight and subtitles for spoken lines.
    {"controls", "hold_to_aim", T::YesNo, "yes"},
    {"controls", "hold_to_crouch", T::YesNo, "no"},
    {"controls", "always_touch_controls", T::YesNo, "no"},
    {"controls", "key_fire", T::Keys, "MouseLeft LeftControl"},
    {"controls", "key_aim", T::Keys, "MouseRight"},
    {"controls", "key_reload", T::Keys, "R"},
    {"controls", "key_grenade", T::Keys, "G"},
    {"controls", "key_jump", T::Keys, "Space"},
    {"controls", "key_crouch", T::Keys, "C"},
    {"controls", "key_run", T::Keys, "LeftShift"},
    {"controls", "key_forward", T::Keys, "W UpArrow"},
    {"controls", "key_back", T::Keys, "S DownArrow"},
    {"controls", "key_left", T::Keys, "A LeftArrow"},
    {"controls", "key_right", T::Keys, "D RightArrow"},
    {"controls", "pad_fire", T::PadButtons, "RightTrigger"},
    {"controls", "pad_aim", T::PadButtons, "LeftTrigger RightShoulder"},
    {"controls", "pad_reload", T::PadButtons, "X"},
    {"controls", "pad_grenade", T::PadButtons, "LeftShoulder"},
    {"controls", "pad_jump", T::PadButtons, "A"},
    {"controls", "pad_crouch", T::PadButtons, "B"},
    {"controls", "pad_run", T::PadButtons, "LeftStick"},
    {"controls", "pad_forward", T::PadButtons, "DpadUp"},
    {"controls", "pad_back", T::PadButtons, "DpadDown"},
    {"controls", "pad_left", T::PadButtons, "DpadLeft"},
    {"controls", "pad_right", T::PadButtons, "DpadRight"},
    {"video", "window_size", T::Choice, "1280x720", 0, 0, "1280x720|1366x768|1600x900|1920x1080|2560x1440"},
    {"video", "vsync", T::YesNo, "yes"},
    {"video", "frame_cap", T::Choice, "240", 0, 0, "30|60|120|144|240|none"},  // frames a second at most without vsync
    {"video", "field_of_view", T::Number, "60", 50, 110},    // degrees, top to bottom
    {"hud", "crosshair", T::Choice, "White", 0, 0, "White|Yellow|Sky blue|Orange|Bluish green|Reddish purple"},
    {"hud", "sound_cues", T::YesNo, "no"},
    {"hud", "subtitles", T::YesNo, "yes"},
};

// Whole-number ranges must fit an int, so getInt never narrows.
constexpr bool wholeRangesFitAnInt() {
  for (const SettingSpec& s : kSettings)
    if (s.type == T::WholeNumber &&
        (s.low < std::numeric_limits<int>::min() || s.high > std::numeric_limits<int>::max() || s.low > s.high))
      return false;
  return true;
}
static_assert(wholeRangesFitAnInt());

std::string_view trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

bool hasControlCharacter(std::string_view s) {
  return std::any_of(s.begin(), s.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7f;
  });
}

bool parseYesNo(std::string_view text, bool& out) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower == "yes" || lower == "true" || lower == "on" || lower == "1") return out = true, true;
  if (lower == "no" || lower == "false" || lower == "off" || lower == "0") return out = false, true;
  return false;
}

std::string formatNumber(double value) {
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : "0";
}

// What a value of the row must be, for the warning that refuses one.
std::string expectation(const SettingSpec& s) {
  const std::string range = " from " + formatNumber(s.low) + " to " + formatNumber(s.high);
  switch (s.type) {
    case T::Text:
      return "is not one line of text of " + formatNumber(s.low) + " to " + formatNumber(s.high) + " bytes";
    case T::Number:
      return "is not a number" + range;
    case T::WholeNumber:
      return "is not a whole number" + range;
    case T::YesNo:
      return "is not yes or no";
    case T::Choice: {
      std::string words;
      for (const std::string& c : GameSettings::choices(s)) words += (words.empty() ? "" : ", ") + c;
      return "is not one of " + words;
    }
    case T::Keys:
      return "is not a list of keys and mouse buttons the controls can bind";
    case T::PadButtons:
      return "is not a list of controller buttons the controls can bind";
  }
  return "is not valid";
}

// Blank-separated names, at least one, each bindable on the device.
bool validInputs(InputDevice device, std::string_view value) {
  bool any = false;
  std::size_t i = 0;
  while (i < value.size()) {
    if (value[i] == ' ') {
      ++i;
      continue;
    }
    const std::size_t end = std::min(value.find(' ', i), value.size());
    if (!ControlSettings::bindable(device, value.substr(i, end - i))) return false;
    any = true;
    i = end;
  }
  return any;
}

// A name from the file as a warning may show it: short and printable.
std::string shown(std::string_view name) {
  constexpr std::size_t kLongest = 40;
  std::string out(name.substr(0, kLongest));
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  return name.size() > kLongest ? out + "..." : out;
}

// "section.name" split where the file would: the known row's section, else
// the first dot.
std::pair<std::string, std::string> splitKey(std::string_view key) {
  if (const SettingSpec* s = GameSettings::find(key)) return {s->section, s->name};
  const auto dot = key.find('.');
  if (dot == std::string_view::npos) return {"", std::string(key)};
  return {std::string(key.substr(0, dot)), std::string(key.substr(dot + 1))};
}

// A value as the file holds it: quoted where reading would otherwise change
// it (blanks at its ends, or quotes around it).
std::string fileValue(const std::string& value) {
  const bool quote = trim(value) != value || (value.size() >= 2 && value.front() == '"' && value.back() == '"');
  return quote ? "\"" + value + "\"" : value;
}

std::string systemError(const std::string& what) { return what + ": " + std::strerror(errno); }

}  // namespace

std::span<const SettingSpec> GameSettings::table() { return kSettings; }

const SettingSpec* GameSettings::find(std::string_view key) {
  for (const SettingSpec& s : kSettings) {
    const std::string_view section = s.section, name = s.name;
    if (key.size() == section.size() + 1 + name.size() && key.starts_with(section) && key[section.size()] == '.' &&
        key.ends_with(name))
      return &s;
  }
  return nullptr;
}

bool GameSettings::valid(const SettingSpec& limits, std::string_view value) {
  switch (limits.type) {
    case T::Text:
      return value.size() >= limits.low && value.size() <= limits.high && !hasControlCharacter(value);
    case T::Number: {
      double v = 0;
      return parseFiniteNumber(value, v) && v >= limits.low && v <= limits.high;
    }
    case T::WholeNumber: {
      std::int64_t v = 0;
      return parseWholeNumber(value, v) && double(v) >= limits.low && double(v) <= limits.high;
    }
    case T::YesNo: {
      bool v = false;
      return parseYesNo(value, v);
    }
    case T::Choice: {
      const auto words = choices(limits);
      return std::find(words.begin(), words.end(), value) != words.end();
    }
    case T::Keys:
      return validInputs(InputDevice::KeyboardMouse, value);
    case T::PadButtons:
      return validInputs(InputDevice::Controller, value);
  }
  return false;
}

std::vector<std::string> GameSettings::choices(const SettingSpec& limits) {
  std::vector<std::string> out;
  std::string_view rest = limits.choices;
  while (!rest.empty()) {
    const auto bar = rest.find('|');
    out.emplace_back(rest.substr(0, bar));
    rest = bar == std::string_view::npos ? std::string_view{} : rest.substr(bar + 1);
  }
  return out;
}

GameSettings& GameSettings::of(World& world) { return world.getOrProvide<GameSettings>(); }

std::string GameSettings::defaultPath() { return userFilePath(UserFolder::Config, "settings.ini", false); }

GameSettings GameSettings::refused(const std::string& path, const std::string& why) {
  Log::warning("The settings file " + path + " " + why + "; the defaults are used and the file is left as it is");
  GameSettings settings;
  settings.path_ = path;
  settings.writable_ = false;
  return settings;
}

GameSettings GameSettings::loadFile(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::exists(path, ec)) {
    GameSettings defaults;  // no file yet: every setting at its default
    defaults.path_ = path;
    return defaults;
  }
  const FileText file = FileText::read(path, kMaxFileBytes);
  switch (file.outcome) {
    case FileText::Outcome::Folder:
      return refused(path, "is a folder");
    case FileText::Outcome::Unreadable:
      return refused(path, "cannot be read");
    case FileText::Outcome::TooLarge:
      return refused(path, "is larger than 1 MiB");
    case FileText::Outcome::Read:
      break;
  }
  GameSettings settings = parse(file.text, path);
  settings.source_ = path;
  settings.path_ = path;
  return settings;
}

GameSettings GameSettings::parse(std::string_view text, std::string_view sourceName) {
  GameSettings settings;
  // A UTF-8 byte-order mark (an editor may have added more than one).
  while (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::string section;
  int lineNumber = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view raw = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++lineNumber;
    if (raw.ends_with('\r')) {
      if (lineNumber == 1) settings.crlf_ = true;
      while (raw.ends_with('\r')) raw.remove_suffix(1);  // "\r\r\n" too: the line ends where the text does
    }
    Line& kept = settings.lines_.emplace_back(Line{std::string(raw), section, {}});
    const std::string_view line = trim(raw);
    if (line.empty() || line[0] == '#' || line[0] == ';') continue;
    const std::string where = std::string(sourceName) + " line " + std::to_string(lineNumber) + ": ";
    if (line.front() == '[' && line.back() == ']') {
      section = std::string(trim(line.substr(1, line.size() - 2)));
      kept.section = section;
      continue;
    }
    const auto eq = line.find('=');
    const std::string_view name = eq == std::string_view::npos ? std::string_view{} : trim(line.substr(0, eq));
    if (name.empty()) {
      // The line itself is not echoed: it may hold a key.
      Log::warning(where + "not a \"name = value\" setting; it is ignored");
      continue;
    }
    std::string_view value = trim(line.substr(eq + 1));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    const std::string key = section.empty() ? std::string(name) : section + "." + std::string(name);
    kept.key = key;
    const SettingSpec* limits = find(key);
    if (!limits) {
      // Kept for whoever wrote it (a newer version, another tool), but the
      // game reads no setting of that name: most likely a misspelling.
      Log::warning(where + shown(key) + " is not a setting Rotwave knows; it is kept but not used");
      settings.values_[key] = std::string(value);
    } else if (valid(*limits, value)) {
      settings.values_[key] = std::string(value);
    } else {
      Log::warning(where + key + " " + expectation(*limits) + "; its default is used");
      settings.values_.erase(key);  // the last line of a name wins, also when it is refused
    }
  }
  return settings;
}

std::string GameSettings::getString(std::string_view name, std::string_view fallback) const {
  if (auto it = values_.find(std::string(name)); it != values_.end()) return it->second;
  if (const SettingSpec* s = find(name)) return s->defaultValue;
  return std::string(fallback);
}

double GameSettings::getNumber(std::string_view name, double fallback) const {
  double value = 0;
  if (auto it = values_.find(std::string(name)); it != values_.end() && parseFiniteNumber(it->second, value))
    return value;
  if (const SettingSpec* s = find(name); s && parseFiniteNumber(s->defaultValue, value)) return value;
  return fallback;
}

int GameSettings::getInt(std::string_view name, int fallback) const {
  auto asInt = [](std::string_view text, int& out) {
    std::int64_t v = 0;
    if (!parseWholeNumber(text, v) || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
      return false;
    out = static_cast<int>(v);
    return true;
  };
  int value = 0;
  if (auto it = values_.find(std::string(name)); it != values_.end() && asInt(it->second, value)) return value;
  if (const SettingSpec* s = find(name); s && asInt(s->defaultValue, value)) return value;
  return fallback;
}

bool GameSettings::getBool(std::string_view name, bool fallback) const {
  bool value = false;
  if (auto it = values_.find(std::string(name)); it != values_.end() && parseYesNo(it->second, value)) return value;
  if (const SettingSpec* s = find(name); s && parseYesNo(s->defaultValue, value)) return value;
  return fallback;
}

bool GameSettings::set(std::string_view name, std::string value) {
  // A name must read back as itself: no character the file gives a meaning.
  const bool nameFits = !splitKey(name).second.empty() && name.find_first_of("=[]#; \t\"") == std::string_view::npos &&
                        !hasControlCharacter(name);
  if (!nameFits || value.find_first_of("\r\n") != std::string::npos) return false;
  if (const SettingSpec* s = find(name); s && !valid(*s, value)) return false;
  values_[std::string(name)] = std::move(value);
  changed_.insert(std::string(name));
  return true;
}

bool GameSettings::setNumber(std::string_view name, double value) {
  return std::isfinite(value) && set(name, formatNumber(value));
}

bool GameSettings::setInt(std::string_view name, int value) { return set(name, std::to_string(value)); }

bool GameSettings::setBool(std::string_view name, bool value) { return set(name, value ? "yes" : "no"); }

std::string GameSettings::text() const {
  std::vector<Line> lines = lines_;
  for (const std::string& key : changed_) {
    const std::string value = fileValue(values_.at(key));
    // The last line of a name is the one that counts: its value changes in
    // place, after the name as it was written.
    auto same = std::find_if(lines.rbegin(), lines.rend(), [&](const Line& l) { return l.key == key; });
    if (same != lines.rend()) {
      same->text = same->text.substr(0, same->text.find('=')) + "= " + value;
      continue;
    }
    const auto split = splitKey(key);
    const std::string& section = split.first;  // a plain name: lambdas below take it
    const Line line{split.second + " = " + value, section, key};
    // A new line goes after the last setting (or the header) of its section.
    auto last = std::find_if(lines.rbegin(), lines.rend(), [&](const Line& l) {
      return l.section == section && (!l.key.empty() || trim(l.text).starts_with('['));
    });
    if (last != lines.rend()) {
      lines.insert(last.base(), line);
    } else if (section.empty()) {
      lines.insert(lines.begin(), line);  // before the first header, where a name without a section belongs
    } else {
      if (!lines.empty() && !trim(lines.back().text).empty()) lines.push_back({"", section, {}});
      lines.push_back({"[" + section + "]", section, {}});
      lines.push_back(line);
    }
  }
  std::string out;
  for (const Line& l : lines) out += l.text + (crlf_ ? "\r\n" : "\n");
  return out;
}

bool GameSettings::save(std::string& error) const {
  if (path_.empty()) {
    error = "there is no settings file to write";
    return false;
  }
  return saveTo(path_, error);
}

bool GameSettings::saveTo(const std::string& path, std::string& error) const {
  namespace fs = std::filesystem;
  if (!writable_ && path == path_) {
    error = "the settings file " + path + " could not be read, so it is not written over";
    return false;
  }
  std::error_code ec;
  fs::path target = path;
  // A settings file that is a link (kept with the user's other dotfiles)
  // stays a link: the file it points to is the one replaced.
  if (fs::is_symlink(target, ec)) target = fs::weakly_canonical(target, ec);
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  const std::string temporary = target.string() + ".tmp";
  const std::string content = text();

  struct stat existing {};
  const mode_t mode = ::stat(target.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : 0600;
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  if (fd < 0) {
    error = systemError("cannot create " + temporary);
    return false;
  }
  auto fail = [&](const std::string& what) {
    error = systemError(what);
    ::close(fd);
    ::unlink(temporary.c_str());
    return false;
  };
  for (std::size_t done = 0; done < content.size();) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return fail("cannot write " + temporary);
    done += static_cast<std::size_t>(n);
  }
  ::fchmod(fd, mode);  // the mode open() was given is masked by the umask
  if (::fsync(fd) != 0) return fail("cannot write " + temporary);
  if (::close(fd) != 0) {
    error = systemError("cannot write " + temporary);
    ::unlink(temporary.c_str());
    return false;
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    error = systemError("cannot replace " + target.string());
    ::unlink(temporary.c_str());
    return false;
  }
  // The rename itself is on disk once the folder is.
  const std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
  if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace rw

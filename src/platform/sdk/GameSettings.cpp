#include "platform/sdk/GameSettings.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/store/DataFolder.h"

namespace rw {
namespace {

struct Default {
  const char* name;
  const char* value;
};

// Every setting the game reads, with the value a fresh install uses.
constexpr Default kDefaults[] = {
    // Advertising: the application key the ad network issued for Rotwave.
    {"ads.app_key", "9f2c41d7a"},
    {"ads.load_seconds", "1.0"},          // real seconds until a requested advert is ready
    {"ads.fail_loads", "no"},             // every load fails (to try the failure path)
    {"ads.close_delay_seconds", "3.0"},   // the close control works after this long
    {"ads.auto_close_seconds", "5.0"},    // an advert nobody closes goes by itself (0: never)
    // Game services: the local profile.
    {"services.player_name", "Player"},
    {"services.answer_frames", "3"},      // frames until a report is answered
    {"services.image_frames", "10"},      // frames until the profile image is available
    {"services.fail_sign_in", "no"},
    // The player's own: look speed (a factor on the mouse and the right
    // stick), an inverted vertical look, the sound's master volume (0 to 1)
    // the window filling the screen, and shadows (off for a slow machine).
    {"controls.look_sensitivity", "1.0"},
    {"controls.invert_look", "no"},
    {"audio.volume", "1.0"},
    {"video.fullscreen", "no"},
    {"video.shadows", "yes"},
    {"video.show_fps", "no"},  // the level's frame-rate label, coloured by speed
};

std::string_view trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

}  // namespace

GameSettings& GameSettings::of(World& world) {
  return world.getOrProvide<GameSettings>();
}

std::string GameSettings::defaultPath() { return userFilePath(UserFolder::Config, "settings.ini", false); }

GameSettings GameSettings::loadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    GameSettings defaults;
    return defaults;  // no file yet: every setting at its default
  }
  std::ostringstream text;
  text << in.rdbuf();
  GameSettings settings = parse(text.str(), path);
  settings.source_ = path;
  return settings;
}

GameSettings GameSettings::parse(std::string_view text, std::string_view sourceName) {
  GameSettings settings;
  std::string section;
  int lineNumber = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = trim(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++lineNumber;
    if (line.empty() || line[0] == '#' || line[0] == ';') continue;
    if (line.front() == '[' && line.back() == ']') {
      section = std::string(trim(line.substr(1, line.size() - 2)));
      continue;
    }
    const auto eq = line.find('=');
    const std::string_view name = eq == std::string_view::npos ? std::string_view{} : trim(line.substr(0, eq));
    if (name.empty()) {
      // The line itself is not echoed: it may hold a key.
      Log::warning(std::string(sourceName) + " line " + std::to_string(lineNumber) +
                   " is not a \"name = value\" setting; it is ignored");
      continue;
    }
    std::string_view value = trim(line.substr(eq + 1));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    const std::string full = section.empty() ? std::string(name) : section + "." + std::string(name);
    settings.values_[full] = std::string(value);
  }
  return settings;
}

const char* GameSettings::knownDefault(std::string_view name) {
  for (const Default& d : kDefaults)
    if (name == d.name) return d.value;
  return nullptr;
}

std::string GameSettings::getString(std::string_view name, std::string_view fallback) const {
  if (auto it = values_.find(std::string(name)); it != values_.end()) return it->second;
  if (const char* d = knownDefault(name)) return d;
  return std::string(fallback);
}

namespace {
bool parseNumber(const std::string& text, double& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return end && *end == '\0';
}
bool parseBool(const std::string& text, bool& out) {
  if (text == "yes" || text == "true" || text == "on" || text == "1") return out = true, true;
  if (text == "no" || text == "false" || text == "off" || text == "0") return out = false, true;
  return false;
}
}  // namespace

double GameSettings::getNumber(std::string_view name, double fallback) const {
  double value = 0;
  if (auto it = values_.find(std::string(name)); it != values_.end()) {
    if (parseNumber(it->second, value)) return value;
    Log::warning("setting " + std::string(name) + " is not a number; its default is used");
  }
  if (const char* d = knownDefault(name); d && parseNumber(d, value)) return value;
  return fallback;
}

bool GameSettings::getBool(std::string_view name, bool fallback) const {
  bool value = false;
  if (auto it = values_.find(std::string(name)); it != values_.end()) {
    if (parseBool(it->second, value)) return value;
    Log::warning("setting " + std::string(name) + " is not yes or no; its default is used");
  }
  if (const char* d = knownDefault(name); d && parseBool(d, value)) return value;
  return fallback;
}

}  // namespace rw

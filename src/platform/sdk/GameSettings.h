#pragma once
// The game's settings file: plain "name = value" lines under [section]
// headers, read once at start-up. A setting is named "section.name"
// ("ads.app_key"). Every setting the game knows has its default here, so a
// missing file or a missing line simply means the default.
//
// Values are never logged: the file holds the advertising application key.
#include <map>
#include <string>
#include <string_view>

namespace rw {

class World;

class GameSettings {
 public:
  // The World's settings; the defaults when the app provided none (tests,
  // headless runs without a settings file).
  static GameSettings& of(World& world);

  // settings.ini in the user's config folder (platform/store/DataFolder.h).
  static std::string defaultPath();
  // A missing file gives the defaults; lines that are not settings are
  // reported by line number and skipped.
  static GameSettings loadFile(const std::string& path);
  static GameSettings parse(std::string_view text, std::string_view sourceName = "settings");

  // The value in the file, else the known default, else `fallback`.
  std::string getString(std::string_view name, std::string_view fallback = "") const;
  // A value that is not a number (or not a yes/no) reads the default.
  double getNumber(std::string_view name, double fallback = 0) const;
  bool getBool(std::string_view name, bool fallback = false) const;
  bool has(std::string_view name) const { return values_.count(std::string(name)) != 0; }
  void set(std::string_view name, std::string value) { values_[std::string(name)] = std::move(value); }

  // The file that was read, empty for defaults only.
  const std::string& source() const { return source_; }

 private:
  // The default of a known setting, or nullptr.
  static const char* knownDefault(std::string_view name);
  std::map<std::string, std::string> values_;
  std::string source_;
};

}  // namespace rw

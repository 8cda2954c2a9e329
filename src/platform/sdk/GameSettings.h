#pragma once
// The game's settings file: plain "name = value" lines under [section]
// headers. A setting is named "section.name" ("ads.app_key"). Every setting
// the game knows is a row of one table (GameSettings.cpp): its type, its
// default and its range. Reading and writing both go by that table, so a
// value outside its range never reaches the game, and adding a setting is
// adding a row.
//
// Reading: a missing file or line means the default. A line that is not a
// setting, a value that does not parse or lies outside its range, and a name
// the table does not know are each reported once, by line number, and the
// default is used. A UTF-8 byte-order mark is skipped.
//
// Writing (the options screen): set() changes a value, save() rewrites the
// file atomically (a temporary file beside it, then a rename), changing only
// the lines of the settings that were set and keeping every other line
// (comments, unknown names) as it was.
//
// Values are never logged: the file holds the advertising application key.
#include <cstddef>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rw {

class World;

enum class SettingType {
  Text,         // any characters but control characters; the range is the length in bytes
  Number,       // a finite decimal number within the range
  WholeNumber,  // decimal digits within the range (which fits an int)
  YesNo,        // yes/no, true/false, on/off, 1/0
  Choice,       // one of the row's choices, as written there
  Keys,         // keys and mouse buttons the controls can bind, blank-separated, at least one
  PadButtons,   // controller buttons the controls can bind, likewise
};

struct SettingSpec {
  const char* section;
  const char* name;
  SettingType type;
  const char* defaultValue;  // as the file would hold it
  double low = 0;            // the range, both ends included
  double high = 0;
  const char* choices = "";  // a Choice's words, separated by "|"

  std::string key() const { return std::string(section) + "." + name; }
};

class GameSettings {
 public:
  // A settings file larger than this is not a settings file: it is not read.
  static constexpr std::size_t kMaxFileBytes = 1 << 20;

  // Every setting the game knows, in the order the file lists them.
  static std::span<const SettingSpec> table();
  // The row of "section.name", or nullptr.
  static const SettingSpec* find(std::string_view key);
  // Whether `value` is a valid value of that row.
  static bool valid(const SettingSpec& limits, std::string_view value);
  // A Choice row's words, in order.
  static std::vector<std::string> choices(const SettingSpec& limits);

  // The World's settings; the defaults when the app provided none (tests,
  // headless runs without a settings file).
  static GameSettings& of(World& world);

  // settings.ini in the user's config folder (platform/store/DataFolder.h).
  static std::string defaultPath();
  // A missing file gives the defaults; a folder, an unreadable file or one
  // larger than kMaxFileBytes also does, with a warning, and is never
  // overwritten by save().
  static GameSettings loadFile(const std::string& path);
  static GameSettings parse(std::string_view text, std::string_view sourceName = "settings");

  // The value in the file, else the known default, else `fallback`.
  std::string getString(std::string_view name, std::string_view fallback = "") const;
  double getNumber(std::string_view name, double fallback = 0) const;
  int getInt(std::string_view name, int fallback = 0) const;
  bool getBool(std::string_view name, bool fallback = false) const;
  bool has(std::string_view name) const { return values_.count(std::string(name)) != 0; }

  // Sets a value, to be written by the next save(). A known setting takes
  // only a valid value; false (and nothing changed) otherwise. A text that
  // cannot be one line of the file (a line break) is refused for any name.
  bool set(std::string_view name, std::string value);
  bool setNumber(std::string_view name, double value);
  bool setInt(std::string_view name, int value);
  bool setBool(std::string_view name, bool value);

  // The file's text as save() writes it.
  std::string text() const;
  // Writes text() to path() (or `path`) through a temporary file and a
  // rename, so the file on disk is the old one or the new one, never half
  // of either. False with the reason in `error` when it could not.
  bool save(std::string& error) const;
  bool saveTo(const std::string& path, std::string& error) const;

  // The file that was read, empty for defaults only.
  const std::string& source() const { return source_; }
  // The file save() writes: the one loadFile() was given, even if missing.
  const std::string& path() const { return path_; }

 private:
  struct Line {
    std::string text;     // as in the file, without its line end
    std::string section;  // the section it sits in
    std::string key;      // "section.name" when the line sets a value
  };
  static GameSettings refused(const std::string& path, const std::string& why);

  std::vector<Line> lines_;
  std::map<std::string, std::string> values_;  // valid values of known settings; unknown ones as written
  std::set<std::string> changed_;              // set() since the file was read
  std::string source_;
  std::string path_;
  bool crlf_ = false;       // the file's lines end in CRLF; written back the same way
  bool writable_ = true;    // false when the file at path_ could not be read
};

}  // namespace rw

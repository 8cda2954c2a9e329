/*
 * Pins down how settings text is parsed, checked, changed and saved. Values are held against a
 * table of known settings: a bad one in the text is warned about and reads as its default, while a
 * bad one passed to a setter is refused. Saving works from the lines as they were read, so the
 * tests compare whole files exactly. Warnings are part of what is tested, so several tests count
 * log lines, with the echo off while they are expected.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>

#include "platform/core/Log.h"
#include "platform/sdk/GameSettings.h"
#include "platform/sdk/LocalGameServices.h"
#include "platform/sdk/SimulatedAdNetwork.h"

namespace rw {
namespace {

namespace fs = std::filesystem;

// Parses with the log captured and kept off stderr.
struct QuietParse {
  // Kept as a member so that it outlives the parse: a test can read the warnings afterwards, and
  // warnings raised by later reads are caught too.
  LogCapture log;
  GameSettings settings;
  explicit QuietParse(std::string_view text) {
    Log::setEcho(false);
    settings = GameSettings::parse(text, "settings.ini");
    Log::setEcho(true);
  }
};

std::string readFile(const fs::path& path) {
  // Binary mode keeps line ends as they are on disk, so comparisons are exact. A file that cannot
  // be opened gives an empty string.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A folder of its own per test, gone afterwards.
struct TempFolder {
  fs::path path;
  TempFolder() {
    // The running test's name keeps the folders apart, and removing the folder first clears what
    // an interrupted run left.
    path = fs::temp_directory_path() /
           ("rotwave_settings_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempFolder() { fs::remove_all(path); }
};

TEST(GameSettings, SectionsNameTheSettingsAndMissingOnesReadTheirDefault) {
  const GameSettings s = GameSettings::parse(
      "# Rotwave\n"
      "[ads]\n"
      "app_key = abc123  \n"
      "load_seconds=2.5\n"
      "fail_loads = yes\n"
      "\n"
      "[services]\n"
      "player_name = \"Ann Lee\"\n"
      "answer_frames = 7\n");
  // Spaces around the name and the value are dropped, the "=" needs none, and a pair of quotes is
  // taken off.
  EXPECT_EQ(s.getString("ads.app_key"), "abc123");
  EXPECT_DOUBLE_EQ(s.getNumber("ads.load_seconds"), 2.5);
  EXPECT_TRUE(s.getBool("ads.fail_loads"));
  EXPECT_EQ(s.getString("services.player_name"), "Ann Lee");
  EXPECT_EQ(s.getInt("services.answer_frames"), 7);
  EXPECT_DOUBLE_EQ(s.getNumber("ads.close_delay_seconds"), 3.0) << "known default";
  EXPECT_EQ(s.getString("nothing.here", "fallback"), "fallback");
  EXPECT_FALSE(GameSettings().getString("ads.app_key").empty()) << "a fresh install has a key";
}

TEST(GameSettings, EveryRowsDefaultIsAValidValueOfItsRow) {
  // Bad values fall back to the default, so a default that broke its own row's rule would leave
  // nothing valid to read. Comparing addresses also shows that no two rows share a key, since
  // find() could return only one of them.
  for (const SettingSpec& row : GameSettings::table()) {
    EXPECT_TRUE(GameSettings::valid(row, row.defaultValue)) << row.key();
    EXPECT_EQ(GameSettings::find(row.key()), &row);
  }
  // Only a whole key matches; a bare section or one letter too many finds nothing.
  EXPECT_EQ(GameSettings::find("ads"), nullptr);
  EXPECT_EQ(GameSettings::find("ads.app_keyx"), nullptr);
}

TEST(GameSettings, BadLinesAndValuesAreReportedWithoutTheirContent) {
  QuietParse p("[ads]\nsecret-looking-line\nload_seconds = soon\n");
  EXPECT_DOUBLE_EQ(p.settings.getNumber("ads.load_seconds"), 1.0) << "not a number: the default";
  ASSERT_EQ(p.log.lines().size(), 2u);
  EXPECT_NE(p.log.lines()[0].find("settings.ini line 2"), std::string::npos);
  EXPECT_NE(p.log.lines()[1].find("settings.ini line 3"), std::string::npos);
  // A mistyped line may hold a key or a name, so the warnings give its place and not its text.
  for (const auto& line : p.log.lines()) {
    EXPECT_EQ(line.find("secret-looking-line"), std::string::npos);
    EXPECT_EQ(line.find("soon"), std::string::npos);
  }
}

// Each value falls back to the setting's default with one warning that names
// the line; reading the setting again says nothing more.
TEST(GameSettings, AValueThatDoesNotParseOrLeavesItsRangeReadsTheDefaultWithOneWarning) {
  const std::string tooLong(129, 'k');
  // Many of these would pass a careless number reader: nan and inf are floating-point values, 0x2
  // is hexadecimal, 1e999 overflows a double, and 2147483648 is one more than a 32-bit int holds.
  // Others are well formed but out of range, such as a volume of 5.
  const struct {
    const char* section;
    std::string line;
  } cases[] = {
      {"controls", "look_sensitivity = abc"},
      {"controls", "look_sensitivity = nan"},
      {"controls", "look_sensitivity = inf"},
      {"controls", "look_sensitivity = 1e999"},
      {"controls", "look_sensitivity = 0"},
      {"controls", "look_sensitivity = 0x2"},
      {"controls", "look_sensitivity = 1,5"},
      {"controls", "invert_look = maybe"},
      {"audio", "volume = 5"},
      {"audio", "volume = -0.1"},
      {"ads", "close_delay_seconds = nan"},
      {"ads", "load_seconds = -inf"},
      {"services", "answer_frames = 2147483648"},
      {"services", "answer_frames = 99999999999999999999"},
      {"services", "answer_frames = 1e3"},
      {"services", "image_frames = -1"},
      {"services", "image_frames = 2.5"},
      {"services", "player_name = \"\""},
      {"ads", "app_key = " + tooLong},
  };
  for (const auto& c : cases) {
    QuietParse p("# settings\n[" + std::string(c.section) + "]\n" + c.line + "\n");
    // The name is the text up to the first space: "volume = 5" under audio becomes "audio.volume".
    const std::string key = std::string(c.section) + "." + c.line.substr(0, c.line.find(' '));
    const SettingSpec* row = GameSettings::find(key);
    ASSERT_NE(row, nullptr) << key;
    EXPECT_EQ(p.settings.getString(key), row->defaultValue) << c.line;
    (void)p.settings.getNumber(key);
    (void)p.settings.getInt(key);
    (void)p.settings.getBool(key);
    // Counted after the value has been read as text, number, integer and bool, so a warning
    // repeated on each read would show up here.
    ASSERT_EQ(p.log.lines().size(), 1u) << c.line;
    // rfind with start position 0 can match only at the beginning, so this tests how the line
    // starts.
    EXPECT_EQ(p.log.lines()[0].rfind("settings.ini line 3: " + key, 0), 0u) << p.log.lines()[0];
  }
}

TEST(GameSettings, AByteOrderMarkAndCrlfLineEndsAreRead) {
  // The three bytes in front are the UTF-8 byte order mark. Left in place, they would hide the "["
  // of the first section, and app_key would not be found under "ads".
  QuietParse p("\xEF\xBB\xBF[ads]\r\napp_key = bom\r\n[audio]\r\nvolume = 0.5\r\n");
  EXPECT_EQ(p.settings.getString("ads.app_key"), "bom");
  EXPECT_DOUBLE_EQ(p.settings.getNumber("audio.volume"), 0.5);
  EXPECT_TRUE(p.log.lines().empty());

  // Found by fuzzing: a doubled mark and a line ending in "\r\r\n" read
  // back the same after a save, and a second save changes nothing.
  QuietParse odd("\xEF\xBB\xBF\xEF\xBB\xBF[ads]\napp_key = odd\r\r\n[audio]\r\nvolume = 0.5\n");
  EXPECT_EQ(odd.settings.getString("ads.app_key"), "odd");
  // The first text() may tidy the odd input; from then on, parsing and writing must give the same
  // text again.
  const std::string saved = odd.settings.text();
  EXPECT_EQ(GameSettings::parse(saved).text(), saved);
}

TEST(GameSettings, AMisspelledNameIsReportedAndKept) {
  QuietParse p("[controls]\nlook_sensitivty = 2\n");
  // The misspelled line does not reach the real setting, which keeps its default of 1.0.
  EXPECT_DOUBLE_EQ(p.settings.getNumber("controls.look_sensitivity"), 1.0);
  ASSERT_EQ(p.log.lines().size(), 1u);
  EXPECT_NE(p.log.lines()[0].find("line 2: controls.look_sensitivty is not a setting"), std::string::npos);
  EXPECT_NE(p.settings.text().find("look_sensitivty = 2"), std::string::npos) << "kept for saving";
}

TEST(GameSettings, TheServicesAndTheAdvertNeverTakeAValueOutsideItsRange) {
  QuietParse p(
      "[ads]\nclose_delay_seconds = nan\nauto_close_seconds = 1e999\nload_seconds = 2\n"
      "[services]\nanswer_frames = 1e20\nimage_frames = 2147483648\n");
  const SimulatedAdNetwork ads(p.settings);
  // An ordered comparison with nan is false, so a delay checked against it would never count as
  // over.
  EXPECT_FLOAT_EQ(ads.closeDelaySeconds, 3.0f) << "with nan the advert could never be closed";
  EXPECT_FLOAT_EQ(ads.autoCloseSeconds, 5.0f);
  // The one good value is used although its neighbours are bad: each setting falls back on its
  // own.
  EXPECT_FLOAT_EQ(ads.loadSeconds, 2.0f);
  const LocalGameServices services(p.settings);
  EXPECT_EQ(services.answerDelayFrames, 3);
  EXPECT_EQ(services.imageDelayFrames, 10);
}

TEST(GameSettings, SetTakesOnlyValuesTheTableAllows) {
  GameSettings s;
  // A refused call returns false and leaves the old value, as the volume of 1.0 below shows. Both
  // the range and the kind of value count: a bool is no volume.
  EXPECT_FALSE(s.set("audio.volume", "5"));
  EXPECT_FALSE(s.setNumber("controls.look_sensitivity", std::numeric_limits<double>::quiet_NaN()));
  EXPECT_FALSE(s.setBool("audio.volume", true));
  EXPECT_FALSE(s.set("services.player_name", "two\nlines"));
  // This name is not in the table, but its value is still checked: a line break inside it would be
  // read back as a second line.
  EXPECT_FALSE(s.set("some.note", "a\rb")) << "no value may break its line";
  EXPECT_FALSE(s.set("bad=name.x", "1"));
  EXPECT_DOUBLE_EQ(s.getNumber("audio.volume"), 1.0) << "unchanged";
  EXPECT_TRUE(s.setNumber("audio.volume", 0.25));
  EXPECT_TRUE(s.setInt("services.answer_frames", 12));
  EXPECT_TRUE(s.setBool("video.fullscreen", true));
  EXPECT_DOUBLE_EQ(s.getNumber("audio.volume"), 0.25);
  EXPECT_EQ(s.getInt("services.answer_frames"), 12);
  EXPECT_TRUE(s.getBool("video.fullscreen"));
}

// Saving changes the lines of the settings that were set, adds the missing
// ones under their section, and keeps everything else as it was written.
TEST(GameSettings, SaveRewritesOnlyWhatWasSetAndKeepsEveryOtherLine) {
  TempFolder dir;
  const fs::path file = dir.path / "settings.ini";
  // The unnamed stream is destroyed at the end of the statement, so the file is complete before it
  // is loaded.
  std::ofstream(file) << "# my settings\n"
                         "[controls]\n"
                         "look_sensitivity = 1.5   \n"
                         "; a note\n"
                         "look_sensitivty = 2\n"
                         "\n"
                         "[ads]\n"
                         "load_seconds = soon\n"
                         "mystery = 7\n";
  LogCapture log;
  Log::setEcho(false);
  GameSettings s = GameSettings::loadFile(file.string());
  Log::setEcho(true);
  // The four changes take different routes: look_sensitivity is rewritten in place, invert_look
  // goes after the last line of its section and before the blank one, and audio and services are
  // added at the end because the file has neither.
  ASSERT_TRUE(s.setNumber("controls.look_sensitivity", 2.5));
  ASSERT_TRUE(s.setBool("controls.invert_look", true));
  ASSERT_TRUE(s.setNumber("audio.volume", 0.5));
  // The outer spaces have to survive, so the value is saved in quotes; bare, it would be trimmed
  // on the next load.
  ASSERT_TRUE(s.set("services.player_name", "  Ann  "));
  std::string error;
  ASSERT_TRUE(s.save(error)) << error;
  // Only the rewritten line loses its trailing spaces. The unusable "soon" and the unknown names
  // stay exactly as they were typed.
  EXPECT_EQ(readFile(file),
            "# my settings\n"
            "[controls]\n"
            "look_sensitivity = 2.5\n"
            "; a note\n"
            "look_sensitivty = 2\n"
            "invert_look = yes\n"
            "\n"
            "[ads]\n"
            "load_seconds = soon\n"
            "mystery = 7\n"
            "\n"
            "[audio]\n"
            "volume = 0.5\n"
            "\n"
            "[services]\n"
            "player_name = \"  Ann  \"\n");
  Log::setEcho(false);
  const GameSettings back = GameSettings::loadFile(file.string());
  Log::setEcho(true);
  EXPECT_DOUBLE_EQ(back.getNumber("controls.look_sensitivity"), 2.5);
  EXPECT_TRUE(back.getBool("controls.invert_look"));
  EXPECT_DOUBLE_EQ(back.getNumber("audio.volume"), 0.5);
  EXPECT_EQ(back.getString("services.player_name"), "  Ann  ");
  EXPECT_EQ(back.getString("ads.mystery"), "7");
}

TEST(GameSettings, SaveReplacesTheFileInOneStepAndKeepsItWhenItCannotWrite) {
  TempFolder dir;
  // The folder "rotwave" does not exist yet, so loading gives the defaults and saving has to make
  // the folder.
  const fs::path file = dir.path / "rotwave" / "settings.ini";
  GameSettings fresh = GameSettings::loadFile(file.string());
  ASSERT_TRUE(fresh.setNumber("audio.volume", 0.75));
  std::string error;
  ASSERT_TRUE(fresh.save(error)) << "the folder is made: " << error;
  EXPECT_EQ(readFile(file), "[audio]\nvolume = 0.75\n");

  // A new file takes the old one's place: the old one is never opened for
  // writing, so a crash mid-save leaves it whole.
  struct stat before {}, after {};
  ASSERT_EQ(::stat(file.c_str(), &before), 0);
  GameSettings s = GameSettings::loadFile(file.string());
  ASSERT_TRUE(s.setNumber("audio.volume", 0.5));
  ASSERT_TRUE(s.save(error)) << error;
  ASSERT_EQ(::stat(file.c_str(), &after), 0);
  // The replacement is written while the old file still exists, so the two have different inode
  // numbers. Writing into the old file would have kept its number.
  EXPECT_NE(before.st_ino, after.st_ino);
  EXPECT_EQ(readFile(file), "[audio]\nvolume = 0.5\n");
  for (const auto& entry : fs::directory_iterator(file.parent_path()))
    EXPECT_EQ(entry.path().filename(), "settings.ini") << "no temporary file is left";

  // Where no file can be made, the save says why and the old file stays.
  const fs::path blocked = dir.path / "not-a-folder";
  // A plain file stands where a folder is needed, so nothing can be created below it. The failure
  // comes back as false with a message.
  std::ofstream(blocked) << "x";
  EXPECT_FALSE(s.saveTo((blocked / "settings.ini").string(), error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(readFile(blocked), "x");

  // A file too large to be settings is not read, and not written over.
  const fs::path huge = dir.path / "huge.ini";
  // One byte over the limit, and all of it a single comment line, so the size alone is the reason
  // to turn it down.
  std::ofstream(huge) << std::string(GameSettings::kMaxFileBytes + 1, '#');
  LogCapture log;
  Log::setEcho(false);
  GameSettings refused = GameSettings::loadFile(huge.string());
  Log::setEcho(true);
  EXPECT_EQ(log.lines().size(), 1u);
  // The settings can still be changed in memory; only the save is refused, since it would replace
  // content that was never read.
  ASSERT_TRUE(refused.setNumber("audio.volume", 0.5));
  EXPECT_FALSE(refused.save(error));
  EXPECT_EQ(fs::file_size(huge), GameSettings::kMaxFileBytes + 1);
}

TEST(GameSettings, FileIsReadAndAMissingFileMeansDefaults) {
  TempFolder dir;
  const fs::path path = dir.path / "settings.ini";
  std::ofstream(path) << "[ads]\napp_key = from-file\n";
  EXPECT_EQ(GameSettings::loadFile(path.string()).getString("ads.app_key"), "from-file");
  EXPECT_EQ(GameSettings::loadFile(path.string()).source(), path.string());
  fs::remove(path);
  const GameSettings defaults = GameSettings::loadFile(path.string());
  EXPECT_EQ(defaults.getString("ads.app_key"), GameSettings().getString("ads.app_key"));
  // source() names the file the values came from and is empty when none was read, while path() is
  // kept so that a first save knows its target.
  EXPECT_TRUE(defaults.source().empty());
  EXPECT_EQ(defaults.path(), path.string()) << "where a save would go";

  LogCapture log;
  Log::setEcho(false);
  // A folder in place of the file also gives the defaults, with one warning that says so.
  const GameSettings folder = GameSettings::loadFile(dir.path.string());
  Log::setEcho(true);
  EXPECT_EQ(folder.getString("ads.app_key"), GameSettings().getString("ads.app_key"));
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("is a folder"), std::string::npos);
}

}  // namespace
}  // namespace rw

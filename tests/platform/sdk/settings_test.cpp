#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/sdk/GameSettings.h"

namespace rw {
namespace {

TEST(GameSettings, SectionsNameTheSettingsAndMissingOnesReadTheirDefault) {
  const GameSettings s = GameSettings::parse(
      "# Rotwave\n"
      "[ads]\n"
      "app_key = abc123  \n"
      "load_seconds=2.5\n"
      "fail_loads = yes\n"
      "\n"
      "[services]\n"
      "player_name = \"Ann Lee\"\n");
  EXPECT_EQ(s.getString("ads.app_key"), "abc123");
  EXPECT_DOUBLE_EQ(s.getNumber("ads.load_seconds"), 2.5);
  EXPECT_TRUE(s.getBool("ads.fail_loads"));
  EXPECT_EQ(s.getString("services.player_name"), "Ann Lee");
  EXPECT_DOUBLE_EQ(s.getNumber("ads.close_delay_seconds"), 3.0) << "known default";
  EXPECT_EQ(s.getString("nothing.here", "fallback"), "fallback");
  EXPECT_FALSE(GameSettings().getString("ads.app_key").empty()) << "a fresh install has a key";
}

TEST(GameSettings, BadLinesAndValuesAreReportedWithoutTheirContent) {
  LogCapture log;
  Log::setEcho(false);
  const GameSettings s = GameSettings::parse("[ads]\nsecret-looking-line\nload_seconds = soon\n", "settings.ini");
  Log::setEcho(true);
  EXPECT_DOUBLE_EQ(s.getNumber("ads.load_seconds"), 1.0) << "not a number: the default";
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_NE(log.lines()[0].find("settings.ini line 2"), std::string::npos);
  for (const auto& line : log.lines()) {
    EXPECT_EQ(line.find("secret-looking-line"), std::string::npos);
    EXPECT_EQ(line.find("soon"), std::string::npos);
  }
}

TEST(GameSettings, FileIsReadAndAMissingFileMeansDefaults) {
  const auto path = std::filesystem::temp_directory_path() / "rotwave_settings_test.ini";
  {
    std::ofstream out(path);
    out << "[ads]\napp_key = from-file\n";
  }
  EXPECT_EQ(GameSettings::loadFile(path.string()).getString("ads.app_key"), "from-file");
  EXPECT_EQ(GameSettings::loadFile(path.string()).source(), path.string());
  std::filesystem::remove(path);
  const GameSettings defaults = GameSettings::loadFile(path.string());
  EXPECT_EQ(defaults.getString("ads.app_key"), GameSettings().getString("ads.app_key"));
  EXPECT_TRUE(defaults.source().empty());
}

}  // namespace
}  // namespace rw

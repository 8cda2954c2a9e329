// The game in its window through the real binary (under Xvfb in CI): a
// level played there replays headless with the same result, and an input
// script plays in the window as it does headless.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "support/GameBinary.h"

namespace rw {
namespace {

using test::freshStore;
using test::runGame;
using test::storeFor;
using test::tempPath;

class WindowRun : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display to open a window on";
  }
  std::string storeList(const std::string& store) { return runGame("store list --store " + store).out; }
};

TEST_F(WindowRun, ALevelPlayedInTheWindowReplaysHeadlessWithTheSameResult) {
  const std::string store = storeFor("window_played", "MissionMode", 1);
  const std::string again = freshStore("window_played_again");
  ASSERT_EQ(std::system(("cp " + store + " " + again).c_str()), 0);
  const std::string replay = tempPath("window_played") + ".rwreplay";
  // Ten seconds of the bot fighting level 1, at the window's own pace.
  const test::GameRun played = runGame("--autoplay --seconds 10 --store " + store + " --record " + replay);
  ASSERT_EQ(played.code, 0) << played.err;
  const test::GameRun replayed = runGame("--headless --replay " + replay + " --store " + again);
  ASSERT_EQ(replayed.code, 0) << replayed.err;
  EXPECT_NE(replayed.err.find("the replay ended as it was recorded: the same store, log and outcome"), std::string::npos)
      << replayed.err;
  EXPECT_NE(replayed.err.find("replay ended after 600 frames (10 s) in scene GameScene"), std::string::npos)
      << replayed.err;
  EXPECT_EQ(replayed.out, played.out);
  EXPECT_EQ(storeList(again), storeList(store));
}

TEST_F(WindowRun, AScriptPlaysInTheWindowAndTheTerminalStaysQuiet) {
  const std::string store = storeFor("window_script", "MissionMode", 1);
  const std::string script = tempPath("window_script") + ".txt";
  // Four kills, then the pause button banks their coins.
  std::ofstream(script) << "0.5 kill 4\n1 click pause\n1.5 quit\n";
  const test::GameRun r = runGame("--scene GameScene --store " + store + " --script " + script);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(runGame("store get TotalCash --store " + store).out, "40\n");
  // The game's debug lines went to the log beside the store, not the terminal.
  EXPECT_EQ(r.err.find("WaveComplete"), std::string::npos) << r.err;
  EXPECT_NE(test::readFile(store + ".log").find("Desktop window open"), std::string::npos);
  // --verbose puts the debug lines on the terminal too.
  const test::GameRun verbose = runGame("--verbose --frames 5 --scene MainMenu --store " + store);
  EXPECT_EQ(verbose.code, 0) << verbose.err;
  EXPECT_NE(verbose.err.find("Desktop window open"), std::string::npos) << verbose.err;
  // Without a sound device one line says so, not a screen of driver errors.
  const auto noSound = r.err.find("No sound device");
  if (noSound != std::string::npos) {
    EXPECT_EQ(r.err.find("sound device", noSound + std::string_view("No sound device").size()), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("ALSA"), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace rw

/*
 * Exercises the file-backed player profile: signing in, reporting achievements and scores, and
 * showing them in panels. Answers arrive only while the World steps, so a test makes a request,
 * steps some frames and then looks. A Session joins one World to one profile opened on the
 * fixture's path, and a second Session on the same path stands for the next start of the game.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/GameSettings.h"
#include "platform/sdk/LocalGameServices.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace rw {
namespace {

namespace fs = std::filesystem;

class GameServicesTest : public ::testing::Test {
 protected:
  GameServicesTest() : path(fs::temp_directory_path() / ("rotwave_gs_" + std::to_string(::getpid()) + ".db")) {
    remove();
    Log::setEcho(false);
  }
  ~GameServicesTest() override {
    remove();
    Log::setEcho(true);
  }
  void remove() {
    // SQLite keeps "-wal" and "-shm" files beside a database; left behind, they could mix an
    // earlier run into this one. Removing a file that does not exist is no error.
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path.string() + suffix);
  }
  // A World that uses the profile in `path`.
  struct Session {
    explicit Session(const fs::path& file, const GameSettings& settings = {}) {
      auto owned = LocalGameServices::openFile(file.string(), settings);
      // The plain pointer is taken before the move empties owned; it stays good as long as world
      // does.
      services = owned.get();
      world.provide<LocalGameServices>(std::move(owned));
      // The same object is registered a second time by reference, so a lookup by the interface and
      // one by the concrete class reach one profile.
      world.provide<GameServices>(*services);
    }
    void frames(int n) {
      for (int i = 0; i < n; ++i) world.step(1.0 / 60);
    }
    World world;
    LocalGameServices* services = nullptr;
  };
  fs::path path;
};

TEST_F(GameServicesTest, SignInIsAnsweredSomeFramesLaterAndTheProfileImageFollows) {
  Session s(path);
  ASSERT_TRUE(s.services->persistent());
  // The optional tells "not answered yet" from "answered false".
  std::optional<bool> answer;
  s.services->authenticate([&](bool ok) { answer = ok; });
  // With default settings the answer takes three frames: two steps leave it open and the third
  // delivers it. The image then needs up to ten more.
  s.frames(2);
  EXPECT_FALSE(answer.has_value());
  EXPECT_FALSE(s.services->isSignedIn());
  s.frames(1);
  EXPECT_EQ(answer, true);
  EXPECT_TRUE(s.services->isSignedIn());
  EXPECT_FALSE(s.services->profileImageAvailable());
  s.frames(10);
  EXPECT_TRUE(s.services->profileImageAvailable());
  EXPECT_EQ(s.services->playerName(), "Player");
}

TEST_F(GameServicesTest, ReportsNeedASignedInPlayerAndProgressNeverGoesBack) {
  Session s(path);
  std::vector<bool> answers;
  auto record = [&](bool ok) { answers.push_back(ok); };
  s.services->reportProgress("ACH", 100, record);
  s.services->reportScore(500, "BOARD", record);
  s.frames(3);
  // Without a signed-in player a report is still answered, with false, and stores nothing; -1
  // stands for no score.
  EXPECT_EQ(answers, (std::vector<bool>{false, false}));
  EXPECT_EQ(s.services->bestScore("BOARD"), -1);

  s.services->authenticate(nullptr);
  s.frames(3);
  answers.clear();
  // The lower second values change nothing, 60 and 900 stay, yet those reports are answered true
  // as well.
  s.services->reportProgress("ACH", 60, record);
  s.services->reportProgress("ACH", 40, record);
  s.services->reportScore(900, "BOARD", record);
  s.services->reportScore(700, "BOARD", record);
  s.frames(3);
  EXPECT_EQ(answers, (std::vector<bool>{true, true, true, true}));
  EXPECT_DOUBLE_EQ(s.services->progress("ACH"), 60);
  EXPECT_EQ(s.services->bestScore("BOARD"), 900);
  // No frame is stepped before the value is read: the report counts at once and only its answer is
  // delayed. 250 is cut to 100.
  s.services->reportProgress("ACH", 250, nullptr);
  EXPECT_DOUBLE_EQ(s.services->progress("ACH"), 100) << "complete is 100 percent";
}

TEST_F(GameServicesTest, TheProfileIsKeptInItsOwnFile) {
  {
    // Nothing is flushed in this block; the profile is on disk once the Session has been
    // destroyed.
    Session s(path);
    s.services->authenticate(nullptr);
    s.frames(3);
    s.services->reportProgress("Xq7RwT3mZpL8vNcJAA", 100, nullptr);
    s.services->reportScore(1600, "Xq7RwT3mZpL8vNcJCg", nullptr);
  }
  Session again(path);
  EXPECT_TRUE(again.services->isSignedIn()) << "a signed-in player stays signed in";
  EXPECT_DOUBLE_EQ(again.services->progress("Xq7RwT3mZpL8vNcJAA"), 100);
  EXPECT_EQ(again.services->bestScore("Xq7RwT3mZpL8vNcJCg"), 1600);
  // This Session is still alive when the third one opens the file, so the sign-out cannot rely on
  // destruction to be saved.
  again.services->signOut();
  again.services->flush();  // a profile saves on its writer thread
  Session third(path);
  EXPECT_FALSE(third.services->isSignedIn());
}

TEST_F(GameServicesTest, AnIdThatLooksLikeSqlIsStoredAsText) {
  // Pasted into a statement, the quote would end the string and the rest would drop the table.
  // Reading both rows back shows that the id was kept as plain text and the table survived.
  const std::string id = "x'); DROP TABLE achievements; --";
  {
    Session s(path);
    s.services->authenticate(nullptr);
    s.frames(3);
    s.services->reportProgress(id, 50, nullptr);
    s.services->reportProgress("other", 10, nullptr);
  }
  Session again(path);
  EXPECT_DOUBLE_EQ(again.services->progress(id), 50);
  EXPECT_DOUBLE_EQ(again.services->progress("other"), 10);
}

TEST_F(GameServicesTest, AFileThatIsNoProfileIsLeftAloneAndTheSessionRunsInMemory) {
  {
    std::ofstream out(path, std::ios::binary);
    out << "this is not a database, but it is somebody's file";
  }
  // Measured after the stream has closed, so the size covers the whole text; an equal size later
  // shows that nothing was added or cut.
  const auto before = fs::file_size(path);
  Session s(path);
  EXPECT_FALSE(s.services->persistent());
  s.services->authenticate(nullptr);
  s.frames(3);
  EXPECT_TRUE(s.services->isSignedIn());
  EXPECT_EQ(fs::file_size(path), before);
}

TEST_F(GameServicesTest, TheScreensArePanelsOnlyForASignedInPlayer) {
  GameSettings settings;
  settings.set("services.player_name", "Ann");
  Session s(path, settings);
  // Asked for before sign-in, the panel stays closed, even after a frame.
  s.services->showAchievementsUI();
  s.frames(1);
  EXPECT_FALSE(s.services->achievementsPanel().isOpen());

  s.services->authenticate(nullptr);
  s.frames(3);
  s.services->reportProgress("ACH1", 100, nullptr);
  s.services->reportScore(1234, "BOARD", nullptr);
  s.services->showAchievementsUI();
  s.services->showLeaderboardUI();
  s.frames(1);
  ASSERT_TRUE(s.services->achievementsPanel().isOpen());
  EXPECT_EQ(s.services->achievementsPanel().title()->text, "Achievements - Ann");
  // Progress of 100 is shown as the word "unlocked", and the player name set above appears in both
  // panels.
  EXPECT_EQ(s.services->achievementsPanel().body()->text, "ACH1  unlocked");
  ASSERT_TRUE(s.services->leaderboardPanel().isOpen());
  EXPECT_EQ(s.services->leaderboardPanel().body()->text, "BOARD  1. Ann  1234");
  EXPECT_TRUE(EventSystem::click(s.world, LocalGameServices::kAchievementsClose));
  EXPECT_FALSE(s.services->achievementsPanel().isOpen());
}

TEST_F(GameServicesTest, AFailingSignInIsAnsweredFalse) {
  GameSettings settings;
  settings.set("services.fail_sign_in", "yes");
  Session s(path, settings);
  std::optional<bool> answer;
  s.services->authenticate([&](bool ok) { answer = ok; });
  // A failing sign-in takes the same three frames as a successful one; only the answer differs.
  s.frames(3);
  EXPECT_EQ(answer, false);
  EXPECT_FALSE(s.services->isSignedIn());
}

}  // namespace
}  // namespace rw

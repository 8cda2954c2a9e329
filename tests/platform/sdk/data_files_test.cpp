// The game's own files as a set: the progress store, the game-services
// profile and the analytics queue live in one data folder, whatever the
// environment says, and each of them reports a full disk as a full disk.
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>

#include <optional>

#include "../store/StoreTestSupport.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/DeviceServices.h"
#include "platform/sdk/GameSettings.h"
#include "platform/sdk/LocalAnalytics.h"
#include "platform/sdk/LocalGameServices.h"
#include "platform/store/ProgressStore.h"

namespace rw {
namespace {

// Clears the three variables that steer the file locations before each test and puts them back
// afterwards. A variable that was not set is remembered as nullopt and unset again, because an
// empty value is not the same as no value.
class Environment : public ::testing::Test {
 protected:
  Environment() {
    for (const char* name : kNames) {
      // The text is copied before unsetenv, as the pointer from getenv may not outlive a change to
      // the environment.
      const char* value = std::getenv(name);
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
      ::unsetenv(name);
    }
  }
  ~Environment() override {
    // saved_ was filled in the order of kNames, so the same index names the variable and its old
    // value.
    for (std::size_t i = 0; i < saved_.size(); ++i) {
      if (saved_[i]) ::setenv(kNames[i], saved_[i]->c_str(), 1);
      else ::unsetenv(kNames[i]);
    }
  }
  // Where each file of the game resolves to.
  struct Paths {
    std::string progress, services, analytics, settings;
  };
  // The environment is consulted at the time of the call, so a test sets its variables first.
  static Paths resolved() {
    return {ProgressStore::defaultPath(false), LocalGameServices::defaultPath(false), LocalAnalytics::defaultPath(false),
            GameSettings::defaultPath()};
  }

 private:
  static constexpr const char* kNames[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"};
  std::vector<std::optional<std::string>> saved_;
};

TEST_F(Environment, WithoutHomeEveryFileIsUnderTheHomeThePasswordDatabaseNames) {
  const passwd* user = ::getpwuid(::getuid());
  ASSERT_NE(user, nullptr);
  // getpwuid returns a pointer to static storage that a later lookup may overwrite, so the folder
  // is copied before the paths are resolved.
  const std::string home = user->pw_dir;
  const Paths paths = resolved();
  EXPECT_EQ(paths.progress, home + "/.local/share/rotwave/progress.db");
  EXPECT_EQ(paths.services, home + "/.local/share/rotwave/gameservices.db");
  EXPECT_EQ(paths.analytics, home + "/.local/share/rotwave/analytics.db");
  EXPECT_EQ(paths.settings, home + "/.config/rotwave/settings.ini");
}

TEST_F(Environment, TheXdgFoldersMoveEveryFileAlike) {
  ::setenv("HOME", "/home/ann", 1);
  ::setenv("XDG_DATA_HOME", "/data", 1);
  ::setenv("XDG_CONFIG_HOME", "relative/is/ignored", 1);
  // An absolute XDG_DATA_HOME wins over HOME, while the relative XDG_CONFIG_HOME is passed over
  // and the settings fall back to .config under HOME.
  const Paths paths = resolved();
  EXPECT_EQ(paths.progress, "/data/rotwave/progress.db");
  EXPECT_EQ(paths.services, "/data/rotwave/gameservices.db");
  EXPECT_EQ(paths.analytics, "/data/rotwave/analytics.db");
  EXPECT_EQ(paths.settings, "/home/ann/.config/rotwave/settings.ini");
}

// Every log line that names `path`.
std::vector<std::string> linesAbout(const LogCapture& log, const std::string& path) {
  std::vector<std::string> found;
  // The space after the path keeps a longer name from matching: a line about "progress.db-wal"
  // does not count for "progress.db".
  for (const auto& line : log.lines())
    if (line.find(path + " ") != std::string::npos) found.push_back(line);
  return found;
}

TEST(FullDisk, EveryFileSaysTheDiskIsFull) {
  Log::setEcho(false);
  test::TempDir dir;
  const DeviceServiceFiles files{dir.file("settings.ini"), dir.file("services.db"), dir.file("analytics.db")};
  const std::string progress = dir.file("progress.db");
  // The signal setting and the size limit hold for a whole process, so they are applied in a child
  // and cannot disturb other tests.
  const int result = test::runInChild([&] {
    Log::setEcho(false);
    LogCapture log;
    // No file may grow by a byte: writes fail as on a full disk.
    ::signal(SIGXFSZ, SIG_IGN);
    // The default action of SIGXFSZ ends the process; with it ignored, a write past the limit
    // returns an error the code can handle.
    const rlimit limit{0, RLIM_INFINITY};
    RW_CHILD_CHECK(::setrlimit(RLIMIT_FSIZE, &limit) == 0);
    {
      // The store and the World end with this block, so whatever they log while closing is
      // captured before the lines are counted.
      auto store = ProgressStore::openFile(progress);
      World world;
      world.provide<ProgressStore>(*store);
      provideDeviceServices(world, files);
      // The store, the analytics and the game services each get something to save, so each one
      // runs into the limit.
      store->setInt("TotalCash", 100);
      AnalyticsService::of(world).customEvent("Play");
      GameServices::of(world).authenticate(nullptr);
      for (int frame = 0; frame < 10; ++frame) world.step(1.0 / 60);
      store->flush();
      static_cast<LocalAnalytics&>(AnalyticsService::of(world)).flush();
      static_cast<LocalGameServices&>(GameServices::of(world)).flush();
      // The store gives up its file but goes on serving values from memory, so the 100 is still
      // there.
      RW_CHILD_CHECK(!store->persistent());
      RW_CHILD_CHECK(store->getInt("TotalCash") == 100);
    }
    for (const std::string& path : {progress, files.gameServices, files.analytics}) {
      const auto lines = linesAbout(log, path);
      for (const auto& line : lines) std::fprintf(stderr, "logged: %s\n", line.c_str());
      // One line per file, although both the frames and the explicit flush give it a chance to
      // fail.
      RW_CHILD_CHECK(lines.size() == 1);
      RW_CHILD_CHECK(lines[0].find("the disk is full") != std::string::npos);
    }
    return 0;
  });
  EXPECT_EQ(result, 0);
}

}  // namespace
}  // namespace rw

/*
 * Checks that a press on a listed button queues an analytics event, and that the command-line tool
 * can print such a queue. The first fixture clicks buttons by object name in a headless world and
 * reads the events back from the world's analytics service. The second writes a queue file with a
 * hand-driven clock, closes it, then calls the tool in-process and compares its exit code and
 * streams.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include <unistd.h>

#include "app/AnalyticsTool.h"
#include "platform/sdk/DeviceClock.h"
#include "platform/sdk/LocalAnalytics.h"
#include "platform/ui/Selectable.h"
#include "services/AnalyticsManager.h"
#include "support/TestWorld.h"

namespace rw {
namespace {

class AnalyticsManagerTest : public ::testing::Test {
 protected:
  // The downcast is unchecked, so it relies on the test world's service being a LocalAnalytics.
  const std::vector<AnalyticsRecord>& sent() {
    return static_cast<LocalAnalytics&>(AnalyticsService::of(t.world())).sessionEvents();
  }
  std::vector<std::string> sentNames() {
    std::vector<std::string> names;
    for (const auto& r : sent()) names.push_back(r.name);
    return names;
  }
  Button& button(const char* name) { return t.world().createObject(name).addComponent<Button>(); }
  test::TestWorld t;
};

TEST_F(AnalyticsManagerTest, OnePressIsOneEventNamedAfterTheButton) {
  Button& play = button("Play");
  Button& shop = button("Shop");
  // Left out of Buttons below, so its click succeeds without adding an event.
  button("Quit");
  int ownListener = 0;
  play.onClick.addListener([&] { ++ownListener; });
  {
    World::BuildScope scope(t.world());  // the editor values are set before creation runs
    auto& manager = t.world().createObject("Analytics").addComponent<AnalyticsManager>();
    manager.Buttons = {Ref<Button>(play), Ref<Button>(shop), Ref<Button>(shop)};
  }
  t.click("Play");
  t.click("Play");
  EXPECT_EQ(sentNames(), (std::vector<std::string>{"Play", "Play"}));
  EXPECT_EQ(ownListener, 2) << "the button's own listeners stay";
  t.click("Quit");
  EXPECT_EQ(sent().size(), 2u) << "a button that is not listed sends nothing";
  t.click("Shop");
  EXPECT_EQ(sentNames(), (std::vector<std::string>{"Play", "Play", "Shop", "Shop"}))
      << "a button listed twice sends two events";
}

TEST_F(AnalyticsManagerTest, EventsCarryTheDeviceClock) {
  // The odd 123 milliseconds would expose a timestamp cut to whole seconds, and the value does not
  // fit in 32 bits.
  DeviceClock::of(t.world()).set(1'700'000'000'123);
  Button& play = button("Play");
  {
    World::BuildScope scope(t.world());
    auto& manager = t.world().createObject("Analytics").addComponent<AnalyticsManager>();
    manager.Buttons = {Ref<Button>(play)};
  }
  t.click("Play");
  // Must be an ASSERT, since the next line indexes the first event.
  ASSERT_EQ(sent().size(), 1u);
  EXPECT_EQ(sent()[0].timeMs, 1'700'000'000'123);
}

// `rotwave analytics list` reads the queue the game wrote.
class AnalyticsToolTest : public ::testing::Test {
 protected:
  AnalyticsToolTest()
      : path(std::filesystem::temp_directory_path() / ("rotwave_tool_" + std::to_string(::getpid()) + ".db")) {
    // A file left by an earlier process with the same id would add rows to the listing.
    remove();
  }
  ~AnalyticsToolTest() override { remove(); }
  void remove() {
    // SQLite may keep its write-ahead log and shared memory beside the database, so they go with
    // it. Removing a file that does not exist is not an error here.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix);
  }
  int run(const std::vector<std::string>& args) {
    // Both streams start empty, so a test sees the output of its latest run alone.
    out.str("");
    err.str("");
    return runAnalyticsTool(args, out, err);
  }
  std::filesystem::path path;
  std::ostringstream out, err;
};

TEST_F(AnalyticsToolTest, ListPrintsEveryEventOldestFirst) {
  {
    std::int64_t now = 1'767'225'600'000;  // 2026-01-01T00:00:00Z
    // The clock lambda holds `now` by reference, so raising it by 1500 ms stamps the second event
    // 00:00:01.500. The block ends the queue's life before the tool opens the file.
    auto a = LocalAnalytics::openFile(path.string(), [&now] { return now; });
    a->customEvent("Play");
    now += 1'500;
    // A real tab in a name must print as backslash-t, or it would look like a fourth column.
    a->customEvent("Tab\there");
  }
  EXPECT_EQ(run({"list", "--analytics", path.string()}), 0) << err.str();
  EXPECT_EQ(out.str(),
            "1\t2026-01-01T00:00:00.000Z\tPlay\n"
            "2\t2026-01-01T00:00:01.500Z\tTab\\there\n");
  EXPECT_EQ(run({"--analytics=" + path.string(), "list"}), 0);
}

TEST_F(AnalyticsToolTest, UsageErrorsAndAMissingQueue) {
  EXPECT_EQ(run({}), 2);
  EXPECT_NE(err.str().find("usage: rotwave analytics"), std::string::npos);
  EXPECT_EQ(run({"show"}), 2);
  EXPECT_EQ(run({"list", "--analytics"}), 2);
  EXPECT_EQ(run({"list", "extra"}), 2);
  EXPECT_EQ(run({"--help"}), 0);
  EXPECT_NE(out.str().find("usage"), std::string::npos);
  // The constructor removed the path, so this is a well-formed command with no queue: exit code 1,
  // against 2 for bad usage.
  EXPECT_EQ(run({"list", "--analytics", path.string()}), 1);
  EXPECT_NE(err.str().find("no analytics queue"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(path)) << "listing never creates a queue";
}

}  // namespace
}  // namespace rw

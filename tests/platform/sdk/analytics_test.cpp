/*
 * Checks the analytics queue from end to end: events are stamped by a clock the test controls,
 * gathered over a frame, written to an SQLite file in batches and read back from it. Stepping the
 * world hands a frame's events to the writer, and a flush or closing the queue makes sure they are
 * in the file before a test reads it. The fixture gives each test a fresh path and clears it up
 * afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/sdk/LocalAnalytics.h"

namespace rw {
namespace {

namespace fs = std::filesystem;

class AnalyticsQueueTest : public ::testing::Test {
 protected:
  // The process id keeps test runs going on at the same time off each other's file. Removing first
  // matters as well, since ids are reused and an aborted run may have left its file behind.
  AnalyticsQueueTest() : path(fs::temp_directory_path() / ("rotwave_analytics_" + std::to_string(::getpid()) + ".db")) {
    remove();
    Log::setEcho(false);
  }
  ~AnalyticsQueueTest() override {
    remove();
    Log::setEcho(true);
  }
  void remove() {
    // SQLite keeps recent writes in the two side files, and a stale one must not meet a new
    // database. Removing a file that is not there is no error.
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path.string() + suffix);
  }
  std::vector<AnalyticsRecord> readBack() {
    std::vector<AnalyticsRecord> out;
    std::string error;
    EXPECT_TRUE(LocalAnalytics::readQueue(path.string(), out, error)) << error;
    return out;
  }
  // Reads nowMs at the moment of each call, so a test moves time by changing the field. The clock
  // refers to the fixture and must not outlive it.
  LocalAnalytics::Clock clock() {
    return [this] { return nowMs; };
  }
  fs::path path;
  std::int64_t nowMs = 1'800'000'000'000;
};

TEST_F(AnalyticsQueueTest, EventsAreStampedAndWrittenInBatches) {
  World world;
  // The reference stays good after ownership moves to the world, for as long as the world lives.
  auto owned = LocalAnalytics::openFile(path.string(), clock());
  LocalAnalytics& a = *owned;
  world.provide<AnalyticsService>(std::move(owned));
  ASSERT_TRUE(a.persistent());
  EXPECT_EQ(a.customEvent("Play"), AnalyticsResult::Ok);
  nowMs += 250;
  EXPECT_EQ(a.customEvent("Shop"), AnalyticsResult::Ok);
  world.step(1.0 / 60);
  a.customEvent("Play");
  world.step(1.0 / 60);
  world.step(1.0 / 60);  // a frame without events writes nothing
  a.flush();
  // The writer may join frames that reach it together, never split one.
  EXPECT_GE(a.batchesWritten(), 1);
  // Two frames had events, so at most two batches, or one if the writer joined them.
  EXPECT_LE(a.batchesWritten(), 2);
  const auto records = readBack();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].name, "Play");
  EXPECT_EQ(records[0].timeMs, 1'800'000'000'000);
  EXPECT_EQ(records[1].name, "Shop");
  EXPECT_EQ(records[1].timeMs, 1'800'000'000'250);
  // Ids count up from 1 in the order the events were sent, across batches.
  EXPECT_EQ(records[2].id, 3);
}

TEST_F(AnalyticsQueueTest, ClosingWritesWhatIsStillWaitingAndANewSessionAppends) {
  {
    auto a = LocalAnalytics::openFile(path.string(), clock());
    // No step and no flush follows: leaving the block destroys the queue, and that alone has to
    // write the event.
    a->customEvent("First");
  }
  {
    auto a = LocalAnalytics::openFile(path.string(), clock());
    // Quotes and SQL in a name must be stored as plain text and come back unchanged, with the
    // table still there.
    a->customEvent("it's \"quoted\"); DROP TABLE events; --");
  }
  const auto records = readBack();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].name, "First");
  EXPECT_EQ(records[1].name, "it's \"quoted\"); DROP TABLE events; --");
}

TEST_F(AnalyticsQueueTest, AnEmptyNameIsRefusedAndAnUnusableFileIsLeftAlone) {
  {
    std::ofstream out(path, std::ios::binary);
    out << "not a queue at all, and it stays that way";
  }
  // Taken before the queue opens the file, to show later that neither opening nor flushing touched
  // it.
  const auto size = fs::file_size(path);
  auto a = LocalAnalytics::openFile(path.string(), clock());
  EXPECT_FALSE(a->persistent());
  EXPECT_EQ(a->customEvent(""), AnalyticsResult::InvalidName);
  EXPECT_EQ(a->customEvent("Play"), AnalyticsResult::Ok);
  a->flush();
  // Without a usable file events are still accepted and kept for the session. The refused one is
  // not among them.
  EXPECT_EQ(a->sessionEvents().size(), 1u);
  EXPECT_EQ(fs::file_size(path), size);
  std::vector<AnalyticsRecord> out;
  std::string error;
  EXPECT_FALSE(LocalAnalytics::readQueue(path.string(), out, error));
}

TEST_F(AnalyticsQueueTest, ReadingAMissingQueueFailsWithoutCreatingIt) {
  std::vector<AnalyticsRecord> out;
  std::string error;
  EXPECT_FALSE(LocalAnalytics::readQueue(path.string(), out, error));
  // SQLite creates a missing database when opened in its usual way, so a failed read alone would
  // not show that the disk was left as it was.
  EXPECT_FALSE(fs::exists(path));
}

}  // namespace
}  // namespace rw

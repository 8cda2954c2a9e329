// A game killed at any moment leaves a sound store: nothing acknowledged is
// lost, no key goes back behind what was acknowledged, and a purchase's cash
// never leaves without its gun. A child process plays frames on a World:
// every frame raises "Coins" and writes, rewrites and deletes other keys, and
// every other frame buys the next gun (the cash goes down by its price and
// the gun's key goes to 1, in that one frame). Every fourth frame ends with a
// flush, as a scene change or a level's end does, after which the child
// acknowledges everything so far. The parent kills it a moment after some
// acknowledgement, reopens the file and checks; the rounds play on the same
// file.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/store/ProgressStore.h"
#include "StoreTestSupport.h"

namespace rw {
namespace {

using test::TempDir;

constexpr int kStartCash = 1'000'000;
constexpr int kGuns = 100000;  // far more than a child gets to buy

int gunPrice(int gun) { return 100 + 50 * (gun % 7); }
std::string gunKey(int gun) { return "Gun" + std::to_string(gun); }

struct Acknowledged {
  int frame = -1;  // frames are counted over all rounds, from the stored "Frame"
  int coins = -1;
};

[[noreturn]] void playAndAcknowledge(const std::string& path, int ackFd) {
  Log::setEcho(false);
  auto store = ProgressStore::openFile(path);
  World world;
  world.provide<ProgressStore>(*store);
  if (!store->hasKey("TotalCash")) store->setInt("TotalCash", kStartCash);
  int frame = store->getInt("Frame", 0);
  int coins = store->getInt("Coins", 0);
  int nextGun = 0;
  while (store->hasKey(gunKey(nextGun))) ++nextGun;
  for (;; ++frame) {
    store->setInt("Frame", frame + 1);
    store->setInt("Coins", ++coins);
    const std::string n = std::to_string(frame);
    store->setInt("Int" + n, frame);
    store->setString("Str" + n, "value " + n);
    if (frame % 3 == 0) store->deleteKey("Int" + n);
    if (frame % 2 == 0 && nextGun < kGuns) {
      store->setInt("TotalCash", store->getInt("TotalCash") - gunPrice(nextGun));
      store->setInt(gunKey(nextGun++), 1);
    }
    world.step(1.0 / 60);
    if (frame % 4 != 3) continue;
    store->flush();
    const std::string ack = std::to_string(frame) + " " + std::to_string(coins) + "\n";
    if (::write(ackFd, ack.data(), ack.size()) != static_cast<ssize_t>(ack.size())) ::_exit(3);
  }
}

// Reads acknowledgement lines until `wanted` more have arrived.
Acknowledged readAcknowledgements(int fd, int wanted) {
  std::string pending;
  Acknowledged last;
  char buffer[256];
  for (int got = 0; got < wanted;) {
    const ssize_t size = ::read(fd, buffer, sizeof buffer);
    if (size <= 0) break;
    pending.append(buffer, static_cast<size_t>(size));
    size_t newline;
    while ((newline = pending.find('\n')) != std::string::npos) {
      const std::string line = pending.substr(0, newline);
      pending.erase(0, newline + 1);
      const size_t blank = line.find(' ');
      last.frame = std::stoi(line.substr(0, blank));
      last.coins = std::stoi(line.substr(blank + 1));
      ++got;
    }
  }
  return last;
}

Acknowledged killMidWay(const std::string& path, int wanted, int delayMicroseconds) {
  int fds[2];
  EXPECT_EQ(::pipe(fds), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    playAndAcknowledge(path, fds[1]);
  }
  ::close(fds[1]);
  const Acknowledged acknowledged = readAcknowledgements(fds[0], wanted);
  ::usleep(static_cast<useconds_t>(delayMicroseconds));  // into the next frames' commits
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(fds[0]);
  EXPECT_TRUE(WIFSIGNALED(status)) << "the child ended before it was killed";
  return acknowledged;
}

TEST(ProgressStoreDurability, AKillLosesNothingAcknowledgedAndSplitsNoPurchase) {
  Log::setEcho(false);
  TempDir dir;
  const std::string path = dir.file("progress.db");
  Acknowledged best;
  const std::pair<int, int> rounds[] = {{1, 0}, {3, 700}, {7, 150}, {17, 1900}, {2, 400}, {30, 1100}, {5, 60}, {11, 2500}};
  for (const auto& [wanted, delay] : rounds) {
    SCOPED_TRACE("killed " + std::to_string(delay) + " us after " + std::to_string(wanted) + " acknowledgements");
    const Acknowledged acknowledged = killMidWay(path, wanted, delay);
    ASSERT_GE(acknowledged.frame, best.frame + 4 * wanted) << "the child did not get going";
    best = acknowledged;

    LogCapture log;
    auto store = ProgressStore::openFile(path);
    ASSERT_TRUE(store->persistent()) << store->lastError();
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    EXPECT_GE(store->getInt("Coins"), best.coins) << "\"Coins\" went back behind what was acknowledged";
    EXPECT_GT(store->getInt("Frame"), best.frame);
    for (int i = 0; i <= best.frame; ++i) {
      const std::string n = std::to_string(i);
      if (i % 3 == 0) {
        EXPECT_FALSE(store->hasKey("Int" + n)) << "deleted key " << i << " came back";
      } else {
        EXPECT_EQ(store->getInt("Int" + n, -1), i) << "acknowledged int " << i << " is lost";
      }
      EXPECT_EQ(store->getString("Str" + n), "value " + n) << "acknowledged string " << i << " is lost";
    }
    int spent = 0, owned = 0;
    while (store->hasKey(gunKey(owned))) spent += gunPrice(owned++);
    EXPECT_FALSE(store->hasKey(gunKey(owned + 1))) << "the guns were not bought in order";
    EXPECT_EQ(store->getInt("TotalCash", kStartCash), kStartCash - spent) << "cash and guns disagree after the kill";
    const int boughtInAcknowledgedFrames = best.frame < 0 ? 0 : best.frame / 2 + 1;
    EXPECT_GE(owned, boughtInAcknowledgedFrames) << "an acknowledged purchase is lost";
  }
}

TEST(ProgressStoreDurability, UnchangedSetsDoNotTouchTheFile) {
  Log::setEcho(false);
  TempDir dir;
  const std::string path = dir.file("progress.db");
  auto store = ProgressStore::openFile(path);
  store->setInt("Coins", 12);
  store->setString("Mode", "Survival");
  store->flush();
  const auto walSize = std::filesystem::file_size(path + "-wal");
  for (int frame = 0; frame < 50; ++frame) {
    store->setInt("Coins", 12);
    store->setString("Mode", "Survival");
    store->deleteKey("NeverWritten");
    store->flush();
  }
  EXPECT_EQ(std::filesystem::file_size(path + "-wal"), walSize);
  store->setString("Coins", "12");  // same text, other kind: a real change
  store->flush();
  EXPECT_GT(std::filesystem::file_size(path + "-wal"), walSize);
  store.reset();
  EXPECT_EQ(ProgressStore::openFile(path)->getString("Coins"), "12");
}

}  // namespace
}  // namespace rw

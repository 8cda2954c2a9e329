// Every write must be on disk when the setter returns: a child process writes
// and acknowledges keys one by one and is killed mid-way; each acknowledged
// write must be found on reopening.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/store/ProgressStore.h"
#include "StoreTestSupport.h"

namespace rw {
namespace {

using test::TempDir;

constexpr int kKeysOffered = 100000;  // far more than the child gets to write

[[noreturn]] void writeAndAcknowledge(const std::string& path, int ackFd) {
  Log::setEcho(false);
  auto store = ProgressStore::openFile(path);
  for (int i = 0; i < kKeysOffered; ++i) {
    store->setInt("Int" + std::to_string(i), i);
    store->setString("Str" + std::to_string(i), "value " + std::to_string(i));
    if (i % 3 == 0) store->deleteKey("Int" + std::to_string(i));
    const std::string ack = std::to_string(i) + "\n";
    if (::write(ackFd, ack.data(), ack.size()) != static_cast<ssize_t>(ack.size())) ::_exit(3);
  }
  ::_exit(0);
}

// Reads whole acknowledgement lines until `wanted` have arrived; returns the
// highest acknowledged index.
int readAcknowledgements(int fd, int wanted) {
  std::string pending;
  int last = -1;
  char buffer[256];
  while (last + 1 < wanted) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got <= 0) break;
    pending.append(buffer, static_cast<size_t>(got));
    size_t newline;
    while ((newline = pending.find('\n')) != std::string::npos) {
      last = std::stoi(pending.substr(0, newline));
      pending.erase(0, newline + 1);
    }
  }
  return last;
}

TEST(ProgressStoreDurability, EveryAcknowledgedWriteSurvivesSigkill) {
  Log::setEcho(false);
  for (int wanted : {1, 17, 60}) {
    TempDir dir;
    const std::string path = dir.file("progress.db");
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      writeAndAcknowledge(path, fds[1]);
    }
    ::close(fds[1]);
    const int acknowledged = readAcknowledgements(fds[0], wanted);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended before it was killed";
    ASSERT_GE(acknowledged, wanted - 1);

    auto store = ProgressStore::openFile(path);
    ASSERT_TRUE(store->persistent()) << store->lastError();
    for (int i = 0; i <= acknowledged; ++i) {
      const std::string n = std::to_string(i);
      if (i % 3 == 0) {
        EXPECT_FALSE(store->hasKey("Int" + n)) << "deleted key " << i << " came back";
      } else {
        EXPECT_EQ(store->getInt("Int" + n, -1), i) << "acknowledged int " << i << " is lost";
      }
      EXPECT_EQ(store->getString("Str" + n), "value " + n) << "acknowledged string " << i << " is lost";
    }
  }
}

TEST(ProgressStoreDurability, UnchangedSetsDoNotTouchTheFile) {
  Log::setEcho(false);
  TempDir dir;
  const std::string path = dir.file("progress.db");
  auto store = ProgressStore::openFile(path);
  store->setInt("Coins", 12);
  store->setString("Mode", "Survival");
  const auto walSize = std::filesystem::file_size(path + "-wal");
  for (int frame = 0; frame < 50; ++frame) {
    store->setInt("Coins", 12);
    store->setString("Mode", "Survival");
    store->deleteKey("NeverWritten");
  }
  EXPECT_EQ(std::filesystem::file_size(path + "-wal"), walSize);
  store->setString("Coins", "12");  // same text, other kind: a real change
  EXPECT_GT(std::filesystem::file_size(path + "-wal"), walSize);
  store.reset();
  EXPECT_EQ(ProgressStore::openFile(path)->getString("Coins"), "12");
}

}  // namespace
}  // namespace rw

// Only one copy of the game saves to a store: while one holds it, a second
// is told which process that is and does not save; once the first is gone,
// the store is free again.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/store/ProgressStore.h"
#include "StoreTestSupport.h"

namespace rw {
namespace {

using test::TempDir;

// A child process that holds the store at `path` until it is killed.
class OtherCopy {
 public:
  explicit OtherCopy(const std::string& path) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(fds[0]);
      Log::setEcho(false);
      auto store = ProgressStore::openFile(path);
      store->setInt("TotalCash", 300);
      store->flush();
      const char ready = store->persistent() ? 'y' : 'n';
      if (::write(fds[1], &ready, 1) != 1) ::_exit(2);
      ::pause();
      ::_exit(0);
    }
    ::close(fds[1]);
    char ready = 0;
    if (::read(fds[0], &ready, 1) == 1) holding_ = ready == 'y';
    ::close(fds[0]);
  }
  ~OtherCopy() { end(); }
  void end() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  pid_t pid() const { return pid_; }
  bool holding() const { return holding_; }

 private:
  pid_t pid_ = -1;
  bool holding_ = false;
};

TEST(StoreLock, ASecondCopyIsToldWhichProcessHoldsTheStoreAndSavesNothing) {
  Log::setEcho(false);
  TempDir dir;
  const std::string path = dir.file("progress.db");
  OtherCopy first(path);
  ASSERT_TRUE(first.holding());

  LogCapture log;
  auto second = ProgressStore::openFile(path);
  EXPECT_FALSE(second->persistent());
  EXPECT_EQ(second->lockHolder(), first.pid());
  EXPECT_NE(second->lastError().find("process " + std::to_string(first.pid())), std::string::npos)
      << second->lastError();
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(second->getInt("TotalCash"), 300) << "the second copy still sees the progress";
  second->setInt("TotalCash", 1);
  second.reset();

  first.end();
  auto after = ProgressStore::openFile(path);
  EXPECT_TRUE(after->persistent()) << after->lastError();
  EXPECT_EQ(after->lockHolder(), 0);
  EXPECT_EQ(after->getInt("TotalCash"), 300) << "the second copy saved";
}

TEST(StoreLock, TwoStoresInOneProcessDoNotShareAFile) {
  Log::setEcho(false);
  TempDir dir;
  const std::string path = dir.file("progress.db");
  auto first = ProgressStore::openFile(path);
  auto second = ProgressStore::openFile(path);
  EXPECT_TRUE(first->persistent());
  EXPECT_FALSE(second->persistent());
  EXPECT_EQ(second->lockHolder(), ::getpid());
  second.reset();
  first.reset();
  EXPECT_TRUE(ProgressStore::openFile(path)->persistent());
}

}  // namespace
}  // namespace rw

#pragma once
// The real game binary, as a player or CI runs it, for tests that define
// ROTWAVE_BINARY (those under tests/app): a run with its exit code, stdout
// and stderr apart, and a store file of the test's own.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace rw::test {

inline std::string readFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// A file name in the test's temporary folder, its own per process.
inline std::string tempPath(const std::string& name) {
  return ::testing::TempDir() + "rotwave_" + name + "_" + std::to_string(::getpid());
}

struct GameRun {
  int code = -1;
  std::string out, err;
};

inline GameRun runGame(const std::string& args) {
  const std::string base = tempPath("run");
  const int status =
      std::system((std::string(ROTWAVE_BINARY) + " " + args + " >" + base + ".out 2>" + base + ".err").c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(base + ".out"), readFile(base + ".err")};
}

// A store with nothing beside it yet (no profile, no analytics, no log).
inline std::string freshStore(const std::string& name) {
  const std::string store = tempPath(name) + ".db";
  for (const char* suffix : {"", ".services.db", ".analytics.db", ".log", ".log.previous", "-wal", "-shm"})
    std::remove((store + suffix).c_str());
  std::system(("rm -rf '" + store + ".replays'").c_str());
  return store;
}

// A store set to play a mode and level.
inline std::string storeFor(const std::string& name, const std::string& mode, int level) {
  const std::string store = freshStore(name);
  EXPECT_EQ(runGame("store set Mode string " + mode + " --store " + store).code, 0);
  EXPECT_EQ(runGame("store set level int " + std::to_string(level) + " --store " + store).code, 0);
  return store;
}

}  // namespace rw::test

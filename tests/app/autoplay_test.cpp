// The bot and the repeatability of a run, through the real binary: a fresh
// process per run, so nothing of one run can leak into the next.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

namespace rw {
namespace {

std::string readFile(const std::string& path) {
  std::ifstream f(path);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// A run of the binary; stdout and stderr go to separate files.
struct RunResult {
  int code = -1;
  std::string out, err;
};

RunResult run(const std::string& args) {
  const std::string base = ::testing::TempDir() + "rotwave_autoplay_" + std::to_string(::getpid());
  const int status =
      std::system((std::string(ROTWAVE_BINARY) + " " + args + " >" + base + ".out 2>" + base + ".err").c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(base + ".out"), readFile(base + ".err")};
}

class AutoplayRun : public ::testing::Test {
 protected:
  // A fresh store of its own with the mode and level set, and a log file beside it.
  std::string freshStore(const std::string& name, const std::string& mode, int level) {
    const std::string store = ::testing::TempDir() + name + "_" + std::to_string(::getpid()) + ".db";
    for (const char* suffix : {"", ".services.db", ".analytics.db"}) std::remove((store + suffix).c_str());
    EXPECT_EQ(run("store set Mode string " + mode + " --store " + store).code, 0);
    EXPECT_EQ(run("store set level int " + std::to_string(level) + " --store " + store).code, 0);
    return store;
  }
  int storedInt(const std::string& store, const std::string& key) {
    return std::atoi(run("store get " + key + " --store " + store).out.c_str());
  }
  static int field(const std::string& line, const std::string& name) {
    std::smatch m;
    const std::regex pattern(name + "=(-?[0-9]+)");
    return std::regex_search(line, m, pattern) ? std::stoi(m[1]) : -1;
  }
};

TEST_F(AutoplayRun, TheBotWinsMissionLevelOneLeavesWithNextAndBanksItsCoinsOnce) {
  const std::string store = freshStore("autoplay_win", "MissionMode", 1);
  const RunResult r = run("--headless --autoplay --seed 3 --store " + store);
  ASSERT_EQ(r.code, 0) << r.err;
  const std::regex summary(R"(^autoplay: mode=Mission level=1 result=win kills=\d+ coins=\d+ seconds=[0-9.]+ damage=\d+\n$)");
  ASSERT_TRUE(std::regex_match(r.out, summary)) << r.out;
  const int coins = field(r.out, "coins");
  EXPECT_GE(field(r.out, "kills"), 10);
  EXPECT_EQ(coins, 10 * field(r.out, "kills"));
  EXPECT_EQ(storedInt(store, "TotalCash"), coins);
  EXPECT_EQ(storedInt(store, "UnlockLevels"), 1);
  EXPECT_NE(r.err.find("in scene MainMenu"), std::string::npos) << "it left through \"Next\"";
}

// Every gun of both control sets wins level 1 for the bot, the flame gun
// (which reaches 7 m) as much as the rail gun: the bot walks up to what its
// gun does not reach.
TEST_F(AutoplayRun, TheBotWinsLevelOneWithEveryGunOfBothSets) {
  struct Gun {
    const char* name;
    const char* family;  // "Weapons"
    const char* key;     // the key that picks the gun in that family
    int index;
  };
  const Gun guns[] = {{"Pistol", "Assault", "Weapon", 0},         {"ShotGun", "Assault", "Weapon", 3},
                      {"MP5", "Assault", "Weapon", 4},            {"AK47", "Assault", "Weapon", 5},
                      {"M4", "Assault", "Weapon", 6},             {"ScarL", "Assault", "Weapon", 15},
                      {"RailGun", "Exective", "AssaultWeapon", 0}, {"BeamGun", "Exective", "AssaultWeapon", 1},
                      {"FlameGun", "Exective", "AssaultWeapon", 2}};
  for (const Gun& gun : guns) {
    const std::string store = freshStore(std::string("autoplay_gun_") + gun.name, "MissionMode", 1);
    ASSERT_EQ(run(std::string("store set Weapons string ") + gun.family + " --store " + store).code, 0);
    ASSERT_EQ(run(std::string("store set ") + gun.key + " int " + std::to_string(gun.index) + " --store " + store).code,
              0);
    const RunResult r = run("--headless --autoplay --seed 3 --store " + store);
    EXPECT_EQ(r.code, 0) << gun.name << ": " << r.err;
    EXPECT_NE(r.out.find("mode=Mission level=1 result=win "), std::string::npos) << gun.name << ": " << r.out;
    EXPECT_GE(field(r.out, "kills"), 10) << gun.name;
  }
}

TEST_F(AutoplayRun, InSurvivalTheBotDiesInTheEndAndItsCoinsAreBankedOnce) {
  const std::string store = freshStore("autoplay_survival", "SurvivalMode", 1);
  ASSERT_EQ(run("store set TotalCash int 250 --store " + store).code, 0);
  const RunResult r = run("--headless --autoplay --seed 2 --store " + store);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("autoplay: mode=Survival level=0 result=death "), std::string::npos) << r.out;
  const int coins = field(r.out, "coins");
  EXPECT_GT(coins, 0);
  EXPECT_GT(field(r.out, "damage"), 0);
  EXPECT_EQ(storedInt(store, "TotalCash"), 250 + coins);
  EXPECT_EQ(storedInt(store, "UnlockLevels"), 0);
}

// The same seed and the same input give the same log and the same store.
TEST_F(AutoplayRun, ALevelPlayedTwiceGivesTheSameLogAndStore) {
  const std::string script = ::testing::TempDir() + "repeat_" + std::to_string(::getpid()) + ".txt";
  // Level 1 as a person might play it: shooting, walking, a grenade, a
  // pause, the kills, the win and "Next".
  std::ofstream(script) << "0.5 hold Fire1 3\n1 axis Vertical 1 2\n2 kill 4\n4 axis Horizontal 1 2\n6 press Grenade\n"
                           "8 click pause\n9 click Resume\n10 hold Fire1 5\n13 kill 4\n25 kill 2\n35 click Next\n36 quit\n";
  struct Case {
    const char* name;
    std::string args;
    int level;
  };
  const Case cases[] = {{"autoplay", "--autoplay --seed 7", 2}, {"script", "--seed 4 --seconds 0 --scene GameScene --script " + script, 1}};
  for (const Case& c : cases) {
    std::string logs[2], stores[2], outs[2];
    for (int i = 0; i < 2; ++i) {
      const std::string store = freshStore(std::string("repeat_") + c.name + std::to_string(i), "MissionMode", c.level);
      const std::string log = store + ".log";
      const RunResult r = run("--headless " + c.args + " --store " + store + " --log " + log);
      ASSERT_EQ(r.code, 0) << c.name << ": " << r.err;
      logs[i] = readFile(log);
      stores[i] = run("store list --store " + store).out;
      outs[i] = r.out;
    }
    EXPECT_FALSE(logs[0].empty()) << c.name;
    EXPECT_EQ(logs[0], logs[1]) << c.name;
    EXPECT_EQ(stores[0], stores[1]) << c.name;
    EXPECT_EQ(outs[0], outs[1]) << c.name;
    EXPECT_NE(stores[0].find("TotalCash"), std::string::npos) << c.name << " banked coins:\n" << stores[0];
  }
}

// Levels with roofs, docks, mines and every prop, played with both weapon
// families: neither the bot nor the zombies get stuck on the new pieces,
// and no blast of them ends the run. (All 25 levels of both families are
// played the same way by hand; these are a sample.)
TEST_F(AutoplayRun, TheBotWinsLevelsWithLaddersDocksMinesAndPropsWithEitherFamily) {
  struct Case {
    int level;
    const char* family;
    const char* key;
    int weapon;
  };
  const Case cases[] = {{3, "Exective", "AssaultWeapon", 0}, {14, "Assault", "Weapon", 4},
                        {15, "Exective", "AssaultWeapon", 1}, {20, "Assault", "Weapon", 5},
                        {24, "Exective", "AssaultWeapon", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " " + c.family);
    const std::string store = freshStore("autoplay_pieces_" + std::to_string(c.level), "MissionMode", c.level);
    ASSERT_EQ(run(std::string("store set Weapons string ") + c.family + " --store " + store).code, 0);
    ASSERT_EQ(run(std::string("store set ") + c.key + " int " + std::to_string(c.weapon) + " --store " + store).code, 0);
    const RunResult r = run("--headless --autoplay --seed " + std::to_string(c.level) + " --store " + store);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("result=win"), std::string::npos) << r.out;
  }
}

}  // namespace
}  // namespace rw

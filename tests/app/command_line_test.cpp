#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "app/CommandLine.h"
#include "app/Script.h"
#include "platform/core/EngineVersion.h"

namespace rw {
namespace {

TEST(CommandLine, OptionsAndTheirErrors) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
  };
  const Case cases[] = {
      {{"--headless", "--scene", "GameScene", "--frames", "10", "--seed", "7", "--offline"}, true},
      {{"--headless", "--seconds", "2.5", "--dt", "0.02", "--log", "/tmp/x", "--store", "/tmp/y"}, true},
      {{"--help"}, true},
      {{"--bogus"}, false},
      {{"--scene"}, false},
      {{"--seconds", "-1"}, false},
      {{"--seconds", "abc"}, false},
      {{"--frames", "1.5"}, false},
      {{"--dt", "0"}, false},
      {{"--seconds", "1", "--frames", "2"}, false},
      // Flags of the other mode, or that a replay already holds, are mistakes.
      {{"--headless", "--fullscreen"}, false},
      {{"--headless", "--screenshot", "/tmp/s.png"}, false},
      {{"--headless", "--verbose"}, false},
      {{"--dt", "0.02"}, false},
      {{"--replay", "r.rwreplay", "--seed", "2"}, false},
      {{"--replay", "r.rwreplay", "--script", "s.txt"}, false},
      {{"--replay", "r.rwreplay", "--record", "again.rwreplay"}, false},
      {{"--record"}, false},
      {{"--verbose", "--fullscreen", "--autoplay", "--record", "r.rwreplay"}, true},
      {{"--script", "s.txt", "--seconds", "5"}, true},
      {{"--headless", "--replay", "r.rwreplay", "--store", "/tmp/p.db", "--log", "/tmp/l"}, true},
  };
  for (const Case& c : cases) {
    const ParseResult r = parseCommandLine(c.args);
    EXPECT_EQ(r.error.empty(), c.ok) << c.args.front() << ": " << r.error;
  }
  const Options o = parseCommandLine({"--headless", "--frames", "10", "--seed", "7", "--offline"}).options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(*o.frames, 10);
  EXPECT_EQ(o.seed, 7u);
  EXPECT_TRUE(o.offline);
}

TEST(Script, LinesParseInTimeOrderAndBadLinesNameTheirPlace) {
  const ScriptParse ok = parseScript(
      "# a comment\n"
      "2 click Next   # trailing comment\n"
      "0.5 press Fire1\n"
      "1 hold Jump 0.5\n"
      "1 axis \"Mouse X\" -1 2\n"
      "3 kill 4\n"
      "9 quit\n",
      "s.txt");
  ASSERT_TRUE(ok.error.empty()) << ok.error;
  ASSERT_EQ(ok.events.size(), 6u);
  EXPECT_EQ(ok.events[0].verb, ScriptEvent::Verb::Press);
  EXPECT_EQ(ok.events[1].verb, ScriptEvent::Verb::Hold);  // ties keep file order
  EXPECT_EQ(ok.events[2].verb, ScriptEvent::Verb::Axis);
  EXPECT_EQ(ok.events[2].name, "Mouse X");  // a quoted name keeps its blank
  EXPECT_EQ(ok.events[4].count, 4);

  const std::pair<const char*, const char*> bad[] = {
      {"1 dance\n", "s.txt:1: unknown verb 'dance'"},
      {"\nx click A\n", "s.txt:2: 'x' is not a time in seconds"},
      {"1 hold Jump\n", "s.txt:1: hold takes an input name and a number of seconds"},
      {"1 click\n", "s.txt:1: click takes one object name"},
      {"1 kill 2.5\n", "s.txt:1: kill takes an optional whole number of zombies"},
      {"1\n", "s.txt:1: a verb must follow the time"},
  };
  for (const auto& [text, error] : bad) EXPECT_EQ(parseScript(text, "s.txt").error, error);
}

// The real binary, as a player or CI would run it.
int run(const std::string& args, std::string* output = nullptr) {
  // ctest runs tests in parallel processes: each needs its own output file.
  const std::string out = ::testing::TempDir() + "rotwave_out_" + std::to_string(::getpid()) + ".txt";
  const int status = std::system((std::string(ROTWAVE_BINARY) + " " + args + " >" + out + " 2>&1").c_str());
  if (output) {
    std::ifstream f(out);
    output->assign(std::istreambuf_iterator<char>(f), {});
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Binary, UsageErrorsExitTwoAndHelpExitsZero) {
  std::string out;
  EXPECT_EQ(run("--help", &out), 0);
  EXPECT_NE(out.find("usage: rotwave"), std::string::npos);
  EXPECT_EQ(run("--version", &out), 0);
  EXPECT_EQ(out, std::string("rotwave ") + kEngineVersion + "\n");
  EXPECT_EQ(run("--headless --frobnicate", &out), 2);
  EXPECT_NE(out.find("unknown option --frobnicate"), std::string::npos);
  EXPECT_NE(out.find("usage: rotwave"), std::string::npos);
  EXPECT_EQ(run("--headless --frames", &out), 2);
  const std::string script = ::testing::TempDir() + "bad_script_" + std::to_string(::getpid()) + ".txt";
  std::ofstream(script) << "1 click A\n2 jump\n";
  EXPECT_EQ(run("--headless --frames 5 --script " + script, &out), 2);
  EXPECT_NE(out.find(":2: unknown verb 'jump'"), std::string::npos);
}

TEST(Binary, AScriptedHeadlessRunWinsALevelAndBanksItsCoins) {
  const std::string dir = ::testing::TempDir();
  const std::string tag = std::to_string(::getpid());
  const std::string store = dir + "headless_win_" + tag + ".db", log = dir + "headless_win_" + tag + ".log",
                    script = dir + "win_" + tag + ".txt";
  std::remove(store.c_str());
  ASSERT_EQ(run("store set Mode string MissionMode --store " + store), 0);
  ASSERT_EQ(run("store set level int 1 --store " + store), 0);
  std::ofstream(script) << "0.5 kill 4\n12 kill 4\n24 kill 2\n40 click Next\n";
  ASSERT_EQ(run("--headless --scene GameScene --seconds 41 --store " + store + " --log " + log + " --script " + script), 0);
  std::string value;
  run("store get TotalCash --store " + store, &value);
  EXPECT_EQ(value, "100\n");  // ten zombies worth 10, banked once
  run("store get UnlockLevels --store " + store, &value);
  EXPECT_EQ(value, "1\n");
  std::ifstream f(log);
  const std::string lines((std::istreambuf_iterator<char>(f)), {});
  EXPECT_NE(lines.find("2.5\n4.0f\n"), std::string::npos);
}

}  // namespace
}  // namespace rw

/*
 * Checks the command-line and script parsers directly, then runs the real binary through the shell
 * and checks its exit codes, its output and the files it leaves. The parser tests compare error
 * texts and the parsed options or events. The binary tests go through run(), which gathers both
 * output streams in one file and returns the exit code; several of them first prepare a store with
 * the binary's own "store set" command, so that step has to work before the rest means anything.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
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
  // Each row is parsed alone and only the presence of an error is compared. Some rows differ from
  // an accepted one by a single flag: "--dt 0.000000001" passes with --headless, while "--dt 0.02"
  // without it is refused.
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
      {{"--dt", "4e-10"}, false},  // rounds to no tick of the clock: the run would never end
      {{"--headless", "--dt", "0.000000001"}, true},
      {{"--dt", "inf"}, false},
      {{"--seconds", "nan"}, false},
      {{"--frames", "99999999999999999999"}, false},
      {{"--seed", "-1"}, false},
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
    // The first argument labels a failing row, so a row must hold at least one.
    EXPECT_EQ(r.error.empty(), c.ok) << c.args.front() << ": " << r.error;
  }
  // This call lacks --headless too, yet the range is what the error must report, so a bad value
  // has to be reported ahead of the missing mode.
  EXPECT_NE(parseCommandLine({"--dt", "1e-12"}).error.find("from 0.000000001 (one tick of the game clock) to 1"),
            std::string::npos)
      << "the error gives the range";
  const Options o = parseCommandLine({"--headless", "--frames", "10", "--seed", "7", "--offline"}).options;
  EXPECT_TRUE(o.headless);
  // frames is dereferenced, so the command line above has to set it.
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
  // Seven lines give six events, as the comment line makes none. The check is an ASSERT because
  // the lines below index into the list.
  ASSERT_EQ(ok.events.size(), 6u);
  EXPECT_EQ(ok.events[0].verb, ScriptEvent::Verb::Press);
  EXPECT_EQ(ok.events[1].verb, ScriptEvent::Verb::Hold);  // ties keep file order
  EXPECT_EQ(ok.events[2].verb, ScriptEvent::Verb::Axis);
  EXPECT_EQ(ok.events[2].name, "Mouse X");  // a quoted name keeps its blank
  // Sorted by time, the click at second 2 moves to index 3 although it was written first, which
  // puts the kill at second 3 at index 4.
  EXPECT_EQ(ok.events[4].count, 4);

  const std::pair<const char*, const char*> bad[] = {
      {"1 dance\n", "s.txt:1: unknown verb 'dance'"},
      {"\nx click A\n", "s.txt:2: 'x' is not a time in seconds"},
      {"1 hold Jump\n", "s.txt:1: hold takes an input name and a number of seconds"},
      {"1 click\n", "s.txt:1: click takes one object name"},
      {"1 kill 2.5\n", "s.txt:1: kill takes an optional whole number of zombies, from 1 to 2147483647"},
      {"1\n", "s.txt:1: a verb must follow the time"},
  };
  for (const auto& [text, error] : bad) EXPECT_EQ(parseScript(text, "s.txt").error, error);
}

TEST(Script, CountsPastTheIntegerRangeStrayBytesAndOpenQuotesAreErrors) {
  using namespace std::string_literals;
  // The texts are std::string and the NUL rows use the s suffix, because a plain literal would be
  // cut at the NUL: "1 kill 4\0 2" would arrive as the valid "1 kill 4". The first row is one past
  // the largest 32-bit count.
  const std::pair<std::string, std::string> bad[] = {
      {"1 kill 2147483648\n", "s.txt:1: kill takes an optional whole number of zombies, from 1 to 2147483647"},
      {"1 kill 1e20\n", "s.txt:1: kill takes an optional whole number of zombies, from 1 to 2147483647"},
      {"1 kill -1\n", "s.txt:1: kill takes an optional whole number of zombies, from 1 to 2147483647"},
      {"1 kill 4\0 2\n"s, "s.txt:1: the line holds a NUL byte"},
      {"1\0 kill\n"s, "s.txt:1: the line holds a NUL byte"},
      {"1 click Ne\rxt\n", "s.txt:1: the line holds a control character (byte 0x0d)"},
      {"1 quit\n2 click \"Next\n", "s.txt:2: a quote is not closed"},
      {"1 axis Horizontal 1e30 2\n", "s.txt:1: axis takes an axis name, a value from -1000 to 1000 and a number of seconds"},
      {"nan quit\n", "s.txt:1: 'nan' is not a time in seconds"},
      {std::string(100, 'x') + " quit\n",
       "s.txt:1: 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...' is not a time in seconds"},
  };
  for (const auto& [text, error] : bad) EXPECT_EQ(parseScript(text, "s.txt").error, error);

  // A carriage return is accepted as part of a line ending, though the one inside a word above is
  // refused. The line holding only "\r\n" is blank, so four lines give three events, and
  // 2147483647 is the largest count allowed.
  const ScriptParse crlf = parseScript("1 click Next\r\n2 kill 2147483647\r\n\r\n3 quit\r\n", "s.txt");
  ASSERT_TRUE(crlf.error.empty()) << crlf.error;
  ASSERT_EQ(crlf.events.size(), 3u);
  EXPECT_EQ(crlf.events[0].name, "Next");
  EXPECT_EQ(crlf.events[1].count, 2147483647);

  // An editor that saves CRLF may open the file with a byte-order mark too.
  const ScriptParse marked = parseScript("\xEF\xBB\xBF" "1 click Next\r\n2 quit\r\n", "s.txt");
  ASSERT_TRUE(marked.error.empty()) << marked.error;
  ASSERT_EQ(marked.events.size(), 2u);
  // The mark must be dropped before the first word is read, or "1" would not parse as a time.
  EXPECT_EQ(marked.events[0].at, 1.0);
}

TEST(Script, AFolderAnEndlessFileAndAScriptOverOneMebibyteAreRefused) {
  const std::string dir = ::testing::TempDir();
  EXPECT_EQ(loadScript(dir).error, dir + ": is a folder, not a script");
  EXPECT_EQ(loadScript("/dev/zero").error, "/dev/zero:1: the script goes past 1 MiB here; a script may hold at most 1 MiB");
  EXPECT_EQ(loadScript(dir + "no_such_script.txt").error, dir + "no_such_script.txt: cannot be read");

  std::string big;
  while (big.size() <= kMaxScriptBytes) big += "1 press Fire1\n";  // 14 bytes a line
  EXPECT_EQ(parseScript(big, "big.txt").error,
            "big.txt:" + std::to_string(kMaxScriptBytes / 14 + 1) +
                ": the script goes past 1 MiB here; a script may hold at most 1 MiB");
  // Cuts back to the last whole line that fits, 4 bytes under the bound, so no half line can cause
  // an error of its own.
  big.resize(kMaxScriptBytes - kMaxScriptBytes % 14);
  EXPECT_TRUE(parseScript(big, "big.txt").error.empty()) << "up to the bound is fine";
}

// The real binary, as a player or CI would run it.
// `env` is put before the command ("NAME=value ").
int run(const std::string& args, std::string* output = nullptr, const std::string& env = "") {
  // ctest runs tests in parallel processes: each needs its own output file.
  const std::string out = ::testing::TempDir() + "rotwave_out_" + std::to_string(::getpid()) + ".txt";
  // The shell splits args at blanks, so a path passed in must hold none. "2>&1" has to follow the
  // file redirection for both streams to land in the file.
  const int status = std::system((env + std::string(ROTWAVE_BINARY) + " " + args + " >" + out + " 2>&1").c_str());
  if (output) {
    std::ifstream f(out);
    output->assign(std::istreambuf_iterator<char>(f), {});
  }
  // A command that did not exit normally gives -1, which matches none of the codes the tests
  // expect.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Binary, UsageErrorsExitTwoAndHelpExitsZero) {
  std::string out;
  EXPECT_EQ(run("--help", &out), 0);
  EXPECT_NE(out.find("usage: rotwave"), std::string::npos);
  EXPECT_EQ(run("--version", &out), 0);
  // The whole output is compared, so an extra line on either stream fails this.
  EXPECT_EQ(out, std::string("rotwave ") + kEngineVersion + "\n");
  EXPECT_EQ(run("--headless --frobnicate", &out), 2);
  EXPECT_NE(out.find("unknown option --frobnicate"), std::string::npos);
  EXPECT_NE(out.find("usage: rotwave"), std::string::npos);
  // The option stands last and so has no value to read.
  EXPECT_EQ(run("--headless --frames", &out), 2);
  // 4294967300 would wrap round to scene 4, the splash.
  EXPECT_EQ(run("--headless --frames 1 --store " + ::testing::TempDir() + "no_scene.db --scene 4294967300", &out), 2);
  // The number is 2^32 + 4; finding it whole in the message shows that it was not cut to 32 bits
  // on the way.
  EXPECT_NE(out.find("no scene 4294967300 in the build table"), std::string::npos) << out;
  const std::string script = ::testing::TempDir() + "bad_script_" + std::to_string(::getpid()) + ".txt";
  std::ofstream(script) << "1 click A\n2 jump\n";
  EXPECT_EQ(run("--headless --frames 5 --script " + script, &out), 2);
  EXPECT_NE(out.find(":2: unknown verb 'jump'"), std::string::npos);
}

TEST(Binary, AScriptThatIsAFolderOrEndlessStopsTheRunWithExitTwo) {
  std::string out;
  // The same inputs as in the loader test, checked here for reaching the exit code.
  EXPECT_EQ(run("--headless --frames 5 --script " + ::testing::TempDir(), &out), 2);
  EXPECT_NE(out.find("is a folder, not a script"), std::string::npos) << out;
  EXPECT_EQ(run("--headless --frames 5 --script /dev/zero", &out), 2);
  EXPECT_NE(out.find("/dev/zero:1: the script goes past 1 MiB"), std::string::npos) << out;
}

// Reads in binary so that files can be compared byte for byte. A file that cannot be opened reads
// as empty text.
std::string fileText(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

// "--log p.db --store p.db" used to wipe the progress, and "--record p.db"
// replaced it with a replay. Nothing a run writes (its log, its replay, its
// picture) goes to a file the game keeps data in, whatever name it is given.
TEST(Binary, NothingARunWritesGoesOverAGameFile) {
  const std::string dir = ::testing::TempDir() + "log_guard_" + std::to_string(::getpid()) + "/";
  // Leftovers under the same process id would upset the checks for absent files at the end.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir + "data/rotwave");
  std::filesystem::create_directories(dir + "config/rotwave");
  const std::string store = dir + "p.db";
  ASSERT_EQ(run("store set TotalCash int 4242 --store " + store), 0);
  const std::string settings = dir + "config/rotwave/settings.ini";
  std::ofstream(settings) << "[audio]\nvolume = 0.5\n";
  // A second name for the store: comparing path texts alone would not match it with p.db.
  std::filesystem::create_symlink(store, dir + "link.db");
  // Taken once the store is filled and before the refused runs, as the state they must leave
  // behind.
  const std::string before = fileText(store);

  // Points the default data and config folders into the test's own, so the rows without --store
  // concern progress.db in there and not the user's files. The closing blank separates the
  // variables from the command.
  const std::string env = "XDG_DATA_HOME=" + dir + "data XDG_CONFIG_HOME=" + dir + "config ";
  // The first three rows reach the store directly, through the link and by a "./" path. The
  // sidecar rows name files that the checks below expect to be absent, so a refusal has to come
  // from the name and cannot depend on the file being there.
  const std::pair<std::string, std::string> cases[] = {
      {"--store " + store + " --log " + store, "is the progress store"},
      {"--store " + store + " --log " + dir + "link.db", "is the progress store"},
      {"--store " + store + " --log " + dir + "./p.db", "is the progress store"},
      {"--store " + store + " --log " + store + "-wal", "is the progress store (its -wal file)"},
      {"--store " + store + " --log " + store + "-journal", "is the progress store (its -journal file)"},
      {"--store " + store + " --log " + store + ".services.db", "is the game-services profile"},
      {"--store " + store + " --log " + store + ".lock", "is the progress store's lock file"},
      {"--store " + store + " --log " + store + ".analytics.db-shm", "is the analytics queue (its -shm file)"},
      {"--log " + dir + "data/rotwave/progress.db", "is the progress store"},
      {"--log " + dir + "config/rotwave/settings.ini", "is the settings file"},
  };
  for (const auto& [args, why] : cases) {
    std::string out;
    const int code = run("--headless --frames 2 " + args, &out, env);
    EXPECT_EQ(code, 2) << args << "\n" << out;
    EXPECT_NE(out.find(why), std::string::npos) << args << "\n" << out;
  }
  // Refused before any window opens, so these need no display.
  const std::pair<std::string, std::string> written[] = {
      {"--headless --store " + store + " --record " + store, "--record " + store + " is the progress store"},
      {"--store " + store + " --record " + dir + "link.db", "is the progress store"},
      {"--headless --store " + store + " --record " + store + ".services.db", "is the game-services profile"},
      {"--store " + store + " --screenshot " + store, "--screenshot " + store + " is the progress store"},
      {"--store " + store + " --screenshot " + dir + "config/rotwave/settings.ini", "is the settings file"},
  };
  for (const auto& [args, why] : written) {
    std::string out;
    // The rows bring --headless themselves, because it may not be combined with --screenshot. That
    // mistake is refused as well, so the text check below is what shows that the file was the
    // reason.
    EXPECT_EQ(run("--frames 2 " + args, &out, env), 2) << args << "\n" << out;
    EXPECT_NE(out.find(why), std::string::npos) << args << "\n" << out;
  }
  // These checks come before "store get", since a command that opens the store could touch it or
  // create files beside it.
  EXPECT_EQ(fileText(store), before);
  EXPECT_EQ(fileText(settings), "[audio]\nvolume = 0.5\n");
  for (const char* sidecar : {"-wal", "-journal", ".services.db", ".analytics.db-shm", ".lock"})
    EXPECT_FALSE(std::filesystem::exists(store + sidecar)) << sidecar;
  // The refused run without --store must not have created the default store either.
  EXPECT_FALSE(std::filesystem::exists(dir + "data/rotwave/progress.db"));
  std::string value;
  // Reading the value back through the binary shows that the store still opens, beyond having the
  // same bytes.
  run("store get TotalCash --store " + store, &value);
  EXPECT_EQ(value, "4242\n");

  // A log of its own is appended to, not truncated.
  const std::string log = dir + "run.log", script = dir + "kill.txt";
  std::ofstream(log) << "an earlier run\n";
  std::ofstream(script) << "0 kill 1\n";  // on the splash: one line in the log
  // The script's event is due at time 0, so two frames are enough to reach it.
  ASSERT_EQ(run("--headless --frames 2 --store " + store + " --log " + log + " --script " + script, nullptr, env), 0);
  // Comparing the full text checks both halves: the earlier line is still first, and the run added
  // exactly one line after it.
  EXPECT_EQ(fileText(log), "an earlier run\nscript line 1: killed 0 of 1 zombies (no more alive)\n");
  // A failed ASSERT returns before this and leaves the folder in place.
  std::filesystem::remove_all(dir);
}

TEST(Binary, AScriptedHeadlessRunWinsALevelAndBanksItsCoins) {
  const std::string dir = ::testing::TempDir();
  const std::string tag = std::to_string(::getpid());
  const std::string store = dir + "headless_win_" + tag + ".db", log = dir + "headless_win_" + tag + ".log",
                    script = dir + "win_" + tag + ".txt";
  // Cash left by an earlier run with the same process id would be added to the total checked
  // below.
  std::remove(store.c_str());
  // The run starts straight in the game scene, passing no menu, so the mode and level have to be
  // in the store beforehand.
  ASSERT_EQ(run("store set Mode string MissionMode --store " + store), 0);
  ASSERT_EQ(run("store set level int 1 --store " + store), 0);
  // The kills add up to 4 + 4 + 2 = 10. The run lasts 41 seconds, one more than the last event, so
  // the click on "Next" still falls inside it.
  std::ofstream(script) << "0.5 kill 4\n12 kill 4\n24 kill 2\n40 click Next\n";
  ASSERT_EQ(run("--headless --scene GameScene --seconds 41 --store " + store + " --log " + log + " --script " + script), 0);
  std::string value;
  run("store get TotalCash --store " + store, &value);
  // Banking the same coins twice would read 200 here.
  EXPECT_EQ(value, "100\n");  // ten zombies worth 10, banked once
  run("store get UnlockLevels --store " + store, &value);
  EXPECT_EQ(value, "1\n");
  std::ifstream f(log);
  const std::string lines((std::istreambuf_iterator<char>(f)), {});
  // The two lines must stand directly after each other in this order; a line between them would
  // break the match.
  EXPECT_NE(lines.find("2.5\n4.0f\n"), std::string::npos);
}

}  // namespace
}  // namespace rw

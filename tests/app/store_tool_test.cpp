// `rotwave store`: every command, its output and its exit code, on a store
// that starts with a cash balance and a mode.
#include <gtest/gtest.h>

#include <signal.h>

#include <functional>
#include <map>
#include <optional>
#include <sstream>

#include "app/StoreTool.h"
#include "platform/core/Log.h"
#include "platform/store/ProgressStore.h"
#include "platform/store/StoreTestSupport.h"

namespace rw {
namespace {

using test::readBytes;
using test::TempDir;

// Drives runStoreTool in process on stores in temporary folders and checks the exit code, both
// output streams and what the store holds afterwards. Each table entry gets a fresh store from the
// fixture; the Case test fills in its paths, runs it and reopens the store for the entry's own
// check. The separate tests below cover escaping, missing, damaged and interrupted stores, the
// default path and a store held by another process. Exit code 0 is success, 1 a command that was
// understood but could not be done, and 2 wrong words, which also print the usage.
struct ToolCase {
  const char* name;
  std::vector<std::string> args;  // "{store}" stands for the store's path, "{dir}" for its folder
  int exitCode;
  std::optional<std::string> out;  // exact standard output; none: the usage
  std::string errPart;             // must appear on err; empty: err stays empty
  std::function<void(const ProgressStore&)> after = nullptr;
};
// A failing case is named by its name, not dumped as bytes.
void PrintTo(const ToolCase& c, std::ostream* os) { *os << c.name; }

// Mode is listed before TotalCash although the fixture writes TotalCash first, so a listing in
// order of writing would fail.
const std::string kListing = "Mode\tstring\tMissionButton\nTotalCash\tint\t1250\n";
const std::string kUsageStart = "usage: rotwave store";

// Wrong words give 2 and a missing key or unusable store gives 1. The lowest int is written as
// -2147483647 - 1 because 2147483648 does not fit an int before the minus is applied. After a lone
// "--" a word such as "--help" is taken as a value and not as an option.
const ToolCase kCases[] = {
    {"List", {"list", "--store", "{store}"}, 0, kListing, ""},
    {"StoreOptionFirst", {"--store", "{store}", "list"}, 0, kListing, ""},
    {"StoreOptionWithEquals", {"list", "--store={store}"}, 0, kListing, ""},
    {"GetInt", {"get", "TotalCash", "--store", "{store}"}, 0, "1250\n", ""},
    {"GetString", {"--store", "{store}", "get", "Mode"}, 0, "MissionButton\n", ""},
    {"GetMissing", {"get", "Coins", "--store", "{store}"}, 1, "", "no key \"Coins\""},
    {"GetIsCaseSensitive", {"get", "mode", "--store", "{store}"}, 1, "", "no key \"mode\""},
    {"SetInt", {"set", "Coins", "int", "40", "--store", "{store}"}, 0, "", "",
     [](const ProgressStore& s) { EXPECT_EQ(s.getInt("Coins"), 40); }},
    {"SetIntLimits", {"set", "Coins", "int", "-2147483648", "--store", "{store}"}, 0, "", "",
     [](const ProgressStore& s) { EXPECT_EQ(s.getInt("Coins"), -2147483647 - 1); }},
    {"SetIntWithPlus", {"set", "Coins", "int", "+7", "--store", "{store}"}, 0, "", "",
     [](const ProgressStore& s) { EXPECT_EQ(s.getInt("Coins"), 7); }},
    {"SetString", {"set", "Mode", "string", "Survival Mode", "--store", "{store}"}, 0, "", "",
     [](const ProgressStore& s) { EXPECT_EQ(s.getString("Mode"), "Survival Mode"); }},
    {"SetChangesKind", {"set", "TotalCash", "string", "5", "--store", "{store}"}, 0, "", "",
     [](const ProgressStore& s) {
       // Setting a key with another kind replaces the old entry: the text reads back as "5", while
       // getInt finds no int there and returns its fallback of -1.
       EXPECT_EQ(s.getString("TotalCash"), "5");
       EXPECT_EQ(s.getInt("TotalCash", -1), -1);
     }},
    {"ValueAfterDoubleDash", {"--store", "{store}", "set", "Mode", "string", "--", "--help"}, 0, "", "",
     [](const ProgressStore& s) { EXPECT_EQ(s.getString("Mode"), "--help"); }},
    {"Delete", {"delete", "Mode", "--store", "{store}"}, 0, "", "",
     [](const ProgressStore& s) {
       // Deleting one key must leave the other in place.
       EXPECT_FALSE(s.hasKey("Mode"));
       EXPECT_EQ(s.getInt("TotalCash"), 1250);
     }},
    {"DeleteMissing", {"delete", "Coins", "--store", "{store}"}, 1, "", "no key \"Coins\""},
    {"SetIntTooBig", {"set", "Coins", "int", "2147483648", "--store", "{store}"}, 2, "", "not a 32-bit integer",
     [](const ProgressStore& s) { EXPECT_FALSE(s.hasKey("Coins")); }},
    {"SetIntNotANumber", {"set", "Coins", "int", "12abc", "--store", "{store}"}, 2, "", "not a 32-bit integer"},
    {"SetIntEmpty", {"set", "Coins", "int", "", "--store", "{store}"}, 2, "", "not a 32-bit integer"},
    {"SetIntSpaces", {"set", "Coins", "int", " 5", "--store", "{store}"}, 2, "", "not a 32-bit integer"},
    {"SetIntLoneSign", {"set", "Coins", "int", "-", "--store", "{store}"}, 2, "", "not a 32-bit integer"},
    {"SetUnknownKind", {"set", "Coins", "float", "1.5", "--store", "{store}"}, 2, "", "unknown kind \"float\""},
    {"SetMissingValue", {"set", "Coins", "int", "--store", "{store}"}, 2, "", "missing words"},
    {"SetNothing", {"set", "--store", "{store}"}, 2, "", "missing words"},
    {"GetTooMany", {"get", "Mode", "TotalCash", "--store", "{store}"}, 2, "", "too many words"},
    {"ListTooMany", {"list", "extra", "--store", "{store}"}, 2, "", "too many words"},
    {"UnknownCommand", {"dump", "--store", "{store}"}, 2, "", "unknown command \"dump\""},
    {"NoCommand", {"--store", "{store}"}, 2, "", "missing command"},
    {"StoreWithoutPath", {"list", "--store"}, 2, "", "--store needs a path"},
    {"StoreWithEmptyPath", {"list", "--store="}, 2, "", "--store needs a path"},
    {"Help", {"--help"}, 0, std::nullopt, ""},
    {"HelpAfterCommand", {"get", "--help"}, 0, std::nullopt, ""},
    {"SetOnAnUnusableStore", {"set", "Coins", "int", "1", "--store", "{dir}"}, 1, "", "not saved"},
};

class StoreTool : public ::testing::TestWithParam<ToolCase> {
 protected:
  void SetUp() override {
    Log::setEcho(false);
    // The store is a local, so it is closed when SetUp returns and the tool opens the file by
    // itself.
    auto store = ProgressStore::openFile(path);
    store->setInt("TotalCash", 1250);
    store->setString("Mode", "MissionButton");
  }
  // dir has to be declared before path, because members are initialised in this order and path is
  // made from dir.
  TempDir dir;
  const std::string path = dir.file("progress.db");
};

// Replaces the first occurrence only and returns a word without the placeholder unchanged. It also
// works inside a word, which "--store={store}" relies on.
std::string replaced(std::string word, const std::string& from, const std::string& to) {
  if (const auto at = word.find(from); at != std::string::npos) word.replace(at, from.size(), to);
  return word;
}

TEST_P(StoreTool, Case) {
  const ToolCase& c = GetParam();
  std::vector<std::string> args;
  for (const auto& word : c.args) args.push_back(replaced(replaced(word, "{store}", path), "{dir}", dir.path()));
  std::ostringstream out, err;
  EXPECT_EQ(runStoreTool(args, out, err), c.exitCode) << err.str();
  // An entry without exact output is a help case: its text only has to begin with the usage line.
  // rfind from position 0 returns 0 just when the text starts with it.
  if (c.out) {
    EXPECT_EQ(out.str(), *c.out);
  } else {
    EXPECT_EQ(out.str().rfind(kUsageStart, 0), 0u) << "usage expected on out: " << out.str();
  }
  if (c.errPart.empty()) {
    EXPECT_EQ(err.str(), "");
  } else {
    EXPECT_NE(err.str().find(c.errPart), std::string::npos) << err.str();
  }
  // Holds for each entry with code 2, on top of its own message, so a new entry of that kind needs
  // no extra check.
  if (c.exitCode == 2) {
    EXPECT_NE(err.str().find(kUsageStart), std::string::npos) << "usage missing";
  }
  // Opens the file again, so the check sees what was saved and not something kept in memory. The
  // temporary store lives until the call has returned.
  if (c.after) c.after(*ProgressStore::openFile(path));
}

// The entry's name becomes part of the test's name, so names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Commands, StoreTool, ::testing::ValuesIn(kCases),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(StoreToolListing, EscapesTabsAndNewlinesSoEachKeyStaysOnOneLine) {
  Log::setEcho(false);
  TempDir dir;
  const std::string path = dir.file("progress.db");
  // The value holds a real tab, a real newline and one backslash. The listing below must show each
  // as two characters, because a raw tab separates columns and a raw newline ends an entry.
  ProgressStore::openFile(path)->setString("Note", "a\tb\nc\\d");
  std::ostringstream out, err;
  EXPECT_EQ(runStoreTool({"list", "--store", path}, out, err), 0);
  EXPECT_EQ(out.str(), "Note\tstring\ta\\tb\\nc\\\\d\n");
  // Empties the stream, so the next comparison sees only what get printed.
  out.str("");
  EXPECT_EQ(runStoreTool({"get", "Note", "--store", path}, out, err), 0);
  EXPECT_EQ(out.str(), "a\tb\nc\\d\n");  // get prints the value as stored
}

TEST(StoreToolListing, ReadingAMissingStoreDoesNotCreateIt) {
  Log::setEcho(false);
  TempDir dir;
  const std::string path = dir.file("none.db");
  std::ostringstream out, err;
  // Listing a store that is not there succeeds with no output, while get and delete fail for want
  // of the key. delete matters most here: it is a command that writes, yet it must not create the
  // file either.
  EXPECT_EQ(runStoreTool({"list", "--store", path}, out, err), 0);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(runStoreTool({"get", "Mode", "--store", path}, out, err), 1);
  EXPECT_EQ(runStoreTool({"delete", "Mode", "--store", path}, out, err), 1);
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(StoreToolListing, WithoutStoreOptionUsesTheDefaultStore) {
  Log::setEcho(false);
  TempDir dir;
  const char* old = std::getenv("XDG_DATA_HOME");
  // The value is copied because the pointer from getenv may no longer be valid after setenv. An
  // empty optional records that the variable was not set at all.
  const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
  ::setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
  std::ostringstream out, err;
  EXPECT_EQ(runStoreTool({"set", "level", "int", "3"}, out, err), 0) << err.str();
  // Without --store the path is rotwave/progress.db under XDG_DATA_HOME. The temporary folder
  // starts without that subfolder, so set has to create it.
  EXPECT_EQ(ProgressStore::openFile(dir.path() + "/rotwave/progress.db")->getInt("level"), 3);
  EXPECT_EQ(runStoreTool({"get", "level"}, out, err), 0);
  EXPECT_EQ(out.str(), "3\n");
  // The environment belongs to the whole test process, so it is put back; later tests would
  // otherwise look in a folder that is gone.
  if (saved) ::setenv("XDG_DATA_HOME", saved->c_str(), 1);
  else ::unsetenv("XDG_DATA_HOME");
}

// Every file in a folder with its bytes, to show that a command changed none.
std::map<std::string, std::string> folderBytes(const TempDir& dir) {
  // Keyed by file name, so comparing two of these maps also shows a file that was added, removed
  // or renamed.
  std::map<std::string, std::string> files;
  for (const auto& item : std::filesystem::directory_iterator(dir.path()))
    files[item.path().filename().string()] = readBytes(item.path().string());
  return files;
}

TEST(StoreToolReading, ADamagedStoreIsReportedAndLeftAsItIs) {
  Log::setEcho(false);
  TempDir dir;
  const std::string path = dir.file("progress.db");
  // Plain text is not a database, even if it reads like a key and a value, so the tool must not
  // print 100 from it.
  test::writeBytes(path, "TotalCash=100\n");
  const auto before = folderBytes(dir);
  for (const std::vector<std::string>& args : {std::vector<std::string>{"list", "--store", path},
                                               std::vector<std::string>{"get", "TotalCash", "--store", path}}) {
    std::ostringstream out, err;
    EXPECT_EQ(runStoreTool(args, out, err), 1) << args[0];
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find(path + " is damaged; the game will move it aside when it next starts"), std::string::npos)
        << err.str();
    EXPECT_EQ(folderBytes(dir), before) << args[0] << " changed the folder";
  }
}

TEST(StoreToolReading, AStoreLeftMidTransactionIsListedAsItWillRecoverWithoutTouchingIt) {
  Log::setEcho(false);
  TempDir dir;
  const std::string path = dir.file("progress.db");
  {
    // The store is closed with this block, so 1250 is saved before the next step works on the same
    // file.
    auto store = ProgressStore::openFile(path);
    store->setInt("TotalCash", 1250);
  }
  // The update to 5 is never committed, so the listing has to show 1250.
  ASSERT_TRUE(test::dieInsideATransaction(path, "UPDATE progress SET value = 5 WHERE key = 'TotalCash'"));
  // Taken after the broken-off transaction, so it includes whatever that left in the folder. A
  // recovery written to disk by list would show up as a difference.
  const auto before = folderBytes(dir);
  std::ostringstream out, err;
  EXPECT_EQ(runStoreTool({"list", "--store", path}, out, err), 0) << err.str();
  EXPECT_EQ(out.str(), "TotalCash\tint\t1250\n");
  EXPECT_EQ(folderBytes(dir), before) << "list changed the folder";
}

TEST(SecondCopy, AStoreInUseIsNeitherPlayedNorChangedButCanBeRead) {
  Log::setEcho(false);
  TempDir dir;
  const std::string path = dir.file("progress.db");
  // The temporary store is closed at the end of this statement, before the fork, so the child
  // opens the file afresh.
  ProgressStore::openFile(path)->setInt("TotalCash", 1250);
  // The first copy of the game: a child that holds the store until killed.
  int fds[2];
  // The child reports through this pipe once it has the store open; without it the parent could
  // try the file before it is held.
  ASSERT_EQ(::pipe(fds), 0);
  const pid_t first = ::fork();
  if (first == 0) {
    ::close(fds[0]);
    auto store = ProgressStore::openFile(path);
    const char ready = store->persistent() ? 'y' : 'n';
    // Sleeps with the store still open, which is what keeps it in use for the rest of the test.
    if (::write(fds[1], &ready, 1) == 1) ::pause();
    ::_exit(0);
  }
  ::close(fds[1]);
  char ready = 0;
  // Blocks until the child has reported. The parent has closed its own writing end, so a child
  // that dies early makes read return 0 and the test fails instead of hanging.
  ASSERT_EQ(::read(fds[0], &ready, 1), 1);
  ::close(fds[0]);
  ASSERT_EQ(ready, 'y');
  // The messages must name the process that holds the store, so its number is looked for in both
  // refusals below.
  const std::string holder = "process " + std::to_string(first);

  const std::string errFile = dir.file("game.err");
  const int status =
      std::system((std::string(ROTWAVE_BINARY) + " --headless --frames 1 --store " + path + " 2>" + errFile).c_str());
  // std::system returns a wait status, not an exit code, so it is unpacked first; -1 stands for a
  // game that did not exit normally.
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1);
  EXPECT_NE(readBytes(errFile).find(holder), std::string::npos) << readBytes(errFile);

  std::ostringstream out, err;
  EXPECT_EQ(runStoreTool({"set", "TotalCash", "int", "1", "--store", path}, out, err), 1);
  EXPECT_NE(err.str().find(holder), std::string::npos) << err.str();
  // Reading works while the store is held, and the value of 1250 shows that neither the game nor
  // the refused set changed it.
  EXPECT_EQ(runStoreTool({"list", "--store", path}, out, err), 0) << err.str();
  EXPECT_EQ(out.str(), "TotalCash\tint\t1250\n");

  ::kill(first, SIGKILL);
  ::waitpid(first, nullptr, 0);
  // SIGKILL gives the holder no chance to clean up, and waitpid makes sure it is gone. The hold
  // must end with the process, so the same set now succeeds.
  EXPECT_EQ(runStoreTool({"set", "TotalCash", "int", "1", "--store", path}, out, err), 0) << err.str();
}

}  // namespace
}  // namespace rw

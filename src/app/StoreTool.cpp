/*
 * Parses the words of a store command, checks them in full, and then reads or edits the progress
 * store. Usage errors are all found before a file is touched, so a bad command leaves no trace on
 * disk. Reading commands go through readEntries, which takes the entries from the file without
 * opening a store; set and delete open a ProgressStore, change it and let reportIfNotSaved turn
 * the outcome into the exit code. Results go to out and complaints to err, so piped output holds
 * data alone.
 */
#include "app/StoreTool.h"
#include "app/ListingText.h"

#include <charconv>
#include <filesystem>
#include <optional>
#include <ostream>

#include "platform/store/ProgressStore.h"

namespace rw {
namespace {

constexpr const char* kUsage =
    "usage: rotwave store [--store PATH] list\n"
    "       rotwave store [--store PATH] get KEY\n"
    "       rotwave store [--store PATH] set KEY int|string VALUE\n"
    "       rotwave store [--store PATH] delete KEY\n"
    "--store may stand anywhere; without it the store is\n"
    "$XDG_DATA_HOME/rotwave/progress.db (or ~/.local/share/rotwave/progress.db).\n"
    "list prints KEY<TAB>KIND<TAB>VALUE lines, with tab, newline, carriage return\n"
    "and backslash written as \\t \\n \\r \\\\. Words after -- are never options.\n"
    "list and get only read: they never change, move or make a file. set and\n"
    "delete refuse a store that a running game holds.\n";

// storePath stays unset when no --store is given, which is how the default path is told apart from
// a chosen one.
struct Invocation {
  std::optional<std::string> storePath;
  bool help = false;
  std::vector<std::string> words;  // the command and its operands
};

int usageError(std::ostream& err, const std::string& message) {
  err << "rotwave store: " << message << "\n" << kUsage;
  return 2;
}

// Options may stand anywhere; "--" ends them, so a value may start with "--".
std::optional<std::string> parseWords(const std::vector<std::string>& args, Invocation& invocation) {
  // Only the exact option forms are taken out; any other word, even one such as -5, is kept as an
  // operand. After "--", `set k string -- --help` stores "--help" as the value.
  bool optionsEnded = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    if (optionsEnded) {
      invocation.words.push_back(word);
    } else if (word == "--") {
      optionsEnded = true;
    } else if (word == "--help") {
      invocation.help = true;
    } else if (word == "--store") {
      if (i + 1 >= args.size()) return "--store needs a path";
      // Takes the next word whatever it looks like, and a later --store replaces an earlier one.
      invocation.storePath = args[++i];
    } else if (word.rfind("--store=", 0) == 0) {
      invocation.storePath = word.substr(8);
    } else {
      invocation.words.push_back(word);
    }
  }
  // Checked after the loop so that it covers both `--store ""` and `--store=`.
  if (invocation.storePath && invocation.storePath->empty()) return "--store needs a path";
  return std::nullopt;
}

// Accepts a whole decimal int and nothing else: "+5" gives 5, while "+-5", "12x", an empty text
// and 2147483648 give no value.
std::optional<int> parseInt(const std::string& text) {
  std::string_view digits = text;
  // from_chars takes no '+'; allow one in front of a digit.
  if (digits.size() > 1 && digits[0] == '+' && digits[1] != '-') digits.remove_prefix(1);
  int value = 0;
  const char* last = digits.data() + digits.size();
  const auto [end, ec] = std::from_chars(digits.data(), last, value);
  // Both tests are needed: ec catches no digits or overflow, and end catches text left over after
  // the number.
  if (digits.empty() || ec != std::errc() || end != last) return std::nullopt;
  return value;
}


std::string valueText(const ProgressStore::Entry& entry) {
  return entry.kind == ProgressStore::Kind::Int ? std::to_string(entry.intValue) : entry.stringValue;
}

// Reading never changes a file: a damaged one is reported and left for the
// game, which moves it aside when it next starts.
std::optional<std::vector<ProgressStore::Entry>> readEntries(const std::string& path, std::ostream& err) {
  using State = ProgressStore::FileContents::State;
  ProgressStore::FileContents contents = ProgressStore::readFile(path);
  switch (contents.state) {
    // A store that does not exist yet is no error when reading: list still exits with 0, and get
    // goes on to report the key as missing.
    case State::Missing:
    case State::Read:
      return std::move(contents.entries);
    case State::Damaged:
      err << "rotwave store: " << path << " is damaged; the game will move it aside when it next starts ("
          << contents.reason << ")\n";
      break;
    case State::Newer:
      err << "rotwave store: " << path << " was written by a newer version of Rotwave (store version "
          << contents.version << "); this one reads up to " << ProgressStore::kSchemaVersion << "\n";
      break;
    case State::Unreadable:
      err << "rotwave store: " << path << " cannot be read (" << contents.reason << ")\n";
      break;
  }
  // Reached by the states that printed a reason above; the caller then exits with 1 and adds
  // nothing.
  return std::nullopt;
}

int reportIfNotSaved(ProgressStore& store, std::ostream& err) {
  // The flush comes first so that persistent() is asked after the write has been tried.
  store.flush();
  if (store.persistent()) return 0;
  err << "rotwave store: the change was not saved: " << store.lastError() << "\n";
  return 1;
}

int missingKey(std::ostream& err, const std::string& key, const std::string& path) {
  err << "rotwave store: no key \"" << key << "\" in " << path << "\n";
  return 1;
}

}  // namespace

int runStoreTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Invocation invocation;
  if (const auto problem = parseWords(args, invocation)) return usageError(err, *problem);
  if (invocation.help) {
    out << kUsage;
    return 0;
  }
  const auto& words = invocation.words;
  if (words.empty()) return usageError(err, "missing command");
  const std::string& command = words[0];
  // Returns nothing when the operand count fits, else the exit code after printing the usage.
  // words[0] is the command itself, hence the minus one: a bare `get` has 0 operands against 1 and
  // reports "missing words: get KEY".
  auto expectOperands = [&](size_t count, const char* shape) -> std::optional<int> {
    if (words.size() - 1 == count) return std::nullopt;
    return usageError(err, std::string(words.size() - 1 < count ? "missing words" : "too many words") + ": " + shape);
  };

  if (command == "list") {
    if (auto bad = expectOperands(0, "list")) return *bad;
  } else if (command == "get") {
    if (auto bad = expectOperands(1, "get KEY")) return *bad;
  } else if (command == "delete") {
    if (auto bad = expectOperands(1, "delete KEY")) return *bad;
  } else if (command == "set") {
    if (auto bad = expectOperands(3, "set KEY int|string VALUE")) return *bad;
    if (words[2] != "int" && words[2] != "string")
      return usageError(err, "unknown kind \"" + words[2] + "\" (use int or string)");
    // The value is parsed here just to reject it early; this check is what lets the set branch
    // below dereference parseInt without testing it again.
    if (words[2] == "int" && !parseInt(words[3]))
      return usageError(err, "\"" + words[3] + "\" is not a 32-bit integer");
  } else {
    return usageError(err, "unknown command \"" + command + "\"");
  }

  // The reading commands ask for the default path without creating its folder, which keeps them
  // free of side effects.
  const bool reading = command == "list" || command == "get";
  const std::string path =
      invocation.storePath ? *invocation.storePath : ProgressStore::defaultPath(/*createFolder=*/!reading);

  if (reading) {
    const auto entries = readEntries(path, err);
    if (!entries) return 1;
    if (command == "list") {
      for (const auto& entry : *entries)
        out << escapedForListing(entry.key) << '\t' << ProgressStore::kindName(entry.kind) << '\t'
            << escapedForListing(valueText(entry)) << '\n';
      return 0;
    }
    for (const auto& entry : *entries) {
      if (entry.key != words[1]) continue;
      // get prints the raw value, unescaped, unlike list, where a tab or newline would break the
      // line format.
      out << valueText(entry) << '\n';
      return 0;
    }
    return missingKey(err, words[1], path);
  }
  if (command == "delete") {
    // Deleting from a store that does not exist must not create one.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return missingKey(err, words[1], path);
    const auto store = ProgressStore::openFile(path);
    // A store that is not persistent may lack the key because its file could not be used, so that
    // case reports the store's error instead of blaming the key.
    if (!store->hasKey(words[1])) return store->persistent() ? missingKey(err, words[1], path) : reportIfNotSaved(*store, err);
    store->deleteKey(words[1]);
    return reportIfNotSaved(*store, err);
  }
  // set
  const auto store = ProgressStore::openFile(path);
  if (words[2] == "int") {
    store->setInt(words[1], *parseInt(words[3]));
  } else {
    store->setString(words[1], words[3]);
  }
  return reportIfNotSaved(*store, err);
}

}  // namespace rw

#pragma once
// The game's persistent key-value store: a 32-bit int or a string per key,
// kept in one SQLite file. Every value is cached in memory, so reads never
// touch the disk; every change is committed (and synced) before the setter
// returns, so closing or killing the game right after a write loses nothing.
// A set that would not change the stored value costs a map lookup only: the
// level mirrors its coin counter into the store every frame.
//
// Failures never stop the game. A file that is not a valid store is moved
// aside and the player is told where it went; a file that cannot be written
// (read-only, full disk) is reported once and the session runs on with the
// values in memory. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace rw {

class ProgressStore {
 public:
  enum class Kind { Int, String };

  struct Entry {
    std::string key;
    Kind kind = Kind::Int;
    int intValue = 0;         // set when kind is Int
    std::string stringValue;  // set when kind is String
  };

  // The layout version written to the file (PRAGMA user_version). A file of a
  // newer version is left untouched rather than read with the wrong layout.
  static constexpr int kSchemaVersion = 1;

  // Opens (or creates) the store file at path. Never fails: problems are
  // logged and the store falls back to memory (see persistent()).
  static std::unique_ptr<ProgressStore> openFile(const std::string& path);
  // A store that lives in memory only; cheap enough to make one per test.
  static std::unique_ptr<ProgressStore> inMemory();
  // $XDG_DATA_HOME/rotwave/progress.db, else $HOME/.local/share/rotwave/
  // progress.db. Creates the folder.
  static std::string defaultPath();

  static std::string_view kindName(Kind kind);  // "int" or "string"

  ~ProgressStore();
  ProgressStore(const ProgressStore&) = delete;
  ProgressStore& operator=(const ProgressStore&) = delete;

  // A missing key, or a key that holds the other kind, reads the default.
  int getInt(std::string_view key, int defaultValue = 0) const;
  std::string getString(std::string_view key, std::string_view defaultValue = "") const;
  bool hasKey(std::string_view key) const;
  // Creates or overwrites the key; a key of the other kind changes kind.
  void setInt(std::string_view key, int value);
  void setString(std::string_view key, std::string_view value);
  void deleteKey(std::string_view key);
  // Every key with its kind and value, sorted by key.
  std::vector<Entry> entries() const;

  // True while changes reach the file. False for an in-memory store and
  // after a failure that made the store fall back to memory.
  bool persistent() const { return db_ != nullptr; }
  // The sentence logged for the last failure, empty when there was none.
  std::string lastError() const { return lastError_; }
  // The file this store was opened on, empty for an in-memory store.
  const std::string& path() const { return path_; }

 private:
  using Value = std::variant<int, std::string>;
  // Outcome of looking at an existing file before using it.
  enum class FileState { Fresh, Valid, Newer, Damaged, Unreadable };

  ProgressStore() = default;

  void open(const std::string& path);
  bool openConnection();
  FileState inspectFile(std::string& reason, int& version);
  FileState inspect(sqlite3* db, std::string& reason, int& version);
  FileState loadRows(sqlite3* db, std::string& reason);
  bool createSchema();
  bool prepareStatements();
  void loadReadOnlyCopy();
  bool moveDamagedFileAside(const std::string& reason);

  void writeValue(const std::string& key, const Value& value);
  void writeDelete(const std::string& key);
  bool execute(const char* sql);
  std::string sqliteMessage() const;
  // Logs once, closes the file and keeps running on the values in memory.
  void fallBackToMemory(const std::string& sentence);
  void closeDatabase();

  std::map<std::string, Value, std::less<>> values_;
  std::string path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  std::string lastError_;
};

}  // namespace rw

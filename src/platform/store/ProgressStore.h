#pragma once
// The game's persistent key-value store: a 32-bit int or a string per key,
// kept in one SQLite file. Every value is cached in memory, so reads never
// touch the disk. A change goes to the cache at once; at the end of its frame
// it is handed, with the rest of the frame's changes, to a writer thread
// (DatabaseWriter) that commits them in one transaction synced to disk
// (synchronous FULL). So no frame waits on the disk, what one frame changes
// together (a purchase's cash and its gun) lands together or not at all, and
// a change is on disk one sync after its frame: about a millisecond here,
// inside the next frame, though a disk that stalls makes it later. A scene
// change, the application's pause, the level's end (flush()) and closing
// the store wait until everything is on disk. A set that would not change
// the stored value costs a map lookup only: the level mirrors its coin
// counter into the store every frame.
//
// Failures never stop the game. A file SQLite can recover (one left by a
// process that died mid-transaction) is recovered before it is judged; a
// file that is still not a valid store is moved aside and the player is told
// where it went; a file that cannot be written (read-only, full disk) is
// reported once and the session runs on with the values in memory. Only one
// store saves to a file at a time (StoreLock): another copy of the game
// reads the values, saves nothing and is told which process holds the file.
// Main thread only.
#include <sys/types.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/FrameSystem.h"
#include "platform/store/StoreLock.h"

namespace rw {

class DatabaseWriter;
class SqliteDatabase;

class ProgressStore final : public FrameSystem {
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
  // progress.db in the user's data folder (platform/store/DataFolder.h).
  static std::string defaultPath(bool createFolder = true);

  // What a reading tool finds in a store file. Nothing on disk changes: a
  // damaged file stays where it is, a file left mid-transaction is read as
  // it will be recovered, a missing file is not made.
  struct FileContents {
    enum class State { Missing, Read, Damaged, Newer, Unreadable };
    State state = State::Missing;
    std::vector<Entry> entries;  // when Read, sorted by key
    std::string reason;          // when Damaged or Unreadable
    int version = 0;             // when Newer
  };
  static FileContents readFile(const std::string& path);

  static std::string_view kindName(Kind kind);  // "int" or "string"

  // Puts every change on disk before it goes.
  ~ProgressStore() override;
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

  // Puts every change made so far on disk and waits until it is there.
  void flush();

  // True while changes reach the file. False for an in-memory store and
  // after a failure that made the store fall back to memory.
  bool persistent() const { return writer_ != nullptr; }
  // The process that holds the file when another one does (-1 when it left
  // no id), else 0.
  pid_t lockHolder() const { return lockHolder_; }
  // The sentence logged for the last failure, empty when there was none.
  std::string lastError() const { return lastError_; }
  // The file this store was opened on, empty for an in-memory store.
  const std::string& path() const { return path_; }

  // The World's frame: its end hands the frame's changes to the writer; a
  // scene change and the application's pause flush.
  void frameEnded(World&) override;
  void sceneUnloading(World&) override { flush(); }
  void applicationPaused(World&, bool paused) override;

 private:
  using Value = std::variant<int, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  ProgressStore();

  void open(const std::string& path);
  void startWriter(std::unique_ptr<SqliteDatabase> db, bool fresh);
  void loadUntouchedValues();
  bool moveDamagedFileAside(const std::string& reason);

  void record(const std::string& key, std::optional<Value> value);
  void handOver();
  void takeWriterFailure();
  // Logs once, stops writing and keeps running on the values in memory.
  void fallBackToMemory(const std::string& sentence);

  Values values_;
  // Changes since the last hand-over: a value, or none for a deletion.
  std::map<std::string, std::optional<Value>, std::less<>> pending_;
  std::string path_;
  StoreLock lock_;
  pid_t lockHolder_ = 0;
  std::unique_ptr<DatabaseWriter> writer_;  // goes before the lock
  std::string lastError_;
};

}  // namespace rw

#include "platform/store/ProgressStore.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

#include "platform/core/Log.h"
#include "platform/store/DamagedFile.h"
#include "platform/store/DataFolder.h"
#include "platform/store/DatabaseWriter.h"
#include "platform/store/SqliteDatabase.h"

namespace rw {
namespace {

using Value = std::variant<int, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// Marks a SQLite file as ours ("RWAV"), so another program's database that
// happens to sit at the path is told apart from a store.
constexpr int kApplicationId = 0x52574156;

// A key holds exactly one kind; the check keeps a hand-edited file honest.
constexpr const char* kCreateTable =
    "CREATE TABLE progress ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind TEXT NOT NULL,"
    " value NOT NULL,"  // no declared type: values are stored exactly as bound
    " CHECK ((kind = 'int' AND typeof(value) = 'integer'"
    "         AND value BETWEEN -2147483648 AND 2147483647)"
    "     OR (kind = 'string' AND typeof(value) = 'text'))"
    ") WITHOUT ROWID";

constexpr const char* kUpsert =
    "INSERT INTO progress (key, kind, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kErase = "DELETE FROM progress WHERE key = ?1";
constexpr const char* kSelectAll = "SELECT key, kind, value FROM progress";

// The writer's names for its set-up work, told apart in failure reports.
constexpr const char* kCreating = "creating it";
constexpr const char* kPreparing = "preparing it";

constexpr const char* kInMemoryNow = "; progress made now is kept only until the game closes.";

// The first bytes of every SQLite database file.
constexpr char kSqliteHeader[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};

// --- judging a file ----------------------------------------------------------

enum class FileState { Fresh, Valid, Newer, Damaged, Unreadable };

struct Judgement {
  FileState state = FileState::Fresh;
  std::string reason;
  int version = 0;
  Values values;
};

// What lies at the path, before SQLite is let near it: SQLite would also
// reset a stale "-wal" lying next to a file that is not a database at all.
// Fresh covers a missing or empty file; Valid only says "a SQLite file".
Judgement lookAt(const std::string& path) {
  namespace fs = std::filesystem;
  Judgement j;
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (!fs::exists(status)) return j;
  if (fs::is_directory(status)) {
    j.state = FileState::Unreadable;
    j.reason = "it is a folder";
    return j;
  }
  const auto size = fs::file_size(path, ec);
  if (!ec && size == 0) return j;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    j.state = FileState::Unreadable;
    j.reason = std::string("it cannot be read: ") + std::strerror(errno);
    return j;
  }
  char header[sizeof kSqliteHeader] = {};
  in.read(header, sizeof header);
  // A file whose first page a dead process had not written yet may read as
  // anything: its rollback journal (when there is one) tells SQLite.
  const bool journal = fs::exists(path + "-journal", ec);
  if (!journal && (in.gcount() != sizeof header || std::memcmp(header, kSqliteHeader, sizeof header) != 0)) {
    j.state = FileState::Damaged;
    j.reason = "it is not a database file";
    return j;
  }
  j.state = FileState::Valid;
  return j;
}

bool loadRows(SqliteDatabase& db, Judgement& j) {
  SqliteDatabase::Statement select = db.prepare(kSelectAll);
  if (!select) {
    j.reason = "its table does not match: " + db.failureReason();
    // A plain SQL error here means a missing table or column; anything else
    // (busy, I/O) says nothing about the file itself.
    j.state = (db.lastCode() & 0xff) == SQLITE_ERROR || db.damaged() ? FileState::Damaged : FileState::Unreadable;
    return false;
  }
  while (select.step()) {
    std::string key = select.columnText(0);
    const std::string kind = select.columnText(1);
    const int type = select.columnType(2);
    if (kind == "int" && type == SQLITE_INTEGER) {
      const std::int64_t number = select.columnInt(2);
      if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
        j.values.emplace(std::move(key), static_cast<int>(number));
        continue;
      }
    } else if (kind == "string" && type == SQLITE_TEXT) {
      j.values.emplace(std::move(key), select.columnText(2));
      continue;
    }
    j.values.clear();
    j.state = FileState::Damaged;
    j.reason = "it holds a value of the wrong kind";
    return false;
  }
  if (select.ok()) return true;
  j.values.clear();
  j.reason = "reading it failed: " + db.failureReason();
  j.state = db.damaged() ? FileState::Damaged : FileState::Unreadable;
  return false;
}

// Reads a SQLite file through `db` and says whether it is a store. The first
// read is where SQLite recovers a file left mid-transaction, when the
// connection may write.
Judgement judge(SqliteDatabase& db) {
  Judgement j;
  auto failure = [&](const char* what) {
    // Described, so that a disk with no room says so rather than "disk I/O error".
    j.reason = std::string(what) + ": " + db.failureReason();
    j.state = db.damaged() ? FileState::Damaged : FileState::Unreadable;
    return j;
  };
  std::int64_t applicationId = 0, version = 0, objects = 0;
  if (!db.queryInt("PRAGMA application_id", applicationId) || !db.queryInt("PRAGMA user_version", version))
    return failure("reading the header failed");
  j.version = static_cast<int>(version);

  SqliteDatabase::Statement check = db.prepare("PRAGMA quick_check");
  if (!check || !check.step()) return failure("the integrity check failed");
  if (const std::string result = check.columnText(0); result != "ok") {
    j.state = FileState::Damaged;
    // The table's CHECK is what keeps each value to its kind.
    j.reason = result.find("CHECK constraint failed") != std::string::npos ? "it holds a value of the wrong kind"
                                                                            : "the file is corrupt: " + result;
    return j;
  }

  if (!db.queryInt("SELECT count(*) FROM sqlite_schema", objects)) return failure("reading the layout failed");
  if (applicationId == 0 && version == 0 && objects == 0) return j;  // new or empty: Fresh
  if (applicationId != kApplicationId) {
    j.state = FileState::Damaged;
    j.reason = "it is a database of another program";
    return j;
  }
  if (version > ProgressStore::kSchemaVersion) {
    j.state = FileState::Newer;
    return j;
  }
  if (version < 1) {
    j.state = FileState::Damaged;
    j.reason = "it has no store version";
    return j;
  }
  // Versions 1..kSchemaVersion: later layouts migrate from older ones here.
  if (loadRows(db, j)) j.state = FileState::Valid;
  return j;
}

// Judges the file without changing anything on disk.
Judgement judgeUntouched(const std::string& path) {
  Judgement j = lookAt(path);
  if (j.state != FileState::Valid) return j;
  std::string error;
  auto db = SqliteDatabase::openUntouched(path, error);
  if (!db) {
    j.state = FileState::Unreadable;
    j.reason = error;
    return j;
  }
  return judge(*db);
}

// --- writing -----------------------------------------------------------------

bool prepareForWriting(SqliteDatabase& db) { return db.useWriteAheadLog(/*syncEachCommit=*/true); }

// The table and its markers in one transaction: a crash leaves an empty
// file, not half a store.
bool createSchema(SqliteDatabase& db) {
  return db.execute(kCreateTable) && db.execute("PRAGMA application_id = " + std::to_string(kApplicationId)) &&
         db.execute("PRAGMA user_version = " + std::to_string(ProgressStore::kSchemaVersion));
}

bool writeChanges(SqliteDatabase& db, const std::map<std::string, std::optional<Value>, std::less<>>& changes) {
  // Bound parameters only: keys and values never become SQL text.
  for (const auto& [key, value] : changes) {
    SqliteDatabase::Statement& statement = db.cached(value ? kUpsert : kErase);
    if (!statement) return false;
    statement.bind(1, std::string_view(key));
    if (const int* number = value ? std::get_if<int>(&*value) : nullptr) {
      statement.bind(2, std::string_view("int")).bind(3, *number);
    } else if (value) {
      statement.bind(2, std::string_view("string")).bind(3, std::string_view(std::get<std::string>(*value)));
    }
    if (!statement.run()) return false;
  }
  return true;
}

// "its changes to "A", "B", "C" and 4 more", for a failure report.
std::string changesNamed(const std::map<std::string, std::optional<Value>, std::less<>>& changes) {
  std::string text = "its changes to ";
  int named = 0;
  for (const auto& [key, value] : changes) {
    if (named == 3) break;
    text += (named++ ? ", \"" : "\"") + key + "\"";
  }
  if (changes.size() > 3) text += " and " + std::to_string(changes.size() - 3) + " more";
  return text;
}

std::vector<ProgressStore::Entry> entriesOf(const Values& values) {
  std::vector<ProgressStore::Entry> result;
  result.reserve(values.size());
  for (const auto& [key, value] : values) {
    ProgressStore::Entry entry;
    entry.key = key;
    if (const int* number = std::get_if<int>(&value)) {
      entry.kind = ProgressStore::Kind::Int;
      entry.intValue = *number;
    } else {
      entry.kind = ProgressStore::Kind::String;
      entry.stringValue = std::get<std::string>(value);
    }
    result.push_back(std::move(entry));
  }
  return result;
}

}  // namespace

ProgressStore::ProgressStore() = default;

std::unique_ptr<ProgressStore> ProgressStore::openFile(const std::string& path) {
  std::unique_ptr<ProgressStore> store(new ProgressStore());
  store->open(path);
  return store;
}

std::unique_ptr<ProgressStore> ProgressStore::inMemory() { return std::unique_ptr<ProgressStore>(new ProgressStore()); }

std::string ProgressStore::defaultPath(bool createFolder) {
  return userFilePath(UserFolder::Data, "progress.db", createFolder);
}

ProgressStore::FileContents ProgressStore::readFile(const std::string& path) {
  FileContents contents;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return contents;
  Judgement j = judgeUntouched(path);
  switch (j.state) {
    case FileState::Fresh:
    case FileState::Valid:
      contents.state = FileContents::State::Read;
      contents.entries = entriesOf(j.values);
      break;
    case FileState::Newer:
      contents.state = FileContents::State::Newer;
      contents.version = j.version;
      break;
    case FileState::Damaged:
      contents.state = FileContents::State::Damaged;
      contents.reason = j.reason;
      break;
    case FileState::Unreadable:
      contents.state = FileContents::State::Unreadable;
      contents.reason = j.reason;
      break;
  }
  return contents;
}

std::string_view ProgressStore::kindName(Kind kind) { return kind == Kind::Int ? "int" : "string"; }

ProgressStore::~ProgressStore() { flush(); }

// --- reads -----------------------------------------------------------------

int ProgressStore::getInt(std::string_view key, int defaultValue) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const int* value = std::get_if<int>(&it->second);
  return value ? *value : defaultValue;
}

std::string ProgressStore::getString(std::string_view key, std::string_view defaultValue) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::string(defaultValue);
  const std::string* value = std::get_if<std::string>(&it->second);
  return value ? *value : std::string(defaultValue);
}

bool ProgressStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::vector<ProgressStore::Entry> ProgressStore::entries() const { return entriesOf(values_); }

// --- writes ----------------------------------------------------------------

void ProgressStore::setInt(std::string_view key, int value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    it = values_.emplace(std::string(key), value).first;
  } else {
    const int* old = std::get_if<int>(&it->second);
    if (old && *old == value) return;  // the every-frame mirror lands here
    it->second = value;
  }
  record(it->first, it->second);
}

void ProgressStore::setString(std::string_view key, std::string_view value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    it = values_.emplace(std::string(key), std::string(value)).first;
  } else {
    const std::string* old = std::get_if<std::string>(&it->second);
    if (old && *old == value) return;
    it->second = std::string(value);
  }
  record(it->first, it->second);
}

void ProgressStore::deleteKey(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return;
  record(it->first, std::nullopt);
  values_.erase(it);
}

void ProgressStore::record(const std::string& key, std::optional<Value> value) {
  if (writer_) pending_.insert_or_assign(key, std::move(value));
}

void ProgressStore::handOver() {
  if (!writer_ || pending_.empty()) return;
  std::string what = changesNamed(pending_);
  writer_->submit(std::move(what), [changes = std::move(pending_)](SqliteDatabase& db) {
    return writeChanges(db, changes);
  });
  pending_.clear();
}

void ProgressStore::frameEnded(World&) {
  if (!writer_) return;
  handOver();
  takeWriterFailure();
}

void ProgressStore::applicationPaused(World&, bool paused) {
  // A phone may end a paused game without another word.
  if (paused) flush();
}

void ProgressStore::flush() {
  if (!writer_) return;
  handOver();
  writer_->flush();
  takeWriterFailure();
}

void ProgressStore::takeWriterFailure() {
  const auto failure = writer_->takeFailure();
  if (!failure) return;
  const std::string start = "The progress store " + path_;
  if (failure->what == kCreating) {
    fallBackToMemory(start + " could not be created (" + failure->reason + ")" + kInMemoryNow);
  } else if (failure->what == kPreparing) {
    fallBackToMemory(start + " cannot be used for saving (" + failure->reason + ")" + kInMemoryNow);
  } else {
    fallBackToMemory(start + " could not save " + failure->what + " (" + failure->reason +
                     "); progress made from now on is kept only until the game closes.");
  }
}

void ProgressStore::fallBackToMemory(const std::string& sentence) {
  lastError_ = sentence;
  Log::error(sentence);
  // Stop writing after the first failure: the file keeps a consistent
  // earlier state instead of a patchwork of the writes that happened to pass.
  writer_.reset();
  pending_.clear();
}

// --- opening ---------------------------------------------------------------

void ProgressStore::open(const std::string& path) {
  path_ = path;
  Judgement look = lookAt(path_);
  if (look.state == FileState::Unreadable) {
    fallBackToMemory("The progress store " + path_ + " cannot be used for saving (" + look.reason + ")" + kInMemoryNow);
    return;
  }

  // Nothing is written without the lock, and taking it shows that the
  // folder can be written, before SQLite may touch the file.
  lock_ = StoreLock::take(path_);
  if (!lock_.held()) {
    lockHolder_ = lock_.holder();
    if (lockHolder_ != 0) {
      const std::string who = lockHolder_ > 0 ? "process " + std::to_string(lockHolder_) : "another process";
      fallBackToMemory("The progress store " + path_ + " is in use by another copy of Rotwave (" + who +
                       "); nothing is saved to it from here.");
    } else {
      const std::string folderState =
          lock_.errorNumber() == ENOENT ? "its folder does not exist" : "its folder cannot be written: " + lock_.error();
      fallBackToMemory("The progress store " + path_ + " cannot be used for saving (" + folderState + ")" +
                       kInMemoryNow);
    }
    loadUntouchedValues();
    return;
  }

  std::unique_ptr<SqliteDatabase> db;
  if (look.state == FileState::Valid || look.state == FileState::Fresh) {
    std::string error;
    db = SqliteDatabase::open(path_, SqliteDatabase::Mode::Create, error);
    if (!db) {
      fallBackToMemory("The progress store " + path_ + " could not be opened (" + error + ")" + kInMemoryNow);
      loadUntouchedValues();
      return;
    }
    // Closing must not fold a log into a file that turns out not to be ours.
    db->setCheckpointOnClose(false);
    if (db->readOnly()) {
      db.reset();
      // Judged without writing: a read-only file keeps every byte, even its
      // unfinished transaction, and is read as it will be recovered.
      look = judgeUntouched(path_);
      if (look.state == FileState::Valid || look.state == FileState::Fresh) {
        fallBackToMemory("The progress store " + path_ + " is read-only" + kInMemoryNow);
        values_ = std::move(look.values);
        return;
      }
    } else {
      look = judge(*db);
    }
  }

  switch (look.state) {
    case FileState::Fresh:
    case FileState::Valid:
      values_ = std::move(look.values);
      db->setCheckpointOnClose(true);
      startWriter(std::move(db), look.state == FileState::Fresh);
      return;
    case FileState::Damaged: {
      db.reset();
      if (!moveDamagedFileAside(look.reason)) return;
      std::string error;
      db = SqliteDatabase::open(path_, SqliteDatabase::Mode::Create, error);
      if (!db) {
        fallBackToMemory("The progress store " + path_ + " could not be created (" + error + ")" + kInMemoryNow);
        return;
      }
      startWriter(std::move(db), true);
      return;
    }
    case FileState::Newer:
      db.reset();
      fallBackToMemory("The saved progress in " + path_ + " was written by a newer version of Rotwave (store version " +
                       std::to_string(look.version) + ", this game reads up to " + std::to_string(kSchemaVersion) +
                       "); the file is left untouched and progress made now is kept only until the game closes.");
      return;
    case FileState::Unreadable:
      db.reset();
      fallBackToMemory("The progress store " + path_ + " cannot be used for saving (" + look.reason + ")" +
                       kInMemoryNow);
      loadUntouchedValues();
      return;
  }
}

void ProgressStore::startWriter(std::unique_ptr<SqliteDatabase> db, bool fresh) {
  // The syncs of a new file (several, on a first run) are the writer's, so
  // they never hold up the first scene.
  writer_ = std::make_unique<DatabaseWriter>(std::move(db));
  writer_->submit(fresh ? kCreating : kPreparing, prepareForWriting, /*inTransaction=*/false);
  if (fresh) writer_->submit(kCreating, createSchema);
}

void ProgressStore::loadUntouchedValues() {
  Judgement j = judgeUntouched(path_);
  if (j.state == FileState::Valid) values_ = std::move(j.values);
}

bool ProgressStore::moveDamagedFileAside(const std::string& reason) {
  std::string error;
  const std::string aside = moveDamagedFile(path_, error);
  if (aside.empty()) {
    fallBackToMemory("The saved progress in " + path_ + " could not be read (" + reason +
                     ") and could not be moved aside (" + error +
                     "); the file is left untouched and progress made now is kept only until the game closes.");
    return false;
  }
  lastError_ = "The saved progress in " + path_ + " could not be read (" + reason + "); the file was kept as " +
               aside + " and the game starts with fresh progress.";
  Log::warning(lastError_);
  return true;
}

}  // namespace rw

#include "platform/store/ProgressStore.h"

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

#include "platform/core/Log.h"
#include "platform/store/DamagedFile.h"

namespace rw {
namespace {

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

// The first bytes of every SQLite database file.
constexpr char kSqliteHeader[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};

// A game frame must not stall long when the store tool holds the file.
constexpr int kBusyTimeoutMs = 1000;

int primaryCode(int rc) { return rc & 0xff; }

bool isDamageCode(int rc) {
  return primaryCode(rc) == SQLITE_NOTADB || primaryCode(rc) == SQLITE_CORRUPT;
}

// Runs a query that yields one integer (a pragma or a count).
bool queryInt(sqlite3* db, const char* sql, int& result, int& rc) {
  sqlite3_stmt* stmt = nullptr;
  rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
      result = sqlite3_column_int(stmt, 0);
      rc = SQLITE_OK;
    }
  }
  sqlite3_finalize(stmt);
  return rc == SQLITE_OK;
}

// Binds without copying; the text outlives the statement's next step. A text
// too long for SQLite fails that step, which is reported like any failure.
void bindText(sqlite3_stmt* stmt, int index, std::string_view text) {
  sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string_view columnText(sqlite3_stmt* stmt, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  return text ? std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column)))
              : std::string_view();
}

// URI form of a path for opening a file read-only and immutable, where SQLite
// would otherwise need to create its side files.
std::string immutableUri(const std::string& path) {
  std::string uri = "file:";
  const std::string absolute = std::filesystem::absolute(path).string();
  for (unsigned char c : absolute) {
    if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f) {
      static const char hex[] = "0123456789ABCDEF";
      uri += '%';
      uri += hex[c >> 4];
      uri += hex[c & 0xf];
    } else {
      uri += static_cast<char>(c);
    }
  }
  return uri + "?immutable=1";
}

std::string homeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return ".";
}

}  // namespace

std::unique_ptr<ProgressStore> ProgressStore::openFile(const std::string& path) {
  std::unique_ptr<ProgressStore> store(new ProgressStore());
  store->open(path);
  return store;
}

std::unique_ptr<ProgressStore> ProgressStore::inMemory() {
  return std::unique_ptr<ProgressStore>(new ProgressStore());
}

std::string ProgressStore::defaultPath() {
  namespace fs = std::filesystem;
  fs::path base;
  // A relative XDG_DATA_HOME is invalid and ignored, as the XDG rules say.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute()) {
    base = xdg;
  } else {
    base = fs::path(homeFolder()) / ".local" / "share";
  }
  const fs::path folder = base / "rotwave";
  std::error_code ec;
  fs::create_directories(folder, ec);  // a failure shows when the file is opened
  return (folder / "progress.db").string();
}

std::string_view ProgressStore::kindName(Kind kind) { return kind == Kind::Int ? "int" : "string"; }

ProgressStore::~ProgressStore() { closeDatabase(); }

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

std::vector<ProgressStore::Entry> ProgressStore::entries() const {
  std::vector<Entry> result;
  result.reserve(values_.size());
  for (const auto& [key, value] : values_) {
    Entry entry;
    entry.key = key;
    if (const int* number = std::get_if<int>(&value)) {
      entry.kind = Kind::Int;
      entry.intValue = *number;
    } else {
      entry.kind = Kind::String;
      entry.stringValue = std::get<std::string>(value);
    }
    result.push_back(std::move(entry));
  }
  return result;
}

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
  writeValue(it->first, it->second);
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
  writeValue(it->first, it->second);
}

void ProgressStore::deleteKey(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return;
  writeDelete(it->first);
  values_.erase(it);
}

void ProgressStore::writeValue(const std::string& key, const Value& value) {
  if (!db_) return;
  // Bound parameters only: keys and values never become SQL text.
  bindText(upsert_, 1, key);
  if (const int* number = std::get_if<int>(&value)) {
    sqlite3_bind_text(upsert_, 2, "int", 3, SQLITE_STATIC);
    sqlite3_bind_int(upsert_, 3, *number);
  } else {
    const std::string& text = std::get<std::string>(value);
    sqlite3_bind_text(upsert_, 2, "string", 6, SQLITE_STATIC);
    bindText(upsert_, 3, text);
  }
  // Autocommit: the step returns after the commit has been synced.
  const int rc = sqlite3_step(upsert_);
  sqlite3_reset(upsert_);
  sqlite3_clear_bindings(upsert_);
  if (rc != SQLITE_DONE) {
    fallBackToMemory("The progress store " + path_ + " could not save \"" + key + "\" (" +
                     sqlite3_errstr(rc) + "); progress made from now on is kept only until the game closes.");
  }
}

void ProgressStore::writeDelete(const std::string& key) {
  if (!db_) return;
  bindText(erase_, 1, key);
  const int rc = sqlite3_step(erase_);
  sqlite3_reset(erase_);
  sqlite3_clear_bindings(erase_);
  if (rc != SQLITE_DONE) {
    fallBackToMemory("The progress store " + path_ + " could not delete \"" + key + "\" (" +
                     sqlite3_errstr(rc) + "); progress made from now on is kept only until the game closes.");
  }
}

void ProgressStore::fallBackToMemory(const std::string& sentence) {
  lastError_ = sentence;
  Log::error(sentence);
  // Stop writing after the first failure: the file keeps a consistent
  // earlier state instead of a patchwork of the writes that happened to pass.
  closeDatabase();
}

void ProgressStore::closeDatabase() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(erase_);
  upsert_ = nullptr;
  erase_ = nullptr;
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

// --- opening ---------------------------------------------------------------

void ProgressStore::open(const std::string& path) {
  path_ = path;
  std::string reason;
  int version = 0;
  FileState state = inspectFile(reason, version);
  switch (state) {
    case FileState::Fresh:
    case FileState::Valid:
      break;
    case FileState::Damaged:
      values_.clear();
      if (!moveDamagedFileAside(reason)) return;
      state = FileState::Fresh;
      break;
    case FileState::Newer:
      values_.clear();
      fallBackToMemory("The saved progress in " + path_ + " was written by a newer version of Rotwave (store version " +
                       std::to_string(version) + ", this game reads up to " + std::to_string(kSchemaVersion) +
                       "); the file is left untouched and progress made now is kept only until the game closes.");
      return;
    case FileState::Unreadable:
      // Typically a folder the game may not write to, where SQLite cannot
      // make its side files. Read the values without them, run in memory.
      values_.clear();
      fallBackToMemory("The progress store " + path_ + " cannot be used for saving (" + reason +
                       "); progress made now is kept only until the game closes.");
      loadReadOnlyCopy();
      return;
  }

  if (!openConnection()) return;
  if (sqlite3_db_readonly(db_, "main") == 1) {
    fallBackToMemory("The progress store " + path_ +
                     " is read-only; progress made now is kept only until the game closes.");
    return;
  }
  if (state == FileState::Fresh) {
    if (!createSchema()) return;
  } else if (!execute("PRAGMA journal_mode = WAL") || !execute("PRAGMA synchronous = FULL")) {
    fallBackToMemory("The progress store " + path_ + " cannot be used for saving (" + sqliteMessage() +
                     "); progress made now is kept only until the game closes.");
    return;
  }
  prepareStatements();
}

bool ProgressStore::openConnection() {
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  const int rc = sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    const std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    fallBackToMemory("The progress store " + path_ + " could not be opened (" + message +
                     "); progress made now is kept only until the game closes.");
    return false;
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  return true;
}

ProgressStore::FileState ProgressStore::inspectFile(std::string& reason, int& version) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path_, ec);
  if (ec || size == 0) return FileState::Fresh;  // missing or empty; opening tells the rest

  // Not even the SQLite header: no need to let SQLite near it (it would
  // also reset a stale "-wal" lying next to it).
  std::ifstream in(path_, std::ios::binary);
  if (!in) {
    reason = "it cannot be read";
    return FileState::Unreadable;
  }
  char header[sizeof kSqliteHeader] = {};
  in.read(header, sizeof header);
  if (in.gcount() != sizeof header || std::memcmp(header, kSqliteHeader, sizeof header) != 0) {
    reason = "it is not a database file";
    return FileState::Damaged;
  }

  // Looked at read-only, without a checkpoint on close, so a file that turns
  // out not to be ours keeps every byte.
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  FileState state = FileState::Unreadable;
  if (rc == SQLITE_OK) {
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    state = inspect(db, reason, version);
  } else {
    reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  }
  sqlite3_close(db);
  return state;
}

ProgressStore::FileState ProgressStore::inspect(sqlite3* db, std::string& reason, int& version) {
  int rc = SQLITE_OK;
  auto failure = [&](const char* what) {
    reason = std::string(what) + ": " + sqlite3_errmsg(db);
    return isDamageCode(rc) ? FileState::Damaged : FileState::Unreadable;
  };

  int applicationId = 0;
  if (!queryInt(db, "PRAGMA application_id", applicationId, rc)) return failure("reading the header failed");
  if (!queryInt(db, "PRAGMA user_version", version, rc)) return failure("reading the header failed");

  sqlite3_stmt* check = nullptr;
  rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(check);
  const std::string checkResult = rc == SQLITE_ROW ? std::string(columnText(check, 0)) : std::string();
  sqlite3_finalize(check);
  if (rc != SQLITE_ROW) return failure("the integrity check failed");
  if (checkResult != "ok") {
    reason = "the file is corrupt: " + checkResult;
    return FileState::Damaged;
  }

  int objects = 0;
  if (!queryInt(db, "SELECT count(*) FROM sqlite_schema", objects, rc)) return failure("reading the layout failed");
  if (applicationId == 0 && version == 0 && objects == 0) return FileState::Fresh;  // new or empty file
  if (applicationId != kApplicationId) {
    reason = "it is a database of another program";
    return FileState::Damaged;
  }
  if (version > kSchemaVersion) return FileState::Newer;
  if (version < 1) {
    reason = "it has no store version";
    return FileState::Damaged;
  }
  // Versions 1..kSchemaVersion: later layouts migrate from older ones here.
  return loadRows(db, reason);
}

ProgressStore::FileState ProgressStore::loadRows(sqlite3* db, std::string& reason) {
  values_.clear();
  sqlite3_stmt* select = nullptr;
  int rc = sqlite3_prepare_v2(db, kSelectAll, -1, &select, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(select);
    reason = std::string("its table does not match: ") + sqlite3_errmsg(db);
    // A plain SQL error here means a missing table or column; anything else
    // (busy, I/O) says nothing about the file itself.
    return primaryCode(rc) == SQLITE_ERROR || isDamageCode(rc) ? FileState::Damaged : FileState::Unreadable;
  }
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    std::string key(columnText(select, 0));
    const std::string_view kind = columnText(select, 1);
    const int type = sqlite3_column_type(select, 2);
    if (kind == "int" && type == SQLITE_INTEGER) {
      const sqlite3_int64 number = sqlite3_column_int64(select, 2);
      if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) break;
      values_.emplace(std::move(key), static_cast<int>(number));
    } else if (kind == "string" && type == SQLITE_TEXT) {
      values_.emplace(std::move(key), std::string(columnText(select, 2)));
    } else {
      break;
    }
  }
  sqlite3_finalize(select);
  if (rc == SQLITE_DONE) return FileState::Valid;
  values_.clear();
  if (rc == SQLITE_ROW) {
    reason = "it holds a value of the wrong kind";
    return FileState::Damaged;
  }
  reason = std::string("reading it failed: ") + sqlite3_errstr(rc);
  return isDamageCode(rc) ? FileState::Damaged : FileState::Unreadable;
}

bool ProgressStore::createSchema() {
  // WAL first (it cannot change inside a transaction), then the table and
  // the markers in one transaction: a crash leaves an empty file, not half a
  // store.
  const bool created = execute("PRAGMA journal_mode = WAL") && execute("PRAGMA synchronous = FULL") &&
                       execute("BEGIN IMMEDIATE") && execute(kCreateTable) &&
                       execute(("PRAGMA application_id = " + std::to_string(kApplicationId)).c_str()) &&
                       execute(("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str()) &&
                       execute("COMMIT");
  if (!created) {
    const std::string message = sqliteMessage();
    fallBackToMemory("The progress store " + path_ + " could not be created (" + message +
                     "); progress made now is kept only until the game closes.");
  }
  return created;
}

bool ProgressStore::prepareStatements() {
  const unsigned flags = SQLITE_PREPARE_PERSISTENT;
  if (sqlite3_prepare_v3(db_, kUpsert, -1, flags, &upsert_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v3(db_, kErase, -1, flags, &erase_, nullptr) != SQLITE_OK) {
    fallBackToMemory("The progress store " + path_ + " cannot be used for saving (" + sqliteMessage() +
                     "); progress made now is kept only until the game closes.");
    return false;
  }
  return true;
}

void ProgressStore::loadReadOnlyCopy() {
  sqlite3* db = nullptr;
  const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(immutableUri(path_).c_str(), &db, flags, nullptr) == SQLITE_OK) {
    std::string reason;
    int version = 0;
    if (inspect(db, reason, version) != FileState::Valid) values_.clear();
  }
  sqlite3_close(db);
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

bool ProgressStore::execute(const char* sql) {
  return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string ProgressStore::sqliteMessage() const { return db_ ? sqlite3_errmsg(db_) : "no database"; }

}  // namespace rw

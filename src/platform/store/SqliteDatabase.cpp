/*
 * Wraps one SQLite connection with its prepared statements and puts failures into short sentences.
 * Both ways of opening go through openConnection(); openUntouched() first looks at the side files
 * beside the database to choose between an immutable open, a read-only open and a writable open of
 * a private copy. Statements borrow the connection: those from cached() go with it, those from
 * prepare() belong to the caller and must go first. A Statement keeps the code of its own last
 * step, while the connection's error methods ask SQLite for its latest state, so call them right
 * after a failure.
 */
#include "platform/store/SqliteDatabase.h"

#include <sqlite3.h>
#include <stdlib.h>

#include <cerrno>
#include <filesystem>

namespace rw {
namespace {

namespace fs = std::filesystem;

// A store tool must not stall for long behind the game, nor the game's
// writer give up while a reader finishes.
constexpr int kBusyTimeoutMs = 2000;

// SQLite names a short write SQLITE_FULL; a write refused outright comes
// back as an I/O error with the system's reason behind it.
bool noRoomLeft(int code, int systemError) {
  // The low byte of an extended code is its primary code: SQLITE_IOERR_WRITE is 778, and 778 &
  // 0xff gives 10, SQLITE_IOERR.
  const int primary = code & 0xff;
  const bool noRoom = systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG;
  // The system error counts only beside an I/O error, so a leftover ENOSPC cannot turn another
  // failure into a full disk.
  return primary == SQLITE_FULL || (primary == SQLITE_IOERR && noRoom);
}

bool pathExists(const std::string& path) {
  // Does not follow links, so a dangling link still counts as present.
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// URI form of a path for opening a file exactly as it lies: read-only, no
// locks, no side files.
std::string immutableUri(const std::string& path) {
  std::string uri = "file:";
  std::error_code ec;
  const std::string absolute = fs::absolute(path, ec).string();
  // Unsigned, because a byte from 0x80 up would otherwise be negative and index outside the hex
  // table. '#' (0x23) becomes "%23"; left bare, '?' or '#' would end the path early.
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

sqlite3* openConnection(const std::string& name, int flags, std::string& error) {
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(name.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite normally hands back a handle even when opening fails, and the message lives in it, so
    // it is copied out before the close.
    error = db ? SqliteDatabase::describe(sqlite3_extended_errcode(db), sqlite3_system_errno(db), sqlite3_errmsg(db))
               : sqlite3_errstr(rc);
    sqlite3_close(db);
    return nullptr;
  }
  // Lets sqlite3_step() return extended codes, which Statement keeps in lastCode_.
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  return db;
}

// Copies the file and the side files that hold its unfinished state into a
// fresh private folder; returns the copy's path, or empty with `error`.
std::string privateCopy(const std::string& path, std::string& folder, std::string& error) {
  std::string pattern = (fs::temp_directory_path() / "rotwave-read-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) {
    error = "no private folder for reading it";
    return {};
  }
  // Set as soon as the folder exists, so the caller can remove it even when a copy below fails.
  folder = pattern;
  // The file name is kept because SQLite finds side files by adding a suffix to the database's
  // name.
  const std::string copy = folder + "/" + fs::path(path).filename().string();
  std::error_code ec;
  fs::copy_file(path, copy, ec);
  // The "-shm" index is left out, as SQLite rebuilds it from the log. The first failed copy stops
  // the rest.
  for (const char* side : {"-wal", "-journal"})
    if (!ec && pathExists(path + side)) fs::copy_file(path + side, copy + side, ec);
  if (ec) {
    error = "it could not be read (" + ec.message() + ")";
    return {};
  }
  return copy;
}

}  // namespace

std::unique_ptr<SqliteDatabase> SqliteDatabase::open(const std::string& path, Mode mode, std::string& error) {
  const int flags = mode == Mode::Create     ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                    : mode == Mode::ReadWrite ? SQLITE_OPEN_READWRITE
                                              : SQLITE_OPEN_READONLY;
  sqlite3* db = openConnection(path, flags, error);
  return db ? std::unique_ptr<SqliteDatabase>(new SqliteDatabase(db)) : nullptr;
}

std::unique_ptr<SqliteDatabase> SqliteDatabase::openUntouched(const std::string& path, std::string& error) {
  const bool journal = pathExists(path + "-journal");
  const bool log = pathExists(path + "-wal");
  if (!journal && !log) {
    sqlite3* db = openConnection(immutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, error);
    return db ? std::unique_ptr<SqliteDatabase>(new SqliteDatabase(db)) : nullptr;
  }
  // A journal rules this branch out, since a read-only connection cannot roll it back. A log
  // without its index goes to the copy too, where SQLite can build the index without adding files
  // beside the original.
  if (!journal && pathExists(path + "-shm")) {
    // A log with its index: possibly a game writing right now. SQLite's
    // read-only locking gives a consistent view without touching the file.
    return open(path, Mode::ReadOnly, error);
  }
  // Only a writable connection can roll a journal back; do it on a copy.
  std::string folder;
  const std::string copy = privateCopy(path, folder, error);
  std::unique_ptr<SqliteDatabase> db;
  if (!copy.empty()) db = open(copy, Mode::ReadWrite, error);
  if (db) {
    // From here the connection owns the folder. It must outlast the open, because SQLite recovers
    // the copy at the first read, not while opening.
    db->scratchFolder_ = folder;
  } else if (!folder.empty()) {
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  return db;
}

SqliteDatabase::~SqliteDatabase() {
  cache_.clear();  // statements go before their connection
  // sqlite3_close() refuses while a statement is alive, hence the order here; the scratch folder
  // goes last, once its files are closed.
  sqlite3_close(db_);
  if (!scratchFolder_.empty()) {
    std::error_code ec;
    fs::remove_all(scratchFolder_, ec);
  }
}

bool SqliteDatabase::execute(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// WAL mode is stored in the file, but synchronous belongs to the connection and has to be set on
// each one.
bool SqliteDatabase::useWriteAheadLog(bool syncEachCommit) {
  return execute("PRAGMA journal_mode = WAL") &&
         execute(syncEachCommit ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
}

// False means either an error or no row; `result` is then left as it was.
bool SqliteDatabase::queryInt(const char* sql, std::int64_t& result) {
  Statement query = prepare(sql);
  if (!query) return false;
  if (query.step()) {
    result = query.columnInt(0);
    return true;
  }
  return false;
}

std::string SqliteDatabase::lastError() const { return sqlite3_errmsg(db_); }
int SqliteDatabase::lastCode() const { return sqlite3_extended_errcode(db_); }

std::string SqliteDatabase::failureReason() const {
  return describe(sqlite3_extended_errcode(db_), sqlite3_system_errno(db_), sqlite3_errmsg(db_));
}

bool SqliteDatabase::diskFull() const { return noRoomLeft(sqlite3_extended_errcode(db_), sqlite3_system_errno(db_)); }

bool SqliteDatabase::damaged() const {
  const int primary = sqlite3_extended_errcode(db_) & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// SQLite answers -1 for an unknown database name, so only 1 counts as read-only.
bool SqliteDatabase::readOnly() const { return sqlite3_db_readonly(db_, "main") == 1; }

void SqliteDatabase::setCheckpointOnClose(bool on) {
  // The SQLite switch is negative (no checkpoint on close), so `on` is passed inverted.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, on ? 0 : 1, nullptr);
}

std::string SqliteDatabase::describe(int code, int systemError, const std::string& message) {
  if (noRoomLeft(code, systemError)) return "the disk is full";
  if ((code & 0xff) == SQLITE_READONLY) return "it is read-only";
  return message.empty() ? sqlite3_errstr(code) : message;
}

SqliteDatabase::Statement SqliteDatabase::prepare(const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  // Compiles only the first statement in the text; anything after it is ignored.
  if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) return Statement();
  return Statement(stmt);
}

SqliteDatabase::Statement& SqliteDatabase::cached(const char* sql) {
  auto it = cache_.find(std::string_view(sql));
  // An entry that failed to compile earlier is tried again, for instance once its table exists.
  // Map nodes stay put, so the returned reference survives later insertions. Callers of the same
  // SQL share one statement, so it must be reset before its next use.
  if (it == cache_.end() || !it->second) it = cache_.insert_or_assign(sql, prepare(sql)).first;
  return it->second;
}

SqliteDatabase::Statement& SqliteDatabase::Statement::operator=(Statement&& other) noexcept {
  if (this != &other) {
    sqlite3_finalize(stmt_);
    stmt_ = other.stmt_;
    lastCode_ = other.lastCode_;
    other.stmt_ = nullptr;
  }
  return *this;
}

SqliteDatabase::Statement::~Statement() { sqlite3_finalize(stmt_); }

// SQLite accepts bindings only before the first step or after a reset.
SqliteDatabase::Statement& SqliteDatabase::Statement::bind(int index, std::int64_t value) {
  sqlite3_bind_int64(stmt_, index, value);
  return *this;
}

SqliteDatabase::Statement& SqliteDatabase::Statement::bind(int index, double value) {
  sqlite3_bind_double(stmt_, index, value);
  return *this;
}

SqliteDatabase::Statement& SqliteDatabase::Statement::bind(int index, std::string_view value) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view may end right after the call; the
  // explicit size means it needs no terminating zero.
  sqlite3_bind_text64(stmt_, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  return *this;
}

bool SqliteDatabase::Statement::step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) {
    lastCode_ = 0;
    return true;
  }
  // Done and failed both return false; only the stored code tells them apart.
  lastCode_ = rc == SQLITE_DONE ? 0 : rc;
  return false;
}

bool SqliteDatabase::Statement::run() {
  while (step()) {
  }
  // Rows are discarded. The result is read before the reset, which leaves lastCode_ alone, so ok()
  // still answers afterwards.
  const bool good = ok();
  reset();
  return good;
}

void SqliteDatabase::Statement::reset() {
  sqlite3_reset(stmt_);
  // sqlite3_reset() keeps bound values; without this, a parameter skipped next time would reuse
  // the old one instead of NULL.
  sqlite3_clear_bindings(stmt_);
}

// Columns count from 0, unlike parameters.
std::int64_t SqliteDatabase::Statement::columnInt(int column) const { return sqlite3_column_int64(stmt_, column); }
double SqliteDatabase::Statement::columnDouble(int column) const { return sqlite3_column_double(stmt_, column); }
// Ask before reading the value in another type, since a conversion can leave the reported type
// undefined.
int SqliteDatabase::Statement::columnType(int column) const { return sqlite3_column_type(stmt_, column); }
std::string SqliteDatabase::Statement::columnText(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  // The size is asked after the text, so it counts the converted UTF-8 bytes and keeps embedded
  // zeros. NULL reads as an empty string. The copy is needed because SQLite's pointer dies at the
  // next step or reset.
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
}

}  // namespace rw

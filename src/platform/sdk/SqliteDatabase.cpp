/*
 * Wraps a SQLite connection and its prepared statements so that each handle is released by its
 * owner. A statement is used in a cycle: bind the values, step through the rows or run to the end,
 * then reset before binding again. Failures come back as false, null or an empty Statement, with
 * the details in lastError() or ok().
 */
#include "platform/sdk/SqliteDatabase.h"

#include <sqlite3.h>

namespace rw {

std::unique_ptr<SqliteDatabase> SqliteDatabase::open(const std::string& path, Mode mode, std::string& error) {
  // NOMUTEX turns off SQLite's own locking of the connection, so two threads must not use it at
  // the same time.
  const int flags = (mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) |
                    SQLITE_OPEN_NOMUTEX;
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
  if (rc != SQLITE_OK) {
    // A failed open usually still yields a handle, which holds the message and has to be closed.
    // The text is copied before the close frees it.
    error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    return nullptr;
  }
  // Waits up to two seconds for another connection's lock before a call fails as busy.
  sqlite3_busy_timeout(db, 2000);
  return std::unique_ptr<SqliteDatabase>(new SqliteDatabase(db));
}

// SQLite refuses this close while statements remain, so each Statement must be destroyed before
// its database.
SqliteDatabase::~SqliteDatabase() { sqlite3_close(db_); }

bool SqliteDatabase::execute(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

std::string SqliteDatabase::lastError() const { return sqlite3_errmsg(db_); }

SqliteDatabase::Statement SqliteDatabase::prepare(const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  // Only the first statement in the text is compiled.
  if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) return Statement();
  return Statement(stmt);
}

SqliteDatabase::Statement& SqliteDatabase::Statement::operator=(Statement&& other) noexcept {
  if (this != &other) {
    sqlite3_finalize(stmt_);
    stmt_ = other.stmt_;
    other.stmt_ = nullptr;
  }
  return *this;
}

SqliteDatabase::Statement::~Statement() { sqlite3_finalize(stmt_); }

SqliteDatabase::Statement& SqliteDatabase::Statement::bind(int index, std::int64_t value) {
  sqlite3_bind_int64(stmt_, index, value);
  return *this;
}

SqliteDatabase::Statement& SqliteDatabase::Statement::bind(int index, double value) {
  sqlite3_bind_double(stmt_, index, value);
  return *this;
}

SqliteDatabase::Statement& SqliteDatabase::Statement::bind(int index, std::string_view value) {
  // TRANSIENT makes SQLite copy the bytes, so the view may end after this call. The length is
  // passed, so no terminator is needed; a view with null data binds NULL.
  sqlite3_bind_text64(stmt_, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  return *this;
}

bool SqliteDatabase::Statement::step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) {
    lastCode_ = 0;
    return true;
  }
  lastCode_ = rc == SQLITE_DONE ? 0 : rc;
  return false;
}

// Any rows are stepped over and dropped. The bindings are cleared afterwards, so values must be
// bound again before the next run.
bool SqliteDatabase::Statement::run() {
  while (step()) {
  }
  const bool good = ok();
  reset();
  return good;
}

void SqliteDatabase::Statement::reset() {
  // SQLite's reset keeps the bound values, hence the separate clear; a parameter not bound again
  // then reads as NULL. The outcome behind ok() is left alone.
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

std::int64_t SqliteDatabase::Statement::columnInt(int column) const { return sqlite3_column_int64(stmt_, column); }
double SqliteDatabase::Statement::columnDouble(int column) const { return sqlite3_column_double(stmt_, column); }
std::string SqliteDatabase::Statement::columnText(int column) const {
  // Columns count from 0, unlike parameters. The text is fetched before its byte count because
  // fetching may convert the value. NULL becomes an empty string.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
}

}  // namespace rw

#pragma once
// One SQLite connection, as every Rotwave file uses it (the progress store,
// the game-services profile, the analytics queue): values go in as bound
// parameters only, statements can be prepared once per connection, and a
// failure is told in words a player can act on ("the disk is full").
//
// A connection belongs to one thread at a time; it may be handed to another
// (the DatabaseWriter does), never shared.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace rw {

class SqliteDatabase {
 public:
  enum class Mode {
    Create,     // read-write; the file is made when missing
    ReadWrite,  // read-write; the file must exist (a read-only file opens read-only, see readOnly())
    ReadOnly,   // never creates or writes the file
  };

  // ":memory:" opens a private in-memory database. Returns nullptr and fills
  // `error` when the file cannot be opened.
  static std::unique_ptr<SqliteDatabase> open(const std::string& path, Mode mode, std::string& error);
  // The file as a game would read it after SQLite's own recovery, without
  // changing anything at `path`, not even making side files: a file without
  // side files is read as it lies; one whose log is live is read through
  // SQLite's read-only locking; one left with a rollback journal (a process
  // died mid-transaction) is recovered in a private copy that goes when the
  // connection closes. Never writes to the original.
  static std::unique_ptr<SqliteDatabase> openUntouched(const std::string& path, std::string& error);
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  // For fixed SQL only (schema, pragmas, transactions): never for values.
  bool execute(const char* sql);
  bool execute(const std::string& sql) { return execute(sql.c_str()); }
  // Write-ahead logging, with a sync at every commit when `syncEachCommit`
  // (synchronous FULL: a commit survives a power cut) or only when the log
  // is folded back into the file (NORMAL: a crash of the game loses nothing
  // committed, a power cut may lose the last commits).
  bool useWriteAheadLog(bool syncEachCommit);
  // The first column of the first row of a fixed query (a pragma, a count).
  bool queryInt(const char* sql, std::int64_t& result);

  // About the last call that failed on this connection.
  std::string lastError() const;  // SQLite's own message
  int lastCode() const;           // its extended result code
  // The failure in a player's words: "the disk is full", "it is read-only",
  // else SQLite's message.
  std::string failureReason() const;
  bool diskFull() const;
  // The file is not a database, or its pages do not add up.
  bool damaged() const;

  // True when this connection cannot write (a read-only file or mount).
  bool readOnly() const;
  // Whether closing may fold the write-ahead log into the file and remove
  // it. Off while a file is being judged: one that turns out not to be ours
  // must keep every byte.
  void setCheckpointOnClose(bool on);

  class Statement {
   public:
    Statement() = default;
    Statement(Statement&& other) noexcept : stmt_(other.stmt_) { other.stmt_ = nullptr; }
    Statement& operator=(Statement&& other) noexcept;
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    explicit operator bool() const { return stmt_ != nullptr; }
    // Parameters count from 1, as in the SQL text.
    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, int value) { return bind(index, std::int64_t(value)); }
    Statement& bind(int index, double value);
    Statement& bind(int index, std::string_view value);
    // True while a row is ready; false when done or on an error (see ok()).
    bool step();
    bool ok() const { return lastCode_ == 0; }
    // Runs to the end and resets; true when it finished without error.
    bool run();
    void reset();
    std::int64_t columnInt(int column) const;
    double columnDouble(int column) const;
    std::string columnText(int column) const;
    // SQLite's storage class of the column's value (SQLITE_INTEGER, ...).
    int columnType(int column) const;

   private:
    friend class SqliteDatabase;
    explicit Statement(sqlite3_stmt* stmt) : stmt_(stmt) {}
    sqlite3_stmt* stmt_ = nullptr;
    int lastCode_ = 0;  // 0 ok, otherwise the failing SQLite result code
  };

  // An empty Statement when the SQL does not compile (see lastError()).
  Statement prepare(const char* sql);
  // The same, prepared on first use and kept for the connection's life.
  Statement& cached(const char* sql);

  // The words for a SQLite result code and the system error behind it.
  static std::string describe(int code, int systemError, const std::string& message);

 private:
  explicit SqliteDatabase(sqlite3* db) : db_(db) {}
  sqlite3* db_;
  std::map<std::string, Statement, std::less<>> cache_;
  std::string scratchFolder_;  // a private copy's folder, removed on close
};

}  // namespace rw

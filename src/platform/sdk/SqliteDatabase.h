#pragma once
// A small owner of one SQLite connection for the platform services' own
// files (game-services profile, analytics queue). Every value goes in as a
// bound parameter; statements are prepared once and reused.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace rw {

class SqliteDatabase {
 public:
  enum class Mode { ReadWrite, ReadOnly };

  // ":memory:" opens a private in-memory database. Returns nullptr and fills
  // `error` when the file cannot be opened (a read-only open never creates).
  static std::unique_ptr<SqliteDatabase> open(const std::string& path, Mode mode, std::string& error);
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  // For fixed SQL only (schema, pragmas, transactions): never for values.
  bool execute(const char* sql);
  std::string lastError() const;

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
    // Runs to the end; true when it finished without error.
    bool run();
    void reset();
    std::int64_t columnInt(int column) const;
    double columnDouble(int column) const;
    std::string columnText(int column) const;

   private:
    friend class SqliteDatabase;
    explicit Statement(sqlite3_stmt* stmt) : stmt_(stmt) {}
    sqlite3_stmt* stmt_ = nullptr;
    int lastCode_ = 0;  // 0 ok, otherwise the failing SQLite result code
  };

  // An empty Statement when the SQL does not compile (see lastError()).
  Statement prepare(const char* sql);

 private:
  explicit SqliteDatabase(sqlite3* db) : db_(db) {}
  sqlite3* db_;
};

}  // namespace rw

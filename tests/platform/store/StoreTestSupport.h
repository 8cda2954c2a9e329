#pragma once
// Small helpers for the store tests: a temporary folder, whole-file reads and
// writes, SQL run behind the store's back, and running a check in a child
// process (optionally as an unprivileged user, because root ignores file
// permissions).
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace rw::test {

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "rotwave-store-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

inline std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The uid/gid tests switch to when they must not be root.
constexpr uid_t kNobody = 65534;

// Runs body in a forked child and returns its exit code (or 128 + signal).
// With unprivileged, a root parent's child first becomes "nobody" so that
// file permissions apply to it. The child never returns into the test runner.
inline int runInChild(const std::function<int()>& body, bool unprivileged = false) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (unprivileged && ::geteuid() == 0) {
      if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(100);
    }
    ::_exit(body());
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Runs fixed SQL on the file through a connection of its own; false (with
// SQLite's message in `error`) when it fails.
inline bool runSql(const std::string& path, const std::string& sql, std::string* error = nullptr) {
  sqlite3* db = nullptr;
  bool ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK;
  char* message = nullptr;
  ok = ok && sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK;
  if (error) *error = message ? message : "";
  sqlite3_free(message);
  sqlite3_close(db);
  return ok;
}

// Runs `sql` and is killed before the connection closes; returns only when
// the SQL fails.
inline bool runSqlAndDie(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) return false;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  ::raise(SIGKILL);
  return false;
}

// Leaves `path` as a process that died inside a transaction leaves it: a
// child switches the file to a rollback journal, starts a transaction large
// enough that its pages spill into the file before the commit (after `sql`,
// which runs inside it) and is killed. True when the journal stayed behind.
inline bool dieInsideATransaction(const std::string& path, const std::string& sql) {
  const int result = runInChild([&] {
    const std::string work = "PRAGMA journal_mode = DELETE; PRAGMA cache_size = 2; BEGIN; " + sql +
                             "; CREATE TABLE filler (x); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1"
                             " FROM n WHERE i < 400) INSERT INTO filler SELECT randomblob(2000) FROM n;";
    if (!runSqlAndDie(path, work)) return 2;
    return 3;
  });
  std::error_code ec;
  return result == 128 + SIGKILL && std::filesystem::exists(path + "-journal", ec);
}

}  // namespace rw::test

// For checks inside a runInChild body: reports the failed condition and makes
// the child exit with a non-zero code, which the parent test then sees.
#define RW_CHILD_CHECK(condition)                                                 \
  do {                                                                            \
    if (!(condition)) {                                                           \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      return 1;                                                                   \
    }                                                                             \
  } while (0)

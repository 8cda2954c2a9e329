/*
 * Lists the locally queued analytics events as text, one record per line. The arguments are parsed
 * in full before the disk is touched, then the queue is read into memory and printed, so a failed
 * read writes nothing to `out`. Errors go to `err`; the result is 0 on success or help, 1 when the
 * queue is absent or unreadable, and 2 for a bad command line.
 */
#include "app/AnalyticsTool.h"
#include "app/ListingText.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <optional>
#include <ostream>

#include "platform/sdk/LocalAnalytics.h"

namespace rw {
namespace {

constexpr const char* kUsage =
    "usage: rotwave analytics [--analytics PATH] list\n"
    "Without --analytics the queue is $XDG_DATA_HOME/rotwave/analytics.db\n"
    "(or ~/.local/share/rotwave/analytics.db).\n"
    "list prints ID<TAB>TIME<TAB>NAME lines, oldest first; TIME is UTC, and tab,\n"
    "newline, carriage return and backslash in a name are written as \\t \\n \\r \\\\.\n";

int usageError(std::ostream& err, const std::string& message) {
  err << "rotwave analytics: " << message << "\n" << kUsage;
  return 2;
}

// 2026-12-22T21:24:07.123Z
std::string utcTime(std::int64_t ms) {
  std::int64_t seconds = ms / 1000;
  std::int64_t millis = ms % 1000;
  // Division truncates toward zero, so a time before 1970 leaves a negative remainder; borrowing a
  // second keeps the millisecond field in 0..999. For -1 ms, 0 s and -1 ms become -1 s and 999 ms,
  // printed as 1969-12-31T23:59:59.999Z.
  if (millis < 0) {
    millis += 1000;
    --seconds;
  }
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  // A year too large for `tm` makes the conversion fail; the raw millisecond count is printed
  // instead.
  if (!gmtime_r(&t, &tm)) return std::to_string(ms);
  char text[96];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(millis));
  return text;
}


}  // namespace

int runAnalyticsTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::optional<std::string> path;
  std::vector<std::string> words;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    if (word == "--help") {
      out << kUsage;
      return 0;
    }
    if (word == "--analytics") {
      if (i + 1 >= args.size() || args[i + 1].empty()) return usageError(err, "--analytics needs a path");
      // Advancing `i` keeps the path from being read again as a command word. When the option is
      // repeated, the last path wins.
      path = args[++i];
    } else if (word.rfind("--analytics=", 0) == 0) {
      path = word.substr(12);
      if (path->empty()) return usageError(err, "--analytics needs a path");
    } else if (word.rfind("--", 0) == 0) {
      return usageError(err, "unknown option " + word);
    } else {
      words.push_back(word);
    }
  }
  if (words.empty()) return usageError(err, "a command is needed");
  if (words[0] != "list") return usageError(err, "unknown command " + words[0]);
  if (words.size() > 1) return usageError(err, "list takes no operands");

  const std::string file = path ? *path : LocalAnalytics::defaultPath(false);
  std::error_code ec;
  // With `ec` passed, a failed lookup returns false instead of throwing, and is reported as an
  // absent queue.
  if (!std::filesystem::exists(file, ec)) {
    err << "rotwave analytics: no analytics queue at " << file << "\n";
    return 1;
  }
  std::vector<AnalyticsRecord> records;
  std::string error;
  if (!LocalAnalytics::readQueue(file, records, error)) {
    err << "rotwave analytics: " << file << " cannot be read: " << error << "\n";
    return 1;
  }
  for (const AnalyticsRecord& r : records) out << r.id << '\t' << utcTime(r.timeMs) << '\t' << escapedForListing(r.name) << '\n';
  return 0;
}

}  // namespace rw

#pragma once
// The debug log: one line of text per call. Where the lines go is the app's
// choice: stderr (headless runs, or the window with --verbose), a file (the
// window's log file, or --log), and an in-memory capture for tests.
//
// A notice is a line for the person at the terminal: it goes to stderr even
// while the debug lines stay off it (no sound device, where a replay was
// saved), and to the file like any line.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace rw {

enum class LogLevel { Info, Warning, Error, Notice };

class Log {
 public:
  static void info(std::string_view line) { write(LogLevel::Info, line); }
  static void warning(std::string_view line) { write(LogLevel::Warning, line); }
  static void error(std::string_view line) { write(LogLevel::Error, line); }
  static void notice(std::string_view line) { write(LogLevel::Notice, line); }
  static void write(LogLevel level, std::string_view line);

  // Every later line is also appended to this file; what it held stays.
  // Returns false when the file cannot be opened.
  static bool attachFile(const std::string& path);
  static void detachFile();
  // The attached file, or empty.
  static const std::string& filePath();
  // Debug lines on stderr, on or off (notices always go there).
  static void setEcho(bool on);
  static bool echo();

  // A digest of every line since the last reset (a replay's run ends with
  // the log its recording had, or it went another way).
  static void resetDigest();
  static std::uint64_t digest();

  // Capture: while a capture is running, every line is also kept in memory.
  static void beginCapture();
  static std::vector<std::string> endCapture();
  static const std::vector<std::string>& captured();
  static bool contains(std::string_view line);
  static int count(std::string_view line);
};

// RAII capture for tests and tools.
class LogCapture {
 public:
  LogCapture() { Log::beginCapture(); }
  ~LogCapture() { Log::endCapture(); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  const std::vector<std::string>& lines() const { return Log::captured(); }
  bool contains(std::string_view line) const { return Log::contains(line); }
  int count(std::string_view line) const { return Log::count(line); }
};

}  // namespace rw

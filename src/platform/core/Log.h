#pragma once
// The debug log: one line of text per call, written to stderr and, when a
// file is attached, to that file exactly as logged. Tests capture the lines.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace rw {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  static void info(std::string_view line) { write(LogLevel::Info, line); }
  static void warning(std::string_view line) { write(LogLevel::Warning, line); }
  static void error(std::string_view line) { write(LogLevel::Error, line); }
  static void write(LogLevel level, std::string_view line);

  // Every later line is also appended to this file; what it held stays.
  // Returns false when the file cannot be opened.
  static bool attachFile(const std::string& path);
  static void detachFile();
  // stderr echo on or off (tests turn it off to keep their output short).
  static void setEcho(bool on);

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

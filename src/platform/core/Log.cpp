/*
 * Passes each line through one process-wide state: to stderr if echo is on or it is a notice, to
 * the attached file, to a running capture and into the digest. The digest takes in the text
 * wherever it goes, but not its level, so echo and file settings leave it unchanged. Captures nest
 * by depth and share one list of lines.
 */
#include "platform/core/Log.h"

#include <algorithm>

namespace rw {
namespace {
constexpr std::uint64_t kDigestStart = 0xcbf29ce484222325ull;  // FNV-1a
struct LogState {
  std::FILE* file = nullptr;
  std::string path;
  bool echo = true;
  int captureDepth = 0;
  std::uint64_t digest = kDigestStart;
  std::vector<std::string> lines;
};
LogState& state() {
  static LogState s;
  return s;
}
}  // namespace

void Log::write(LogLevel level, std::string_view line) {
  LogState& s = state();
  if (s.echo || level == LogLevel::Notice) {
    const char* prefix = level == LogLevel::Warning ? "warning: "
                         : level == LogLevel::Error ? "error: "
                         : level == LogLevel::Notice ? "rotwave: "
                                                     : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
  }
  if (s.file) {
    std::fprintf(s.file, "%.*s\n", static_cast<int>(line.size()), line.data());
    std::fflush(s.file);
  }
  if (s.captureDepth > 0) s.lines.emplace_back(line);
  for (unsigned char c : line) s.digest = (s.digest ^ c) * 0x100000001b3ull;
  // The newline marks where a line ends, so "ab" then "c" digests differently from "a" then "bc".
  s.digest = (s.digest ^ '\n') * 0x100000001b3ull;
}

void Log::resetDigest() { state().digest = kDigestStart; }

std::uint64_t Log::digest() { return state().digest; }

bool Log::attachFile(const std::string& path) {
  // The old file goes first, so a failed open leaves nothing attached and filePath() empty.
  detachFile();
  state().file = std::fopen(path.c_str(), "a");
  if (state().file) state().path = path;
  return state().file != nullptr;
}

void Log::detachFile() {
  if (state().file) std::fclose(state().file);
  state().file = nullptr;
  state().path.clear();
}

const std::string& Log::filePath() { return state().path; }

void Log::setEcho(bool on) { state().echo = on; }

bool Log::echo() { return state().echo; }

void Log::beginCapture() {
  if (state().captureDepth++ == 0) state().lines.clear();
}

// An inner capture gets everything since the outermost one began, not just its own lines. The copy
// comes first because the last end clears the list.
std::vector<std::string> Log::endCapture() {
  LogState& s = state();
  std::vector<std::string> out = s.lines;
  if (s.captureDepth > 0 && --s.captureDepth == 0) s.lines.clear();
  return out;
}

const std::vector<std::string>& Log::captured() { return state().lines; }

bool Log::contains(std::string_view line) { return count(line) > 0; }

int Log::count(std::string_view line) {
  const auto& l = state().lines;
  return static_cast<int>(std::count(l.begin(), l.end(), line));
}

}  // namespace rw

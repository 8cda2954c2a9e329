#include "app/Script.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/core/FileText.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/core/World.h"
#include "platform/ui/EventSystem.h"

namespace rw {
namespace {

// An error message quotes at most this much of a word, so a megabyte-long
// token does not become a megabyte-long message.
std::string shownWord(std::string_view word) {
  constexpr std::size_t kLongest = 40;
  return "'" + std::string(word.substr(0, kLongest)) + (word.size() > kLongest ? "...'" : "'");
}

// Words split at blanks; a name with a blank in it ("Mouse X") is quoted.
// False when a quote is left open.
bool splitWords(std::string_view line, std::vector<std::string>& out) {
  std::string word;
  bool quoted = false, any = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if (c == '#' && !quoted) {
      break;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (any) out.push_back(word);
      word.clear();
      any = false;
    } else {
      word += c;
      any = true;
    }
  }
  if (any) out.push_back(word);
  return !quoted;
}

// The first byte a script line may not hold (anything below a blank but the
// tab, and DEL), described for the message; empty when the line is clean.
std::string badByte(std::string_view line) {
  for (unsigned char c : line) {
    if (c == 0) return "a NUL byte";
    if ((c < 0x20 && c != '\t') || c == 0x7f) {
      static const char* const hex = "0123456789abcdef";
      return std::string("a control character (byte 0x") + hex[c >> 4] + hex[c & 15] + ")";
    }
  }
  return {};
}

}  // namespace

ScriptParse parseScript(std::string_view text, const std::string& fileName) {
  ScriptParse r;
  int lineNo = 0;
  auto fail = [&](const std::string& why) {
    r.error = fileName + ":" + std::to_string(lineNo) + ": " + why;
    r.events.clear();
    return r;
  };
  if (text.size() > kMaxScriptBytes) {
    // Name the line that crosses the bound, where an editor would look.
    lineNo = 1 + static_cast<int>(std::count(text.begin(), text.begin() + kMaxScriptBytes, '\n'));
    return fail("the script goes past 1 MiB here; a script may hold at most 1 MiB");
  }
  // A UTF-8 byte-order mark, as some editors put at the start of the file.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  while (!text.empty()) {
    const std::size_t cut = text.find('\n');
    std::string_view line = text.substr(0, cut);
    text = cut == std::string_view::npos ? std::string_view{} : text.substr(cut + 1);
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // CRLF line ends
    if (const std::string bad = badByte(line); !bad.empty()) return fail("the line holds " + bad);
    std::vector<std::string> w;
    if (!splitWords(line, w)) return fail("a quote is not closed");
    if (w.empty()) continue;
    ScriptEvent e;
    e.line = lineNo;
    if (!parseFiniteNumber(w[0], e.at) || e.at < 0) return fail(shownWord(w[0]) + " is not a time in seconds");
    if (w.size() < 2) return fail("a verb must follow the time");
    const std::string& verb = w[1];
    const std::size_t argc = w.size() - 2;
    double d = 0;
    if (verb == "click") {
      if (argc != 1) return fail("click takes one object name");
      e.verb = ScriptEvent::Verb::Click;
      e.name = w[2];
    } else if (verb == "press") {
      if (argc != 1) return fail("press takes one input name");
      e.verb = ScriptEvent::Verb::Press;
      e.name = w[2];
    } else if (verb == "hold") {
      if (argc != 2 || !parseFiniteNumber(w[3], d) || d <= 0) return fail("hold takes an input name and a number of seconds");
      e.verb = ScriptEvent::Verb::Hold;
      e.name = w[2];
      e.seconds = d;
    } else if (verb == "axis") {
      double v = 0;
      if (argc != 3 || !parseFiniteNumber(w[3], v) || std::abs(v) > kLargestAxisValue || !parseFiniteNumber(w[4], d) ||
          d <= 0)
        return fail("axis takes an axis name, a value from -1000 to 1000 and a number of seconds");
      e.verb = ScriptEvent::Verb::Axis;
      e.name = w[2];
      e.value = static_cast<float>(v);
      e.seconds = d;
    } else if (verb == "kill") {
      std::int64_t n = 1;
      if (argc > 1 || (argc == 1 && (!parseWholeNumber(w[2], n) || n < 1 || n > std::numeric_limits<int>::max())))
        return fail("kill takes an optional whole number of zombies, from 1 to 2147483647");
      e.verb = ScriptEvent::Verb::Kill;
      e.count = static_cast<int>(n);
    } else if (verb == "quit") {
      if (argc != 0) return fail("quit takes no arguments");
      e.verb = ScriptEvent::Verb::Quit;
    } else {
      return fail("unknown verb " + shownWord(verb));
    }
    r.events.push_back(e);
  }
  std::stable_sort(r.events.begin(), r.events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.at < b.at; });
  return r;
}

ScriptParse loadScript(const std::string& path) {
  FileText file = FileText::read(path, kMaxScriptBytes);
  ScriptParse r;
  if (file.outcome == FileText::Outcome::Folder) {
    r.error = path + ": is a folder, not a script";
  } else if (file.outcome == FileText::Outcome::Unreadable) {
    r.error = path + ": cannot be read";
  } else {
    r = parseScript(file.text, path);  // past the bound: it names the line that crosses it
  }
  return r;
}

ScriptPlayer::ScriptPlayer(std::vector<ScriptEvent> events, KillHandler onKill)
    : events_(std::move(events)), onKill_(std::move(onKill)) {}

void ScriptPlayer::dispatch(World& world, double now) {
  // A small tolerance: a script time of 1.0 means the frame that starts at 1 s
  // even when the frame clock lands a hair below it.
  while (next_ < events_.size() && events_[next_].at <= now + 1e-9) {
    const ScriptEvent& e = events_[next_++];
    switch (e.verb) {
      case ScriptEvent::Verb::Click:
        if (!EventSystem::tap(world, e.name))
          Log::warning("script line " + std::to_string(e.line) + ": no usable button named " + e.name);
        break;
      case ScriptEvent::Verb::Press:
        active_.push_back({e.name, false, 1, now, true});
        break;
      case ScriptEvent::Verb::Hold:
        active_.push_back({e.name, false, 1, now + e.seconds, false});
        break;
      case ScriptEvent::Verb::Axis:
        active_.push_back({e.name, true, e.value, now + e.seconds, false});
        break;
      case ScriptEvent::Verb::Kill: {
        const int killed = onKill_ ? onKill_(world, e.count) : 0;
        if (killed < e.count)
          Log::warning("script line " + std::to_string(e.line) + ": killed " + std::to_string(killed) + " of " +
                       std::to_string(e.count) + " zombies (no more alive)");
        break;
      }
      case ScriptEvent::Verb::Quit:
        quit_ = true;
        world.requestQuit();
        break;
    }
  }
}

void ScriptPlayer::sample(InputState& state, double realSeconds) {
  for (const Active& a : active_) {
    if (!a.onePress && realSeconds >= a.until - 1e-9) continue;
    if (a.isAxis) {
      state.axes[a.name] = a.value;
    } else {
      state.buttons.insert(a.name);
      state.keys.insert(a.name);
    }
  }
  active_.erase(std::remove_if(active_.begin(), active_.end(),
                               [&](const Active& a) { return a.onePress || realSeconds >= a.until - 1e-9; }),
                active_.end());
}

}  // namespace rw

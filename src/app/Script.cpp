#include "app/Script.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/NumberText.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/EventSystem.h"

namespace rw {
namespace {

// Words split at blanks; a name with a blank in it ("Mouse X") is quoted.
std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> out;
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
  return out;
}

}  // namespace

ScriptParse parseScript(const std::string& text, const std::string& fileName) {
  ScriptParse r;
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  auto fail = [&](const std::string& why) {
    r.error = fileName + ":" + std::to_string(lineNo) + ": " + why;
    r.events.clear();
    return r;
  };
  while (std::getline(in, line)) {
    ++lineNo;
    const auto w = words(line);
    if (w.empty()) continue;
    ScriptEvent e;
    e.line = lineNo;
    if (!parseFiniteNumber(w[0], e.at) || e.at < 0) return fail("'" + w[0] + "' is not a time in seconds");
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
      if (argc != 3 || !parseFiniteNumber(w[3], v) || !parseFiniteNumber(w[4], d) || d <= 0)
        return fail("axis takes an axis name, a value and a number of seconds");
      e.verb = ScriptEvent::Verb::Axis;
      e.name = w[2];
      e.value = static_cast<float>(v);
      e.seconds = d;
    } else if (verb == "kill") {
      if (argc > 1 || (argc == 1 && (!parseFiniteNumber(w[2], d) || d < 1 || d != std::floor(d))))
        return fail("kill takes an optional whole number of zombies");
      e.verb = ScriptEvent::Verb::Kill;
      e.count = argc == 1 ? static_cast<int>(d) : 1;
    } else if (verb == "quit") {
      if (argc != 0) return fail("quit takes no arguments");
      e.verb = ScriptEvent::Verb::Quit;
    } else {
      return fail("unknown verb '" + verb + "'");
    }
    r.events.push_back(e);
  }
  std::stable_sort(r.events.begin(), r.events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.at < b.at; });
  return r;
}

ScriptParse loadScript(const std::string& path) {
  std::ifstream f(path);
  if (!f) {
    ScriptParse r;
    r.error = path + ": cannot be read";
    return r;
  }
  std::stringstream ss;
  ss << f.rdbuf();
  return parseScript(ss.str(), path);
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

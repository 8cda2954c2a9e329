#pragma once
// An input script for headless runs: lines of `<seconds> <verb> <args...>`,
// seconds of real time since the start; `#` starts a comment. Lines end in
// LF or CRLF; a line may not hold control characters (tabs are blanks), a
// quote must close on its line, and a script holds at most 1 MiB.
//
//   click <ObjectName>          tap the usable button with that object name
//   press <Input>               hold a button or key for one frame
//   hold <Input> <seconds>      hold a button or key
//   axis <Axis> <value> <seconds>
//   kill [count]                kill zombies through their death path
//   quit                        end the run
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/TouchInput.h"

namespace rw {

class World;

struct ScriptEvent {
  double at = 0;
  enum class Verb { Click, Press, Hold, Axis, Kill, Quit } verb = Verb::Quit;
  std::string name;
  double seconds = 0;
  float value = 0;
  int count = 1;
  int line = 0;
};

struct ScriptParse {
  std::vector<ScriptEvent> events;  // in time order (file order for ties)
  std::string error;                // "FILE:LINE: reason" when a line is bad
};

inline constexpr std::size_t kMaxScriptBytes = 1 << 20;
// Axis values a script may hold: past any stick (1) or mouse move it plays.
inline constexpr double kLargestAxisValue = 1000;

ScriptParse parseScript(std::string_view text, const std::string& fileName);
// Refuses a folder and reads at most one byte past the bound (FileText).
ScriptParse loadScript(const std::string& path);

// Plays a script into a World: inputs through TouchInput, actions between
// frames. `kill` calls the handler given to it.
class ScriptPlayer final : public InputSource {
 public:
  using KillHandler = std::function<int(World&, int count)>;
  ScriptPlayer(std::vector<ScriptEvent> events, KillHandler onKill);

  // Runs the actions due at `now` (real seconds); call before World::step.
  void dispatch(World& world, double now);
  void sample(InputState& state, double realSeconds) override;
  bool quitRequested() const { return quit_; }
  bool finished() const { return next_ >= events_.size(); }

 private:
  struct Active {
    std::string name;
    bool isAxis;
    float value;
    double until;  // exclusive; a press lasts one sample
    bool onePress;
  };
  std::vector<ScriptEvent> events_;
  std::size_t next_ = 0;
  std::vector<Active> active_;
  KillHandler onKill_;
  bool quit_ = false;
};

}  // namespace rw

#pragma once
// The frames of a replay: for every simulated frame, what happened just
// before it (taps on buttons by object name, the script's kills, the game
// going to the background or back) and what the input held during it (axes,
// buttons, keys, the pointer), exactly as TouchInput had them.
//
// The stream stores changes only. Each frame is a few ops ending in "end";
// a run of frames without a change is one op with its length; a name is
// spelled once, then used by number. A minute of menus costs a few bytes, a
// minute of fighting mostly the mouse's look axes.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "app/ReplayBytes.h"
#include "platform/input/TouchInput.h"

namespace rw {

struct ReplayAction {
  enum class Kind : std::uint8_t { Tap, Kill, ApplicationPause };
  Kind kind = Kind::Tap;
  std::string name;  // Tap: the button's object name
  int count = 0;     // Kill: how many; ApplicationPause: 1 away, 0 back

  bool operator==(const ReplayAction&) const = default;
};

struct ReplayFrame {
  std::vector<ReplayAction> actions;  // before the frame, in order
  InputState input;
};

// Appends frames to a stream.
class ReplayFrameWriter {
 public:
  void add(const std::vector<ReplayAction>& actions, const InputState& input);
  // Closes a pending run of unchanged frames; the stream is then complete.
  void finish();

  std::int64_t frameCount() const { return frames_; }
  // The stream so far; finish() first for a complete one.
  const std::vector<std::uint8_t>& bytes() const { return out_.bytes(); }
  // Frames at the end not yet in bytes(): finish() writes them as one run.
  std::uint64_t pendingUnchanged() const { return unchangedRun_; }

 private:
  std::uint64_t nameIndex(const std::string& name);
  template <class Set>
  void setEdges(const Set& before, const Set& now, std::uint8_t downOp, std::uint8_t upOp);

  ByteWriter out_;
  std::vector<std::string> names_;
  InputState held_;
  std::int64_t frames_ = 0;
  std::uint64_t unchangedRun_ = 0;
};

// Reads frames back one at a time.
class ReplayFrameReader {
 public:
  // `base` is where the stream starts in the file, for the messages. With
  // `frames` (the count the file states) a stream that holds more or fewer
  // is damaged; without it the stream is read to its end.
  explicit ReplayFrameReader(std::span<const std::uint8_t> stream, std::size_t base = 0, std::int64_t frames = -1)
      : in_(stream, base), expected_(frames) {}
  // The next frame; false after the last one or on a damaged stream (then
  // error() says where).
  bool next(ReplayFrame& frame);
  const std::string& error() const { return in_.error(); }
  std::int64_t framesRead() const { return frames_; }

 private:
  const std::string* name(std::uint64_t index);
  ByteReader in_;
  std::vector<std::string> names_;
  InputState held_;
  bool counted();
  std::uint64_t unchangedLeft_ = 0;
  std::int64_t frames_ = 0;
  std::int64_t expected_ = -1;
};

// Whole streams, for tools and tests.
std::vector<std::uint8_t> encodeFrames(const std::vector<ReplayFrame>& frames);
// False with `error` set when the stream is damaged.
bool decodeFrames(std::span<const std::uint8_t> stream, std::vector<ReplayFrame>& frames, std::string& error);

}  // namespace rw

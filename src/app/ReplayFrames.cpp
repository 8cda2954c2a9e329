/*
 * Packs frames into a stream of changes and rebuilds them. Writer and reader each keep `held_`,
 * the input of the last frame, and `names_`, the names spelled out so far. Both must move in step
 * on the two sides, because the ops carry only differences and name numbers. The writer counts
 * frames without a change and puts them out as one run when a changed frame or finish() comes; the
 * reader gives that run back one frame per call of next().
 */
#include "app/ReplayFrames.h"

#include <cmath>
#include <cstring>

namespace rw {
namespace {

enum Op : std::uint8_t {
  kEndFrame = 0x00,
  kUnchanged = 0x01,  // varint n: n frames like the last one, with no actions
  kName = 0x02,       // text: the next name number
  kAxisSet = 0x10,    // name, f32
  kAxisClear = 0x11,  // name
  kButtonDown = 0x12,
  kButtonUp = 0x13,
  kKeyDown = 0x14,
  kKeyUp = 0x15,
  kPointer = 0x16,  // f32 x, f32 y
  kTap = 0x20,      // name
  kKill = 0x21,     // varint count
  kAway = 0x22,     // u8: 1 away, 0 back
};

// Names and counts a real run never comes near; past them a stream is damaged.
constexpr std::uint64_t kMostNames = 1 << 16;
// next() refuses this count and above, so the largest that passes, 2147483647, still fits the int
// in ReplayAction.
constexpr std::uint64_t kMostKills = 1u << 31;

bool sameInput(const InputState& a, const InputState& b) {
  return a.axes == b.axes && a.buttons == b.buttons && a.keys == b.keys && a.pointer == b.pointer;
}

}  // namespace

// Numbers a name by its first use, which is the order in which the reader meets the kName ops. A
// new name goes into the stream at once, so callers must get the number before they write the
// first byte of the op that uses it.
std::uint64_t ReplayFrameWriter::nameIndex(const std::string& name) {
  for (std::size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return i;
  out_.u8(kName);
  out_.text(name);
  names_.push_back(name);
  return names_.size() - 1;
}

// Writes one op for each name found in just one of the two sets; a name in both costs nothing.
template <class Set>
void ReplayFrameWriter::setEdges(const Set& before, const Set& now, std::uint8_t downOp, std::uint8_t upOp) {
  for (const auto& n : now)
    if (!before.count(n)) {
      const std::uint64_t i = nameIndex(n);
      out_.u8(downOp);
      out_.varint(i);
    }
  for (const auto& n : before)
    if (!now.count(n)) {
      const std::uint64_t i = nameIndex(n);
      out_.u8(upOp);
      out_.varint(i);
    }
}

// Say frame 1 presses the button "Jump", frames 2 to 4 hold it, frame 5 lets go, and nothing else
// changes. Frame 1 is 02 04 Jump, 12 00, 00; the run is 01 03; frame 5 is 13 00, 00. The second
// use of the name is its number 0 alone.
void ReplayFrameWriter::add(const std::vector<ReplayAction>& actions, const InputState& input) {
  ++frames_;
  if (actions.empty() && sameInput(input, held_)) {
    ++unchangedRun_;
    return;
  }
  // The run lies before this frame, so it has to go out before any of the frame's own ops.
  if (unchangedRun_) {
    out_.u8(kUnchanged);
    out_.varint(unchangedRun_);
    unchangedRun_ = 0;
  }
  for (const ReplayAction& a : actions) {
    switch (a.kind) {
      case ReplayAction::Kind::Tap: {
        const std::uint64_t i = nameIndex(a.name);
        out_.u8(kTap);
        out_.varint(i);
        break;
      }
      case ReplayAction::Kind::Kill:
        out_.u8(kKill);
        out_.varint(std::uint64_t(a.count > 0 ? a.count : 0));
        break;
      case ReplayAction::Kind::ApplicationPause:
        out_.u8(kAway);
        out_.u8(a.count ? 1 : 0);
        break;
    }
  }
  for (const auto& [name, value] : input.axes) {
    auto it = held_.axes.find(name);
    if (it != held_.axes.end() && std::memcmp(&it->second, &value, sizeof value) == 0) continue;
    const std::uint64_t i = nameIndex(name);
    out_.u8(kAxisSet);
    out_.varint(i);
    out_.f32(value);
  }
  for (const auto& [name, value] : held_.axes)
    if (!input.axes.count(name)) {
      const std::uint64_t i = nameIndex(name);
      out_.u8(kAxisClear);
      out_.varint(i);
    }
  setEdges(held_.buttons, input.buttons, kButtonDown, kButtonUp);
  setEdges(held_.keys, input.keys, kKeyDown, kKeyUp);
  if (!(input.pointer == held_.pointer)) {
    out_.u8(kPointer);
    out_.f32(input.pointer.x);
    out_.f32(input.pointer.y);
  }
  out_.u8(kEndFrame);
  // The next frame is compared with this one. Frames in a run skip this step, as their input
  // already equals `held_`.
  held_.axes = input.axes;
  held_.buttons = input.buttons;
  held_.keys = input.keys;
  held_.pointer = input.pointer;
}

// Without this call the frames of a last open run are counted in frameCount() but absent from
// bytes().
void ReplayFrameWriter::finish() {
  if (!unchangedRun_) return;
  out_.u8(kUnchanged);
  out_.varint(unchangedRun_);
  unchangedRun_ = 0;
}

const std::string* ReplayFrameReader::name(std::uint64_t index) {
  if (index < names_.size()) return &names_[std::size_t(index)];
  in_.fail("name number " + std::to_string(index) + " was never spelled out");
  return nullptr;
}

// One more frame read; false (and the stream marked damaged) past the count.
bool ReplayFrameReader::counted() {
  if (expected_ >= 0 && frames_ >= expected_) {
    in_.fail("more frames than the replay says it holds (" + std::to_string(expected_) + ")");
    return false;
  }
  ++frames_;
  return true;
}

bool ReplayFrameReader::next(ReplayFrame& frame) {
  frame.actions.clear();
  if (!in_.ok()) return false;
  // This comes before the end checks: once the op of a run is read, the stream may be at its end
  // while frames of the run are still owed.
  if (unchangedLeft_ > 0) {
    --unchangedLeft_;
    frame.input = held_;
    return counted();
  }
  if (expected_ >= 0 && frames_ == expected_) {
    if (!in_.atEnd()) in_.fail("stray bytes after the last frame");
    return false;
  }
  if (in_.atEnd()) {
    if (expected_ >= 0) in_.fail("the frames end after " + std::to_string(frames_) + " of " + std::to_string(expected_));
    return false;
  }
  while (in_.ok()) {
    const std::uint8_t op = in_.u8();
    if (!in_.ok()) return false;
    switch (op) {
      case kEndFrame:
        frame.input = held_;
        return counted();
      case kUnchanged: {
        const std::uint64_t n = in_.varint();
        if (!in_.ok()) return false;
        if (n == 0) {
          in_.fail("a run of no frames");
          return false;
        }
        // With 90 of 100 frames read, a run of 10 passes and one of 11 does not. The difference is
        // above 0 here, since next() has already returned when the two are equal.
        if (expected_ >= 0 && n > std::uint64_t(expected_ - frames_)) {
          in_.fail("a run of " + std::to_string(n) + " frames past the replay's " + std::to_string(expected_));
          return false;
        }
        // This call returns the first frame of the run, so for n = 3 two are left.
        unchangedLeft_ = n - 1;
        frame.input = held_;
        return counted();
      }
      case kName:
        if (names_.size() >= kMostNames) {
          in_.fail("more than 65536 names");
          return false;
        }
        names_.push_back(in_.text());
        break;
      case kAxisSet: {
        const std::string* n = name(in_.varint());
        const float v = in_.f32();
        if (n && in_.ok()) {
          if (!std::isfinite(v)) {
            in_.fail("an axis value that is not a number");
            return false;
          }
          held_.axes[*n] = v;
        }
        break;
      }
      case kAxisClear:
        // A number that cannot be read comes back as 0 and may match a name, but the loop then
        // ends on ok() and no frame is returned.
        if (const std::string* n = name(in_.varint())) held_.axes.erase(*n);
        break;
      case kButtonDown:
      case kButtonUp:
      case kKeyDown:
      case kKeyUp: {
        auto& held = op == kButtonDown || op == kButtonUp ? held_.buttons : held_.keys;
        if (const std::string* n = name(in_.varint())) {
          if (op == kButtonDown || op == kKeyDown)
            held.insert(*n);
          else
            held.erase(*n);
        }
        break;
      }
      case kPointer: {
        const float x = in_.f32(), y = in_.f32();
        if (in_.ok() && (!std::isfinite(x) || !std::isfinite(y))) {
          in_.fail("a pointer position that is not a number");
          return false;
        }
        held_.pointer = {x, y};
        break;
      }
      case kTap:
        if (const std::string* n = name(in_.varint()))
          frame.actions.push_back({ReplayAction::Kind::Tap, *n, 0});
        break;
      case kKill: {
        const std::uint64_t n = in_.varint();
        if (in_.ok() && (n == 0 || n >= kMostKills)) {
          in_.fail("a kill of " + std::to_string(n) + " zombies");
          return false;
        }
        frame.actions.push_back({ReplayAction::Kind::Kill, {}, int(n)});
        break;
      }
      case kAway: {
        const std::uint8_t away = in_.u8();
        if (in_.ok() && away > 1) {
          in_.fail("an application pause that is neither on nor off");
          return false;
        }
        frame.actions.push_back({ReplayAction::Kind::ApplicationPause, {}, away});
        break;
      }
      default:
        in_.fail("an unknown entry " + std::to_string(op));
        return false;
    }
  }
  return false;
}

std::vector<std::uint8_t> encodeFrames(const std::vector<ReplayFrame>& frames) {
  ReplayFrameWriter w;
  for (const ReplayFrame& f : frames) w.add(f.actions, f.input);
  w.finish();
  return w.bytes();
}

// Gives the reader no count, so the stream is read to its end. On damage `frames` keeps those read
// before it.
bool decodeFrames(std::span<const std::uint8_t> stream, std::vector<ReplayFrame>& frames, std::string& error) {
  ReplayFrameReader r(stream);
  ReplayFrame f;
  frames.clear();
  while (r.next(f)) frames.push_back(f);
  error = r.error();
  return error.empty();
}

}  // namespace rw

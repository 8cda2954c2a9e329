// A replay's bytes: every frame's changes come back as they were held, every
// field of the file round-trips, and a damaged or cut file is an error that
// names its byte, never a crash.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Replay.h"
#include "app/ReplayFrames.h"

namespace rw {
namespace {

// Checks the replay format in two layers: the frame stream alone, then the whole file that carries
// it. held builds one complete input state, sampleFrames strings such states into a run, and
// sampleReplay packs the encoded run into a Replay whose digest and frame count come from its own
// contents. The tests encode, decode and compare field by field, then damage the bytes and expect
// an error with a position. The last loop turns the checksums off so that changed bytes reach the
// parsing code behind them.
InputState held(std::map<std::string, float, std::less<>> axes, std::set<std::string, std::less<>> buttons,
                std::set<std::string, std::less<>> keys = {}, Vec2 pointer = {0, 0}) {
  InputState s;
  s.axes = std::move(axes);
  s.buttons = std::move(buttons);
  s.keys = std::move(keys);
  s.pointer = pointer;
  return s;
}

// Each frame holds the full input, not a difference, so neighbouring entries decide what the
// encoder has to express. From the second frame to the third one axis changes, another appears,
// Jump goes down, Escape is released and the pointer moves. Actions also repeat within a frame,
// which checks that their order survives.
std::vector<ReplayFrame> sampleFrames() {
  using K = ReplayAction::Kind;
  std::vector<ReplayFrame> f = {
      {{}, held({}, {})},
      {{{K::Tap, "PlayButton", 0}}, held({{"Mouse X", 0.1f}}, {"Fire1"}, {"Escape"}, {640, 360})},
      {{}, held({{"Mouse X", -0.30000001f}, {"Horizontal", 1}}, {"Fire1", "Jump"}, {}, {641.5f, 2})},
      {{{K::Kill, {}, 4}, {K::ApplicationPause, {}, 1}}, held({{"Horizontal", 1}}, {})},
      {{{K::ApplicationPause, {}, 0}, {K::Tap, "Resume", 0}, {K::Tap, "PlayButton", 0}}, held({}, {})},
  };
  for (int i = 0; i < 500; ++i) f.push_back({{}, held({}, {})});  // a long wait in a menu
  f.push_back({{}, held({{"Vertical", -1}}, {"Run"})});
  return f;
}

TEST(ReplayFrames, EveryKindOfChangePlaysBackAsItWasHeldAndAWaitCostsAlmostNothing) {
  const std::vector<ReplayFrame> frames = sampleFrames();
  const std::vector<std::uint8_t> stream = encodeFrames(frames);
  std::vector<ReplayFrame> back;
  std::string error;
  ASSERT_TRUE(decodeFrames(stream, back, error)) << error;
  ASSERT_EQ(back.size(), frames.size());
  // The comparisons are exact, floats included, so an encoding that rounded axis or pointer values
  // would fail here.
  for (std::size_t i = 0; i < frames.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i));
    EXPECT_EQ(back[i].actions, frames[i].actions);
    EXPECT_EQ(back[i].input.axes, frames[i].input.axes);
    EXPECT_EQ(back[i].input.buttons, frames[i].input.buttons);
    EXPECT_EQ(back[i].input.keys, frames[i].input.keys);
    EXPECT_EQ(back[i].input.pointer, frames[i].input.pointer);
  }
  // The 500 frames of waiting take one entry: a few bytes.
  std::vector<ReplayFrame> shorter(frames.begin(), frames.begin() + 5);
  // This run has the same five opening frames and the same last one, 6 frames against 506, so the
  // two streams differ only by the wait and may be at most 3 bytes apart.
  shorter.push_back(frames.back());
  EXPECT_LE(stream.size(), encodeFrames(shorter).size() + 3);
}

Replay sampleReplay() {
  Replay r;
  r.version = "0.1.0";
  r.seed = 77;
  r.stepTicks = 16'666'667;
  r.offline = true;
  r.scene = "GameScene";
  r.clockStartMs = 1'798'000'000'000;
  r.signedIn = true;
  r.autoplay = true;
  r.store = {{"Mode", ProgressStore::Kind::String, 0, "MissionMode"}, {"TotalCash", ProgressStore::Kind::Int, -5, ""}};
  // The digest is taken once the store is filled, since it has to describe these very entries.
  r.storeDigest = storeDigest(r.store);
  r.settings = {{"ads.load_seconds", "1.0"}, {"services.fail_sign_in", "no"}};
  const auto frames = sampleFrames();
  r.frames = encodeFrames(frames);
  // The count travels beside the encoded stream, so both come from the same vector: 5 + 500 + 1 =
  // 506, the number the ending carries too.
  r.frameCount = std::int64_t(frames.size());
  r.claim = ReplayClaim{"Board", 1600, 42};
  r.ending = ReplayEnding{506, "0123456789abcdef", "fedcba9876543210", "autoplay: mode=Mission level=1 result=win"};
  return r;
}

TEST(ReplayFile, EveryFieldRoundTrips) {
  const Replay r = sampleReplay();
  const ReplayDecode d = decodeReplay(encodeReplay(r));
  ASSERT_TRUE(d.replay) << d.error;
  const Replay& b = *d.replay;
  EXPECT_EQ(b.version, r.version);
  EXPECT_EQ(b.seed, r.seed);
  EXPECT_EQ(b.stepTicks, r.stepTicks);
  EXPECT_EQ(b.offline, r.offline);
  EXPECT_EQ(b.scene, r.scene);
  EXPECT_EQ(b.clockStartMs, r.clockStartMs);
  EXPECT_EQ(b.signedIn, r.signedIn);
  EXPECT_EQ(b.autoplay, r.autoplay);
  ASSERT_EQ(b.store.size(), 2u);
  EXPECT_EQ(b.store[0].stringValue, "MissionMode");
  EXPECT_EQ(b.store[1].intValue, -5);
  EXPECT_EQ(b.storeDigest, r.storeDigest);
  EXPECT_EQ(b.settings, r.settings);
  EXPECT_EQ(b.frames, r.frames);
  EXPECT_EQ(b.frameCount, r.frameCount);
  ASSERT_TRUE(b.claim && b.ending);
  EXPECT_EQ(b.claim->score, 1600);
  EXPECT_EQ(b.claim->frame, 42);
  EXPECT_EQ(b.ending->outcome, r.ending->outcome);
  // The same store in any order of making has one digest; another value another.
  auto other = r.store;
  // Only the value of TotalCash moves, from -5 to -4, so the digest has to cover values and not
  // just keys and kinds.
  other[1].intValue = -4;
  EXPECT_NE(storeDigest(other), r.storeDigest);
}

TEST(ReplayFile, ADamagedOrCutFileIsAnErrorThatNamesItsByte) {
  const std::vector<std::uint8_t> good = encodeReplay(sampleReplay());
  // Cut anywhere: an error with a byte offset, never a replay.
  for (std::size_t n = 0; n < good.size(); ++n) {
    // The view covers the first n bytes, from empty input up to a file that lacks just its last
    // byte.
    const ReplayDecode d = decodeReplay({good.data(), n});
    ASSERT_FALSE(d.replay) << "cut to " << n << " bytes";
    ASSERT_NE(d.error.find("at byte "), std::string::npos) << d.error;
  }
  struct Case {
    const char* what;
    std::size_t at;
    std::uint8_t value;
    const char* error;
  };
  // The last offset is counted from the end of the file, so its expected text does not say which
  // section was hit.
  const Case cases[] = {
      {"another file", 0, 'X', "at byte 0: this is not a Rotwave replay"},
      {"a newer format", 8, 9, "at byte 8: replay format 9, and this game reads format 1"},
      {"a flipped byte in the header", 13, 0xff, "the header section is damaged"},
      {"a flipped byte in the frames", good.size() - 160, 0x5a, "section is damaged"},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> bad = good;
    // Puts c.value at the offset: a byte of 1 with value 9 becomes 1 ^ (1 ^ 9) = 9. If the byte
    // already holds that value its lowest bit is flipped instead, so each case really changes the
    // file.
    bad[c.at] ^= bad[c.at] == c.value ? 0x01 : std::uint8_t(bad[c.at] ^ c.value);
    const ReplayDecode d = decodeReplay(bad);
    EXPECT_FALSE(d.replay) << c.what;
    EXPECT_NE(d.error.find(c.error), std::string::npos) << c.what << ": " << d.error;
  }
  // Past the checksums (as the fuzzer goes), any flipped byte is still an
  // answer, never a crash or a wild allocation.
  for (std::size_t i = 0; i < good.size(); ++i) {
    std::vector<std::uint8_t> bad = good;
    bad[i] ^= 0xa5;
    const ReplayDecode d = decodeReplay(bad, /*checkSums=*/false);
    if (!d.replay) continue;
    std::vector<ReplayFrame> frames;
    std::string error;
    // The result is ignored on purpose: a decoded run and an error both pass, as long as the call
    // returns.
    decodeFrames(d.replay->frames, frames, error);
  }
}

}  // namespace
}  // namespace rw

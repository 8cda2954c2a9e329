#pragma once
// A replay: everything one run of the game needs to be played again exactly.
//
//   the game version and the run's seed, fixed step, network state, start
//     scene and device clock;
//   the progress store as it was at the start (every key and value) and its
//     digest;
//   the settings that change play (the advertising and game-services
//     timings), and whether the game-services player was signed in;
//   every frame's input (ReplayFrames);
//   for a run that ended: how it ended (frames, the store's digest, the
//     log's digest, the outcome line), so a replay can say whether it ended
//     the same way;
//   for a leaderboard score: the score, the board and the frame it was
//     reported in.
//
// It holds nothing personal beyond the store's keys: no player name, no
// advertising key, no paths.
//
// The file: "RWREPLAY", a format number, then sections of a tag, a length,
// the payload and its CRC-32, the last an empty end mark. The frames are
// deflated. Reading never trusts
// a length or a count it has not checked; a damaged or cut file is an error
// naming the byte where it went wrong.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/store/ProgressStore.h"

namespace rw {

struct ReplayClaim {
  std::string leaderboard;
  std::int64_t score = 0;
  std::int64_t frame = 0;  // the frame the score was reported in (1 is the first)
};

struct ReplayEnding {
  std::int64_t frames = 0;
  std::string storeDigest;
  std::string logDigest;
  std::string outcome;  // the run's last line ("headless run ended after ...", the bot's summary)
};

struct Replay {
  static constexpr std::uint8_t kFormat = 1;
  // A replay no real run comes near; a larger file is refused unread.
  static constexpr std::size_t kLargestFile = std::size_t(256) << 20;

  std::string version;  // the game's, kEngineVersion
  std::string build;    // the program's build id (BuildId.h); another build may play otherwise
  std::uint64_t seed = 1;
  std::int64_t stepTicks = 0;  // every frame's length in clock ticks
  bool offline = false;
  std::string scene;  // the start scene as asked for ("" the splash)
  std::int64_t clockStartMs = 0;
  bool signedIn = false;
  bool autoplay = false;  // the bot played
  std::vector<ProgressStore::Entry> store;
  std::string storeDigest;
  std::vector<std::pair<std::string, std::string>> settings;
  std::int64_t frameCount = 0;
  std::vector<std::uint8_t> frames;  // the ReplayFrames stream
  std::optional<ReplayClaim> claim;
  std::optional<ReplayEnding> ending;

  double seconds() const;
};

// The digest of a store's contents (key, kind and value of every entry, in
// key order): 16 hex digits.
std::string storeDigest(const std::vector<ProgressStore::Entry>& entries);

std::vector<std::uint8_t> encodeReplay(const Replay& replay);
// The file up to its frames section: magic, format, header, store, settings.
std::vector<std::uint8_t> encodeReplayStart(const Replay& replay);
// The tag of the frames section and its packing byte for unpacked frames.
inline constexpr std::uint8_t kReplayFramesTag = 4;
inline constexpr std::uint8_t kReplayFramesRaw = 0;
// The tag of the empty section that ends every replay file.
inline constexpr std::uint8_t kReplayEndTag = 7;

struct ReplayDecode {
  std::optional<Replay> replay;
  std::string error;  // "at byte N: reason" when damaged
};
// `checkSums` false skips the CRCs (for the fuzzer, so it reaches the parsers).
ReplayDecode decodeReplay(std::span<const std::uint8_t> bytes, bool checkSums = true);

// Written to a temporary file beside `path`, then renamed over it.
bool writeReplayFile(const std::string& path, const Replay& replay, std::string& error);
// The error starts with the path.
ReplayDecode readReplayFile(const std::string& path);

}  // namespace rw

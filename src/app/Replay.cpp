/*
 * Turns a Replay into the bytes of a file and back, and moves those bytes to and from disk.
 * Writing builds each section in a ByteWriter of its own, and section() puts tag, length and
 * checksum around it. Reading undoes that frame first and gives the payload to a second
 * ByteReader, so one section cannot read into the next. Fields carry no names: the order of calls
 * is the layout, and both sides must change together. The frame stream passes through as plain
 * bytes and is not parsed here.
 */
#include "app/Replay.h"

#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "app/ReplayBytes.h"
#include "platform/core/Time.h"

namespace rw {
namespace {

constexpr char kMagic[8] = {'R', 'W', 'R', 'E', 'P', 'L', 'A', 'Y'};
// The end section is empty and always last: a file cut between two sections
// is told from a whole one.
enum Section : std::uint8_t {
  // The values are stored in the file and index the 8 flags of `seen` in decodeReplay, where kEnd
  // is also the upper limit for a tag.
  kHeader = 1, kStore = 2, kSettings = 3, kFrames = kReplayFramesTag, kClaim = 5, kEnding = 6, kEnd = kReplayEndTag
};
enum Packing : std::uint8_t { kRaw = kReplayFramesRaw, kDeflated = 1 };
// The unpacked frames may be at most this large.
constexpr std::uint64_t kLargestFrames = std::uint64_t(1) << 30;
constexpr std::uint64_t kMostEntries = 1 << 20;

const char* sectionName(std::uint8_t tag) {
  switch (tag) {
    case kHeader: return "header";
    case kStore: return "store";
    case kSettings: return "settings";
    case kFrames: return "frames";
    case kClaim: return "score";
    case kEnding: return "ending";
    case kEnd: return "end";
    default: return "unknown";
  }
}

// The payload comes finished because its length goes in front of it. The checksum covers the
// payload alone. The empty end section is six bytes: 7, 0 and four zero bytes of checksum.
void section(ByteWriter& file, std::uint8_t tag, const ByteWriter& payload) {
  file.u8(tag);
  file.varint(payload.size());
  file.raw(payload.bytes());
  file.u32(crc32Of(payload.bytes()));
}

// `size` goes in as the room available and comes back as the bytes written, hence the resize. An
// empty result means failure, since a zlib stream has at least a header and a trailer.
std::vector<std::uint8_t> deflated(const std::vector<std::uint8_t>& raw) {
  uLongf size = compressBound(uLong(raw.size()));
  std::vector<std::uint8_t> out(size);
  if (compress2(out.data(), &size, raw.data(), uLong(raw.size()), 9) != Z_OK) return {};
  out.resize(size);
  return out;
}

}  // namespace

double Replay::seconds() const { return Time::toSeconds(stepTicks) * double(frameCount); }

std::string storeDigest(const std::vector<ProgressStore::Entry>& entries) {
  // Each entry's line continues the hash of those before it, so their order counts. decodeReplay
  // compares this digest: changing the start text or the line format makes it refuse replays
  // already written.
  std::uint64_t h = fnv1a64("rotwave store");
  for (const auto& e : entries) {
    // Lengths keep "ab"+"c" apart from "a"+"bc".
    const std::string value = e.kind == ProgressStore::Kind::Int ? std::to_string(e.intValue) : e.stringValue;
    // An Int entry "hp" of 12 gives "2:hpi2:12", a String entry "a" of "bc" gives "1:as2:bc". The
    // kind letter keeps the number 5 apart from the text "5".
    const std::string line = std::to_string(e.key.size()) + ":" + e.key + (e.kind == ProgressStore::Kind::Int ? "i" : "s") +
                             std::to_string(value.size()) + ":" + value;
    h = fnv1a64(line, h);
  }
  return hex64(h);
}

std::vector<std::uint8_t> encodeReplayStart(const Replay& r) {
  ByteWriter file;
  file.raw({reinterpret_cast<const std::uint8_t*>(kMagic), sizeof kMagic});
  file.u8(Replay::kFormat);

  ByteWriter header;
  header.text(r.version);
  header.text(r.build);
  header.varint(r.seed);
  header.signedVarint(r.stepTicks);
  header.u8(r.offline);
  header.text(r.scene);
  header.signedVarint(r.clockStartMs);
  header.u8(r.signedIn);
  header.u8(r.autoplay);
  section(file, kHeader, header);

  ByteWriter store;
  store.text(r.storeDigest);
  store.varint(r.store.size());
  for (const auto& e : r.store) {
    store.text(e.key);
    store.u8(e.kind == ProgressStore::Kind::Int ? 0 : 1);
    if (e.kind == ProgressStore::Kind::Int)
      store.signedVarint(e.intValue);
    else
      store.text(e.stringValue);
  }
  section(file, kStore, store);

  ByteWriter settings;
  settings.varint(r.settings.size());
  for (const auto& [name, value] : r.settings) {
    settings.text(name);
    settings.text(value);
  }
  section(file, kSettings, settings);
  return std::move(file.bytes());
}

std::vector<std::uint8_t> encodeReplay(const Replay& r) {
  ByteWriter file;
  file.raw(encodeReplayStart(r));

  ByteWriter frames;
  const std::vector<std::uint8_t> packed = deflated(r.frames);
  // Empty frames deflate to a few bytes, which is not less than 0, so they are stored raw, as are
  // frames that zlib failed to pack.
  const bool deflate = !packed.empty() && packed.size() < r.frames.size();
  frames.u8(deflate ? kDeflated : kRaw);
  frames.signedVarint(r.frameCount);
  // The unpacked size, which the reader needs to set up its buffer before inflating. The data
  // after it has no length of its own: it is the rest of the payload.
  frames.varint(r.frames.size());
  frames.raw(deflate ? packed : r.frames);
  section(file, kFrames, frames);

  if (r.claim) {
    ByteWriter claim;
    claim.text(r.claim->leaderboard);
    claim.signedVarint(r.claim->score);
    claim.signedVarint(r.claim->frame);
    section(file, kClaim, claim);
  }
  if (r.ending) {
    ByteWriter ending;
    ending.signedVarint(r.ending->frames);
    ending.text(r.ending->storeDigest);
    ending.text(r.ending->logDigest);
    ending.text(r.ending->outcome);
    section(file, kEnding, ending);
  }
  section(file, kEnd, ByteWriter());
  return std::move(file.bytes());
}

// Fills a local Replay in one pass and hands it over only after the last check, so a caller gets
// either a replay or an error.
ReplayDecode decodeReplay(std::span<const std::uint8_t> bytes, bool checkSums) {
  ReplayDecode out;
  ByteReader file(bytes);
  // Errors come from `file`, from a section's own reader, or from a throwaway reader set at an
  // earlier offset when `file` has already moved past the place to name.
  auto failed = [&](const ByteReader& at) {
    out.replay.reset();
    out.error = at.error();
    return out;
  };
  // With fewer than 8 bytes take() gives an empty span, which would compare as equal, so ok() has
  // to be asked first.
  const auto magic = file.take(sizeof kMagic);
  if (!file.ok() || !std::equal(magic.begin(), magic.end(), kMagic)) {
    ByteReader start(bytes);
    start.fail("this is not a Rotwave replay");
    return failed(start);
  }
  const std::size_t formatAt = file.offset();
  const std::uint8_t format = file.u8();
  if (!file.ok()) return failed(file);
  if (format != Replay::kFormat) {
    ByteReader at(bytes.subspan(formatAt), formatAt);
    at.fail("replay format " + std::to_string(format) + ", and this game reads format " +
            std::to_string(Replay::kFormat));
    return failed(at);
  }

  Replay r;
  bool seen[8] = {};
  while (!file.atEnd() && !seen[kEnd]) {
    const std::size_t sectionAt = file.offset();
    const std::uint8_t tag = file.u8();
    const std::uint64_t length = file.varint();
    if (!file.ok()) return failed(file);
    // Checked before the length is cast to size_t, and here so that the message can name the
    // section. The four checksum bytes are left for u32() to miss.
    if (length > file.remaining()) {
      file.fail(std::string("the file is cut short: the ") + sectionName(tag) + " section needs " +
                std::to_string(length) + " bytes and " + std::to_string(file.remaining()) + " are left");
      return failed(file);
    }
    const std::size_t payloadAt = file.offset();
    const auto payload = file.take(std::size_t(length));
    const std::uint32_t sum = file.u32();
    if (!file.ok()) return failed(file);
    if (tag < kHeader || tag > kEnd) {
      ByteReader at(bytes.subspan(sectionAt), sectionAt);
      at.fail("an unknown section " + std::to_string(tag));
      return failed(at);
    }
    if (checkSums && crc32Of(payload) != sum) {
      ByteReader at(bytes.subspan(payloadAt), payloadAt);
      at.fail(std::string("the ") + sectionName(tag) + " section is damaged (its checksum does not match)");
      return failed(at);
    }
    // Only the header has a fixed place. The other sections may come in any order, each at most
    // once, until the end mark stops the loop.
    if (seen[tag] || (tag != kHeader && !seen[kHeader])) {
      ByteReader at(bytes.subspan(sectionAt), sectionAt);
      at.fail(seen[tag] ? std::string("a second ") + sectionName(tag) + " section" : "the header is not first");
      return failed(at);
    }
    seen[tag] = true;
    ByteReader in(payload, payloadAt);
    switch (tag) {
      case kHeader:
        r.version = in.text(64);
        r.build = in.text(64);
        r.seed = in.varint();
        r.stepTicks = in.signedVarint();
        r.offline = in.u8() != 0;
        r.scene = in.text(256);
        r.clockStartMs = in.signedVarint();
        r.signedIn = in.u8() != 0;
        r.autoplay = in.u8() != 0;
        if (in.ok() && (r.stepTicks <= 0 || r.stepTicks > Time::kTicksPerSecond)) in.fail("a frame length out of range");
        break;
      case kStore: {
        r.storeDigest = in.text(64);
        const std::uint64_t n = in.varint();
        if (in.ok() && n > kMostEntries) in.fail("a store of " + std::to_string(n) + " keys");
        // Stops at the first failure, so a false count adds no more entries than the payload has
        // bytes for. A half-read entry is still added, but the whole replay is then dropped.
        for (std::uint64_t i = 0; i < n && in.ok(); ++i) {
          ProgressStore::Entry e;
          e.key = in.text();
          const std::uint8_t kind = in.u8();
          if (kind == 0) {
            const std::int64_t v = in.signedVarint();
            if (in.ok() && (v < INT32_MIN || v > INT32_MAX)) in.fail("a store value past 32 bits");
            e.kind = ProgressStore::Kind::Int;
            e.intValue = int(v);
          } else if (kind == 1) {
            e.kind = ProgressStore::Kind::String;
            e.stringValue = in.text(1 << 20);
          } else if (in.ok()) {
            in.fail("a store value of unknown kind " + std::to_string(kind));
          }
          r.store.push_back(std::move(e));
        }
        if (in.ok() && storeDigest(r.store) != r.storeDigest) in.fail("the store does not match its digest");
        break;
      }
      case kSettings: {
        const std::uint64_t n = in.varint();
        if (in.ok() && n > 1024) in.fail("a list of " + std::to_string(n) + " settings");
        for (std::uint64_t i = 0; i < n && in.ok(); ++i) {
          std::string name = in.text(256);
          std::string value = in.text(1024);
          r.settings.emplace_back(std::move(name), std::move(value));
        }
        break;
      }
      case kFrames: {
        const std::uint8_t packing = in.u8();
        r.frameCount = in.signedVarint();
        const std::uint64_t rawSize = in.varint();
        if (!in.ok()) break;
        if (r.frameCount < 0 || packing > kDeflated || rawSize > kLargestFrames) {
          in.fail("frames of an impossible size or packing");
          break;
        }
        const std::size_t dataAt = in.offset();
        const auto data = in.take(in.remaining());
        if (packing == kRaw) {
          if (data.size() != rawSize) {
            in.fail("the frames' length does not match");
            break;
          }
          r.frames.assign(data.begin(), data.end());
        } else {
          // Deflate packs at most about 1032 to 1: a claim past that is damage,
          // and no memory is set aside for it.
          if (rawSize > std::uint64_t(data.size()) * 1032 + 64) {
            // For 1000 packed bytes the limit is 1000 * 1032 + 64 = 1032064.
            in.fail("the packed frames claim more than they can hold");
            break;
          }
          r.frames.resize(std::size_t(rawSize));
          uLongf made = uLongf(rawSize);
          uLong used = uLong(data.size());
          // `made` goes in as the room and comes back as the bytes produced, `used` as the bytes
          // consumed, which places the error. Data that unpacks to more than rawSize is an error
          // to zlib, but less gives Z_OK, so `made` has to be compared too.
          const int z = uncompress2(r.frames.data(), &made, data.data(), &used);
          if (z != Z_OK || made != rawSize) {
            ByteReader at(bytes.subspan(dataAt + std::min<std::size_t>(used, data.size())), dataAt + std::min<std::size_t>(used, data.size()));
            at.fail("the packed frames are damaged");
            return failed(at);
          }
        }
        break;
      }
      case kClaim:
        // Inside braces the reads run from left to right. As arguments of an ordinary call their
        // order would be open and the fields could be swapped.
        r.claim = ReplayClaim{in.text(64), in.signedVarint(), in.signedVarint()};
        break;
      case kEnding:
        r.ending = ReplayEnding{in.signedVarint(), in.text(64), in.text(64), in.text(1024)};
        break;
      case kEnd:
        break;
    }
    if (in.ok() && !in.atEnd()) in.fail(std::string("stray bytes at the end of the ") + sectionName(tag) + " section");
    if (!in.ok()) return failed(in);
  }
  // Settings, claim and ending may be absent. The first one missing in this order is reported, so
  // a file cut right after its store section is told that it lacks its frames.
  for (std::uint8_t need : {kHeader, kStore, kFrames, kEnd}) {
    if (seen[need]) continue;
    file.fail(need == kEnd ? std::string("the file is cut short: it ends before its end mark")
                           : std::string("the file ends before its ") + sectionName(need) + " section");
    return failed(file);
  }
  if (!file.atEnd()) {
    file.fail("stray bytes after the end mark");
    return failed(file);
  }
  out.replay = std::move(r);
  return out;
}

// Only the rename touches `path`, so a failed write leaves an older replay there as it was.
// `error` is set on failure and left alone on success.
bool writeReplayFile(const std::string& path, const Replay& replay, std::string& error) {
  const std::vector<std::uint8_t> bytes = encodeReplay(replay);
  const std::string temporary = path + ".part";
  {
    std::ofstream f(temporary, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Flushing brings out a write error that the buffer still hides, such as a full disk. A failed
    // open is caught by the same test, because the stream stays failed.
    f.flush();
    if (!f) {
      error = "cannot write " + temporary;
      std::remove(temporary.c_str());
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    error = "cannot move the replay to " + path + " (" + ec.message() + ")";
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

ReplayDecode readReplayFile(const std::string& path) {
  ReplayDecode out;
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    out.error = path + ": is a folder, not a replay";
    return out;
  }
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    out.error = path + ": cannot be read";
    return out;
  }
  // Read in pieces up to one byte past the bound: that tells a file that is
  // too large without reading an endless one (a pipe, /dev/zero).
  std::vector<std::uint8_t> bytes;
  constexpr std::size_t kPiece = std::size_t(1) << 20;
  // A file of exactly 256 MiB takes 256 full pieces and one more read that gets nothing, and is
  // accepted. A longer one leaves the loop with up to 257 MiB in memory and is refused below.
  while (f && bytes.size() <= Replay::kLargestFile) {
    const std::size_t had = bytes.size();
    bytes.resize(had + kPiece);
    f.read(reinterpret_cast<char*>(bytes.data() + had), std::streamsize(kPiece));
    bytes.resize(had + std::size_t(f.gcount()));
  }
  if (bytes.size() > Replay::kLargestFile) {
    out.error = path + ": larger than any replay (256 MiB)";
    return out;
  }
  out = decodeReplay(bytes);
  if (!out.error.empty()) out.error = path + ": " + out.error;
  return out;
}

}  // namespace rw

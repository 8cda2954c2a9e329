#pragma once
// The bytes of a replay file: little-endian, lengths and counts as LEB128
// varints, signed numbers zigzagged, floats as their exact 32 bits (a replay
// must give the game the very values it had). The reader never reads past
// its end: the first failure is kept with the offset it happened at and
// every later read returns zero.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rw {

class ByteWriter {
 public:
  void u8(std::uint8_t v) { bytes_.push_back(v); }
  void u32(std::uint32_t v);
  void varint(std::uint64_t v);
  void signedVarint(std::int64_t v) { varint((std::uint64_t(v) << 1) ^ std::uint64_t(v >> 63)); }
  void f32(float v);
  void text(std::string_view s);
  void raw(std::span<const std::uint8_t> data) { bytes_.insert(bytes_.end(), data.begin(), data.end()); }

  std::vector<std::uint8_t>& bytes() { return bytes_; }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  std::size_t size() const { return bytes_.size(); }

 private:
  std::vector<std::uint8_t> bytes_;
};

class ByteReader {
 public:
  // `base` is where these bytes start in the file, for the messages.
  explicit ByteReader(std::span<const std::uint8_t> data, std::size_t base = 0) : data_(data), base_(base) {}

  std::uint8_t u8();
  std::uint32_t u32();
  std::uint64_t varint();
  std::int64_t signedVarint() {
    const std::uint64_t v = varint();
    return std::int64_t(v >> 1) ^ -std::int64_t(v & 1);
  }
  float f32();
  // At most `longest` bytes: a damaged length never makes a huge string.
  std::string text(std::size_t longest = 4096);
  std::span<const std::uint8_t> take(std::size_t n);

  // Marks the stream failed at the current place (a value out of range).
  void fail(std::string reason);
  bool ok() const { return error_.empty(); }
  bool atEnd() const { return pos_ >= data_.size(); }
  std::size_t remaining() const { return data_.size() - pos_; }
  // The file offset of the next byte.
  std::size_t offset() const { return base_ + pos_; }
  // "at byte N: reason" for the first failure, else empty.
  const std::string& error() const { return error_; }

 private:
  bool need(std::size_t n, const char* what);
  std::span<const std::uint8_t> data_;
  std::size_t base_ = 0;
  std::size_t pos_ = 0;
  std::string error_;
};

// zlib's CRC-32 and a 64-bit FNV-1a, for checksums and digests.
std::uint32_t crc32Of(std::span<const std::uint8_t> data);
// The CRC-32 of what `sum` covered followed by `more` (no allocation: a
// crash handler uses it).
std::uint32_t crc32Continue(std::uint32_t sum, std::span<const std::uint8_t> more);
std::uint64_t fnv1a64(std::string_view data, std::uint64_t seed = 0xcbf29ce484222325ull);
std::string hex64(std::uint64_t v);

}  // namespace rw

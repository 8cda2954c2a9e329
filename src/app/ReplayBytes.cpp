/*
 * Writes and reads the numbers, texts and blocks a replay is made of, and computes its checksums
 * and hashes. Each read goes through need(), directly or by way of another read, which catches
 * short input before the bytes are touched. A failed reader stays failed, so callers can read
 * several values and ask ok() once.
 */
#include "app/ReplayBytes.h"

#include <zlib.h>

#include <cstring>

namespace rw {

void ByteWriter::u32(std::uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes_.push_back(std::uint8_t(v >> (8 * i)));
}

// Seven bits to a byte, lowest first, with the top bit set while more follow: 300 becomes 0xAC
// 0x02. Testing at the end of the loop gives 0 one byte rather than none.
void ByteWriter::varint(std::uint64_t v) {
  do {
    std::uint8_t b = v & 0x7f;
    v >>= 7;
    if (v) b |= 0x80;
    bytes_.push_back(b);
  } while (v);
}

void ByteWriter::f32(float v) {
  std::uint32_t bits;
  std::memcpy(&bits, &v, 4);
  u32(bits);
}

void ByteWriter::text(std::string_view s) {
  varint(s.size());
  bytes_.insert(bytes_.end(), s.begin(), s.end());
}

// Compares `n` with what remains instead of adding it to `pos_`, so a huge `n` cannot wrap around.
bool ByteReader::need(std::size_t n, const char* what) {
  if (!ok()) return false;
  if (remaining() >= n) return true;
  error_ = "at byte " + std::to_string(offset()) + ": the data ends inside " + what;
  return false;
}

void ByteReader::fail(std::string reason) {
  if (ok()) error_ = "at byte " + std::to_string(offset()) + ": " + reason;
}

std::uint8_t ByteReader::u8() { return need(1, "a byte") ? data_[pos_++] : 0; }

std::uint32_t ByteReader::u32() {
  if (!need(4, "a 32-bit number")) return 0;
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= std::uint32_t(data_[pos_++]) << (8 * i);
  return v;
}

std::uint64_t ByteReader::varint() {
  std::uint64_t v = 0;
  const std::size_t start = pos_;
  for (int shift = 0; shift < 64; shift += 7) {
    if (!need(1, "a number")) return 0;
    const std::uint8_t b = data_[pos_++];
    v |= std::uint64_t(b & 0x7f) << shift;
    if (!(b & 0x80)) return v;
  }
  // Goes back so that fail() names the byte where the number starts.
  pos_ = start;
  fail("a number runs past 64 bits");
  return 0;
}

float ByteReader::f32() {
  const std::uint32_t bits = u32();
  float v;
  std::memcpy(&v, &bits, 4);
  return v;
}

std::string ByteReader::text(std::size_t longest) {
  const std::size_t at = pos_;
  const std::uint64_t n = varint();
  if (!ok()) return {};
  if (n > longest) {
    pos_ = at;
    fail("a name of " + std::to_string(n) + " bytes (at most " + std::to_string(longest) + ")");
    return {};
  }
  const auto bytes = take(std::size_t(n));
  return std::string(bytes.begin(), bytes.end());
}

std::span<const std::uint8_t> ByteReader::take(std::size_t n) {
  if (!need(n, "a block of data")) return {};
  const auto out = data_.subspan(pos_, n);
  pos_ += n;
  return out;
}

std::uint32_t crc32Of(std::span<const std::uint8_t> data) {
  if (data.empty()) return 0;
  return std::uint32_t(crc32(0L, data.data(), uInt(data.size())));
}

std::uint32_t crc32Continue(std::uint32_t sum, std::span<const std::uint8_t> more) {
  if (more.empty()) return sum;  // zlib reads a null buffer as "start over"
  return std::uint32_t(crc32(uLong(sum), more.data(), uInt(more.size())));
}

// Passing a result back in as `seed` continues the hash: "ab" in one call equals "a" and then "b".
std::uint64_t fnv1a64(std::string_view data, std::uint64_t seed) {
  std::uint64_t h = seed;
  for (unsigned char c : data) {
    h ^= c;
    h *= 0x100000001b3ull;
  }
  return h;
}

std::string hex64(std::uint64_t v) {
  static const char* digits = "0123456789abcdef";
  std::string s(16, '0');
  // Fills from the last digit backwards, so small values keep their leading zeros.
  for (int i = 15; i >= 0; --i, v >>= 4) s[std::size_t(i)] = digits[v & 15];
  return s;
}

}  // namespace rw

/*
 * Encodes an image as PNG in memory and writes it to disk. encode() filters each row, deflates all
 * rows as one zlib stream and frames the parts with chunk(), in the order header, data, end. When
 * it fails it returns an empty vector, and write() then gives up before opening the file, so an
 * existing picture is not cut to nothing.
 */
#include "platform/desktop/PngWriter.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>

#include <zlib.h>

namespace rw {
namespace {

// Entry n is the CRC step for the byte n, worked out bit by bit once, on the first call.
const std::array<std::uint32_t, 256>& crcTable() {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  return table;
}

// Highest byte first, as PNG stores its numbers: 720 becomes 0, 0, 2, 208.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(v >> shift));
}

void chunk(std::vector<std::uint8_t>& out, const char type[5], const std::vector<std::uint8_t>& data) {
  put32(out, std::uint32_t(data.size()));
  // The CRC covers the type and the data but not the length, so it starts here.
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = start; i < out.size(); ++i) crc = crcTable()[(crc ^ out[i]) & 0xFF] ^ (crc >> 8);
  put32(out, crc ^ 0xFFFFFFFFu);
}

// One of PNG's five row filters: each byte less a guess from its left
// (a), upper (b) and upper-left (c) neighbours.
std::uint8_t paeth(int a, int b, int c) {
  // With a 10, b 20 and c 15, p is 15 and c is nearest. Ties go to a, then b; a decoder makes the
  // same choice, so the order must stay.
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return std::uint8_t(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// `above` is null for the first row, whose upper neighbours count as 0. The guesses come from
// unfiltered bytes, so `out` must not be `row`.
void filterRow(int type, const std::uint8_t* row, const std::uint8_t* above, std::size_t n, std::uint8_t* out) {
  for (std::size_t i = 0; i < n; ++i) {
    // Four bytes back is the same channel of the pixel to the left.
    const int a = i >= 4 ? row[i - 4] : 0, b = above ? above[i] : 0, c = above && i >= 4 ? above[i - 4] : 0;
    int guess = 0;
    switch (type) {
      case 1: guess = a; break;
      case 2: guess = b; break;
      case 3: guess = (a + b) / 2; break;
      case 4: guess = paeth(a, b, c); break;
      default: break;
    }
    // The difference wraps at 256: 3 less a guess of 5 is stored as 254, and adding 5 again gives
    // 3.
    out[i] = std::uint8_t(row[i] - guess);
  }
}

}  // namespace

std::vector<std::uint8_t> PngWriter::encode(const RgbaImage& image) {
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() < std::size_t(image.width) * std::size_t(image.height) * 4)
    return {};
  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

  std::vector<std::uint8_t> header;
  put32(header, std::uint32_t(image.width));
  put32(header, std::uint32_t(image.height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
  chunk(png, "IHDR", header);

  // Each scanline led by the filter that leaves the smallest residues (the
  // usual rule of thumb), then deflated.
  const std::size_t rowBytes = std::size_t(image.width) * 4;
  std::vector<std::uint8_t> raw((rowBytes + 1) * std::size_t(image.height));
  std::vector<std::uint8_t> trial(rowBytes);
  for (int y = 0; y < image.height; ++y) {
    const std::uint8_t* row = image.pixels.data() + std::size_t(y) * rowBytes;
    const std::uint8_t* above = y > 0 ? row - rowBytes : nullptr;
    std::uint8_t* out = raw.data() + std::size_t(y) * (rowBytes + 1);
    // Negative means no filter tried yet, so type 0 is taken first; a later type must be strictly
    // cheaper to replace it.
    long best = -1;
    for (int type = 0; type <= 4; ++type) {
      filterRow(type, row, above, rowBytes, trial.data());
      long cost = 0;
      // A residue counts by its distance from zero either way round: 254 stands for -2 and costs
      // 2.
      for (std::uint8_t v : trial) cost += v < 128 ? v : 256 - v;
      if (best < 0 || cost < best) {
        best = cost;
        out[0] = std::uint8_t(type);
        std::copy(trial.begin(), trial.end(), out + 1);
      }
    }
  }
  // The worst-case size goes in; compress2 puts the real length in its place, and the buffer is
  // cut to that.
  uLongf size = compressBound(uLong(raw.size()));
  std::vector<std::uint8_t> z(size);
  if (compress2(z.data(), &size, raw.data(), uLong(raw.size()), 6) != Z_OK) return {};
  z.resize(size);
  chunk(png, "IDAT", z);
  chunk(png, "IEND", {});
  return png;
}

bool PngWriter::write(const RgbaImage& image, const std::string& path) {
  const std::vector<std::uint8_t> png = encode(image);
  if (png.empty()) return false;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  file.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
  return bool(file);
}

}  // namespace rw

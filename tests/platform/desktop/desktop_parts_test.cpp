// The desktop pieces that are plain code: the PNG encoder and the stand-in
// sound synthesiser.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include <zlib.h>

#include "platform/desktop/PngWriter.h"

namespace rw {
namespace {

// Inflates the IDAT stream and undoes each row's filter, as a PNG reader does.
std::vector<std::uint8_t> decodeRows(const std::vector<std::uint8_t>& z, int width, int height) {
  const std::size_t rowBytes = std::size_t(width) * 4;
  // Each row is stored with one extra leading byte that names its filter.
  std::vector<std::uint8_t> raw((rowBytes + 1) * std::size_t(height));
  // Goes in as the buffer's capacity and comes back as the number of bytes inflated.
  uLongf size = uLongf(raw.size());
  EXPECT_EQ(uncompress(raw.data(), &size, z.data(), uLong(z.size())), Z_OK);
  EXPECT_EQ(size, raw.size());
  std::vector<std::uint8_t> pixels(rowBytes * std::size_t(height));
  for (int y = 0; y < height; ++y) {
    const std::uint8_t type = raw[std::size_t(y) * (rowBytes + 1)];
    EXPECT_LE(type, 4);
    const std::uint8_t* in = &raw[std::size_t(y) * (rowBytes + 1) + 1];
    std::uint8_t* out = &pixels[std::size_t(y) * rowBytes];
    const std::uint8_t* up = y > 0 ? out - rowBytes : nullptr;
    for (std::size_t i = 0; i < rowBytes; ++i) {
      // Left, above and above-left bytes of the same colour channel, four bytes apart; neighbours
      // outside the picture count as 0. They are read from the restored output, so rows and bytes
      // must be decoded in order.
      const int a = i >= 4 ? out[i - 4] : 0, b = up ? up[i] : 0, c = up && i >= 4 ? up[i - 4] : 0;
      const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
      // Indexed by filter type: none, left, above, average, Paeth. Paeth takes the neighbour
      // nearest to a + b - c, ties going to left, then above: 10, 20 and 15 give 15, so c is
      // chosen.
      const int guess[5] = {0, a, b, (a + b) / 2, pa <= pb && pa <= pc ? a : pb <= pc ? b : c};
      // The sum wraps modulo 256, as PNG filtering requires.
      out[i] = std::uint8_t(in[i] + guess[type]);
    }
  }
  return pixels;
}

std::uint32_t be32(const std::vector<std::uint8_t>& d, std::size_t p) {
  return (std::uint32_t(d[p]) << 24) | (std::uint32_t(d[p + 1]) << 16) | (std::uint32_t(d[p + 2]) << 8) | d[p + 3];
}

TEST(PngWriter, PixelsSurviveFilteringAndDeflateAndAFrameComesOutSmall) {
  RgbaImage image;
  image.width = 150;
  image.height = 120;
  for (int i = 0; i < image.width * image.height; ++i)
    image.pixels.insert(image.pixels.end(), {std::uint8_t(i), std::uint8_t(i >> 8), 7, 255});
  const std::vector<std::uint8_t> png = PngWriter::encode(image);
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(std::memcmp(png.data(), "\x89PNG\r\n\x1a\n", 8), 0);
  // The width follows 8 bytes of signature, 4 of chunk length and 4 of chunk type, hence offset
  // 16; the height comes 4 bytes later.
  EXPECT_EQ(be32(png, 16), 150u);
  EXPECT_EQ(be32(png, 20), 120u);

  std::size_t p = 8;
  std::vector<std::uint8_t> idat;
  std::vector<std::string> order;
  while (p < png.size()) {
    const std::uint32_t len = be32(png, p);
    order.emplace_back(reinterpret_cast<const char*>(&png[p + 4]), 4);
    if (order.back() == "IDAT") idat.insert(idat.end(), png.begin() + std::ptrdiff_t(p + 8), png.begin() + std::ptrdiff_t(p + 8 + len));
    // Twelve bytes surround the data of a chunk: length, type and checksum, 4 each.
    p += 12 + len;
  }
  EXPECT_EQ(order, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
  EXPECT_EQ(decodeRows(idat, 150, 120), image.pixels);

  // A 720p picture of dark, mostly smooth light (as the game's are) is a
  // small fraction of its 3.7 MB of pixels.
  RgbaImage frame;
  frame.width = 1280;
  frame.height = 720;
  for (int y = 0; y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x)
      frame.pixels.insert(frame.pixels.end(), {std::uint8_t(20 + y / 12), std::uint8_t(24 + y / 14), std::uint8_t(30 + x / 40), 255});
  // The pixels take 1280 * 720 * 4 = 3,686,400 bytes, so the limit is 184,320.
  EXPECT_LT(PngWriter::encode(frame).size(), frame.pixels.size() / 20);

  // A picture without pixels encodes to nothing, and a path that cannot be opened makes write
  // return false.
  EXPECT_TRUE(PngWriter::encode(RgbaImage{}).empty());
  EXPECT_FALSE(PngWriter::write(image, "/nonexistent-dir/x.png"));
}

}  // namespace
}  // namespace rw

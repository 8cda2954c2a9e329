#pragma once
// Writes 8-bit RGBA images as PNG files: screenshots of the window and the
// gallery's pictures. Rows are filtered and deflated (zlib), so a 720p frame
// of the game is a few hundred kilobytes, not megabytes.
#include <cstdint>
#include <string>
#include <vector>

namespace rw {

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // rows top to bottom, 4 bytes a pixel
};

class PngWriter {
 public:
  static std::vector<std::uint8_t> encode(const RgbaImage& image);
  // False when the file cannot be written or the image is empty.
  static bool write(const RgbaImage& image, const std::string& path);
};

}  // namespace rw

#pragma once
// A texture as engine data: RGBA8 pixels, row by row from the top, made once
// by a generator and shared. `srgb` says the pixels are colours (albedo) to
// be linearised when sampled; a normal or mask map is linear data.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rw {

class Texture {
 public:
  Texture(std::string name, int width, int height, bool srgb = true);
  std::string name;
  int width = 0, height = 0;
  bool srgb = true;
  bool repeat = true;  // wraps; false clamps to the edge
  std::vector<std::uint8_t> rgba;  // width * height * 4

  std::uint64_t id() const { return id_; }

 private:
  std::uint64_t id_;
};

using TextureHandle = std::shared_ptr<const Texture>;

}  // namespace rw

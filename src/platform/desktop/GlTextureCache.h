#pragma once
// Textures on the GPU, uploaded the first time a material draws with them
// and kept while the Texture lives: colour maps as sRGB (sampled as linear
// light), data maps (normals, masks) as they are; mipmapped, filtered
// trilinearly and, where the driver offers it, anisotropically.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/desktop/GlApi.h"
#include "platform/render/Texture.h"

namespace rw {

class GlTextureCache {
 public:
  // The GL texture, or 0 for none.
  GLuint get(const TextureHandle& texture);
  void collect();
  void release();
  std::size_t size() const { return textures_.size(); }

 private:
  struct Entry {
    std::weak_ptr<const Texture> texture;
    GLuint id = 0;
  };
  std::unordered_map<std::uint64_t, Entry> textures_;
  float anisotropy_ = -1;  // asked of the driver once
};

}  // namespace rw

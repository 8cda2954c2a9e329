/*
 * Allocates a texture's pixels as opaque white, counting negative sizes as 0, and numbers it from
 * an atomic process-wide counter starting at 1.
 */
#include "platform/render/Texture.h"

#include <atomic>

namespace rw {
namespace {
std::uint64_t nextTextureId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}
}  // namespace

Texture::Texture(std::string n, int w, int h, bool s)
    : name(std::move(n)), width(w), height(h), srgb(s),
      rgba(static_cast<std::size_t>(w > 0 ? w : 0) * static_cast<std::size_t>(h > 0 ? h : 0) * 4, 255),
      id_(nextTextureId()) {}

}  // namespace rw

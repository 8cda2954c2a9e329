/*
 * Uploads material textures to OpenGL on first use and hands back the same GL name afterwards.
 * get() does the upload and keeps only a weak reference beside the name, so the cache does not
 * keep a Texture alive. collect() deletes the names whose Texture has gone, and release() deletes
 * them all. Each of the three may make GL calls, so the GL context must be current.
 */
#include "platform/desktop/GlTextureCache.h"

#include <algorithm>
#include <cstring>

namespace rw {

// Returns 0 for a null handle, a size that is not positive, or fewer than width * height * 4 bytes
// of pixels: a 2 by 2 texture needs 16. glTexImage2D reads that many without checking.
GLuint GlTextureCache::get(const TextureHandle& texture) {
  if (!texture || texture->width <= 0 || texture->height <= 0 ||
      texture->rgba.size() < std::size_t(texture->width) * std::size_t(texture->height) * 4)
    return 0;
  auto [it, added] = textures_.try_emplace(texture->id());
  Entry& e = it->second;
  // A hit ends here, so pixels changed under the same id are not uploaded again.
  if (!added) return e.id;
  // Below zero means not asked yet. The question waits for the first upload because it needs a GL
  // context.
  if (anisotropy_ < 0) {
    // A software driver filters anisotropically with many taps per pixel,
    // on the CPU: there it costs more than it shows.
    anisotropy_ = 0;
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const bool software = renderer && (std::strstr(renderer, "llvmpipe") || std::strstr(renderer, "softpipe"));
    GLfloat most = 0;
    glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &most);
    // Without the extension the query raises a GL error and the value stays 0, which leaves
    // anisotropy off. A driver offering 16 is held to 8.
    if (glGetError() == GL_NO_ERROR && !software) anisotropy_ = std::min(most, 8.0f);
  }
  e.texture = texture;
  glGenTextures(1, &e.id);
  glBindTexture(GL_TEXTURE_2D, e.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, texture->srgb ? GL_SRGB8_ALPHA8 : GL_RGBA8, texture->width, texture->height, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, texture->rgba.data());
  // The minifying filter below reads the smaller levels, so they must be built once level 0 is
  // filled.
  glGenerateMipmap(GL_TEXTURE_2D);
  const GLint wrap = texture->repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  if (anisotropy_ > 1) glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy_);
  glBindTexture(GL_TEXTURE_2D, 0);
  return e.id;
}

// erase() returns the next valid iterator, so the loop steps forward only when nothing was
// removed.
void GlTextureCache::collect() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.texture.expired()) {
      glDeleteTextures(1, &it->second.id);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

void GlTextureCache::release() {
  for (auto& [id, e] : textures_) glDeleteTextures(1, &e.id);
  textures_.clear();
}

}  // namespace rw

#pragma once
// Fills a stream buffer, growing it only when the frame needs more room:
// re-allocating every frame costs a software driver fresh pages each time.
#include <algorithm>
#include <cstddef>

#include "platform/desktop/GlApi.h"

namespace rw {

inline void streamTo(GLenum target, GLuint buffer, std::size_t& capacity, const void* data, std::size_t bytes) {
  glBindBuffer(target, buffer);
  if (bytes > capacity) {
    capacity = std::max(bytes, capacity * 2);
    glBufferData(target, GLsizeiptr(capacity), nullptr, GL_STREAM_DRAW);
  }
  if (bytes) glBufferSubData(target, 0, GLsizeiptr(bytes), data);
}

}  // namespace rw

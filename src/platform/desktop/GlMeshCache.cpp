/*
 * Keeps one vertex array with its vertex and index buffers per mesh id, filled on the first get()
 * and reused after that. Entries hold the Mesh weakly, so collect() can tell when its last owner
 * is gone and free the buffers, while release() frees the lot at once. Making and freeing buffers
 * needs the GL context current.
 */
#include "platform/desktop/GlMeshCache.h"

#include <cstddef>

namespace rw {

// The returned pointer survives later insertions, as unordered_map does not move its elements, but
// collect() and release() can end it. Vertices and indices are read on the first call for an id
// only.
const GpuMesh* GlMeshCache::get(const MeshHandle& mesh) {
  if (!mesh || mesh->indices.empty()) return nullptr;
  auto [it, added] = meshes_.try_emplace(mesh->id());
  Entry& e = it->second;
  if (!added) return &e.gpu;
  e.mesh = mesh;
  GpuMesh& g = e.gpu;
  glGenVertexArrays(1, &g.vao);
  glGenBuffers(1, &g.vbo);
  glGenBuffers(1, &g.ebo);
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh->vertices.size() * sizeof(MeshVertex)), mesh->vertices.data(),
               GL_STATIC_DRAW);
  const GLsizei stride = sizeof(MeshVertex);
  auto attribute = [&](GLuint location, GLint components, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
  };
  attribute(0, 3, offsetof(MeshVertex, position));
  attribute(1, 3, offsetof(MeshVertex, normal));
  attribute(2, 2, offsetof(MeshVertex, uv));
  attribute(3, 4, offsetof(MeshVertex, color));
  for (GLuint location = kFirstInstanceAttribute; location <= kLastInstanceAttribute; ++location) {
    glEnableVertexAttribArray(location);
    glVertexAttribDivisor(location, 1);
  }
  // The vertex array records this binding, so it must still be bound here; a draw then needs only
  // the vao.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh->indices.size() * sizeof(std::uint32_t)),
               mesh->indices.data(), GL_STATIC_DRAW);
  g.indexCount = GLsizei(mesh->indices.size());
  glBindVertexArray(0);
  return &g;
}

void GlMeshCache::free(GpuMesh& m) {
  if (m.vao) glDeleteVertexArrays(1, &m.vao);
  if (m.vbo) glDeleteBuffers(1, &m.vbo);
  if (m.ebo) glDeleteBuffers(1, &m.ebo);
  m = {};
}

void GlMeshCache::collect() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (it->second.mesh.expired()) {
      free(it->second.gpu);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
}

void GlMeshCache::release() {
  for (auto& [id, e] : meshes_) free(e.gpu);
  meshes_.clear();
}

}  // namespace rw

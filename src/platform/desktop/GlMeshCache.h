#pragma once
// Meshes on the GPU: each engine Mesh is uploaded the first time it is drawn
// and kept while the Mesh lives (shared art lives for the process; a custom
// mesh goes with its renderer). Vertex layout, the same for every mesh:
// 0 position, 1 normal, 2 texture coordinate, 3 colour; 4 to 12 per instance
// (enabled with their divisors once, with the vertex array: the passes that
// draw instanced only point them at their stretch of instance data).
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/desktop/GlApi.h"
#include "platform/render/Mesh.h"

namespace rw {

// The per-instance attributes every instanced pass points at its own data.
inline constexpr GLuint kFirstInstanceAttribute = 4, kLastInstanceAttribute = 12;

struct GpuMesh {
  GLuint vao = 0, vbo = 0, ebo = 0;
  GLsizei indexCount = 0;
};

class GlMeshCache {
 public:
  // The mesh on the GPU (uploaded now if it is new); null for an empty mesh.
  const GpuMesh* get(const MeshHandle& mesh);
  // Frees the meshes whose Mesh is gone.
  void collect();
  void release();
  std::size_t size() const { return meshes_.size(); }

 private:
  struct Entry {
    std::weak_ptr<const Mesh> mesh;
    GpuMesh gpu;
  };
  static void free(GpuMesh& mesh);
  std::unordered_map<std::uint64_t, Entry> meshes_;
};

}  // namespace rw

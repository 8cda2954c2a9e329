#pragma once
// A triangle mesh as engine data: built once (the art is generated at
// start-up), shared by every renderer that draws it, never changed after it
// is handed out. Renderers batch by the mesh's id, so a thousand crates that
// share one Mesh are one instanced draw.
//
// Positions are in the owning object's local units (its Transform's scale
// applies); triangles wind counter-clockwise seen from outside; the vertex
// colour multiplies the material's colour, so one mesh can carry painted
// detail (a rusty stripe, a torn shirt) without another material.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace rw {

struct MeshVertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Vec2 uv{0};
  Color color = Color::white();
};

class Mesh {
 public:
  explicit Mesh(std::string name = "Mesh");
  std::string name;
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;  // triangles

  // The box around the vertices; call once the vertices are final.
  void recomputeBounds();
  Vec3 boundsMin{0}, boundsMax{0};

  // Unique for the life of the process; batches key on it.
  std::uint64_t id() const { return id_; }
  std::size_t triangleCount() const { return indices.size() / 3; }

 private:
  std::uint64_t id_;
};

using MeshHandle = std::shared_ptr<const Mesh>;

}  // namespace rw

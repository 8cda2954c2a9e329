#pragma once
// Every texture and prop mesh the levels wear, generated from one seed, once
// per process, as plain engine data (Texture, Mesh). The same seed gives the
// same bytes, whatever the number of threads that made them.
//
// Start-up: prepareInBackground() begins generating while the splash shows,
// beside the sounds; the first lookup waits for it if it has not finished
// (headless runs and tests simply generate on first use).
#include <array>
#include <cstdint>

#include "content/art/PropMeshes.h"
#include "content/art/SurfaceTextures.h"
#include "platform/render/Material.h"

namespace rw::content::art {

class ArtLibrary {
 public:
  static constexpr std::uint64_t kSeed = 0x4C6F6F6B73;  // "Looks"

  // The process's library, made once.
  static const ArtLibrary& get();
  static void prepareInBackground();

  // A library of its own, for tests and the benchmark; `threads` 0 uses a few.
  static ArtLibrary generate(std::uint64_t seed, int threads = 0);

  const SurfaceTexture& surface(Surface s) const { return surfaces_[std::size_t(s)]; }
  const TextureHandle& mark(Mark m) const { return marks_[std::size_t(m)]; }
  const MeshHandle& mesh(Prop p) const { return meshes_[std::size_t(p)]; }
  // Texel memory in bytes, and the meshes' triangles.
  std::size_t textureBytes() const;
  std::size_t triangles() const;

 private:
  std::array<SurfaceTexture, kSurfaceCount> surfaces_;
  std::array<TextureHandle, kMarkCount> marks_;
  std::array<MeshHandle, kPropCount> meshes_;
};

// The process library's drum and crate, for the props that play (the fuel
// barrel that blows, the crate that breaks): each stands on its origin, the
// drum 0.6 across and 1 high, the crate a 1 m cube.
MeshHandle barrelMesh();
MeshHandle crateMesh();

// A material of one of the library's surfaces, for its prop meshes (mapped
// by their own coordinates, in metres), coloured `color`: its texture, normal
// detail, roughness and metal.
Material surfaceMaterial(const ArtLibrary& library, Surface surface, Color color = Color::white());
// The same from the process's library: the drum's painted metal and the
// crate's wood.
Material barrelMaterial(Color paint);
Material crateMaterial();

}  // namespace rw::content::art

/*
 * Paints the surface and mark textures, builds the prop meshes and serves them from one shared
 * library. get() and prepareInBackground() go through the same MadeOnce, so an early start and a
 * later lookup share one result. The material helpers at the end dress that result for use.
 */
#include "content/art/ArtLibrary.h"

#include <string>

#include "platform/core/Parallel.h"

namespace rw::content::art {

ArtLibrary ArtLibrary::generate(std::uint64_t seed, int threads) {
  // One job per texture (the slow part) and one for all the meshes.
  ArtLibrary library;
  constexpr std::size_t kJobs = std::size_t(kSurfaceCount + kMarkCount) + 1;
  // Jobs are numbered surfaces first, then marks, then the one mesh job. Each writes its own array
  // slots, so the threads need no lock between them.
  parallelFor(kJobs, threads, [&](std::size_t job) {
    if (job < std::size_t(kSurfaceCount)) {
      library.surfaces_[job] = paintSurface(Surface(job), seed);
    } else if (job < std::size_t(kSurfaceCount + kMarkCount)) {
      // The first job past the surfaces paints mark 0.
      library.marks_[job - kSurfaceCount] = paintMark(Mark(job - kSurfaceCount), seed);
    } else {
      for (int p = 0; p < kPropCount; ++p) library.meshes_[std::size_t(p)] = buildProp(Prop(p));
    }
  });
  return library;
}

std::size_t ArtLibrary::textureBytes() const {
  std::size_t total = 0;
  for (const SurfaceTexture& s : surfaces_) total += s.albedo->rgba.size() + s.normal->rgba.size();
  for (const TextureHandle& m : marks_) total += m->rgba.size();
  return total;
}

std::size_t ArtLibrary::triangles() const {
  std::size_t total = 0;
  for (const MeshHandle& m : meshes_) total += m->triangleCount();
  return total;
}

namespace {
MadeOnce<ArtLibrary>& processLibrary() {
  // Held inside a function, so it is set up at the first call and not at program start.
  static MadeOnce<ArtLibrary> library([] { return ArtLibrary::generate(ArtLibrary::kSeed); });
  return library;
}
}  // namespace

const ArtLibrary& ArtLibrary::get() { return processLibrary().get(); }
void ArtLibrary::prepareInBackground() { processLibrary().begin(); }

MeshHandle barrelMesh() { return ArtLibrary::get().mesh(Prop::Barrel); }
MeshHandle crateMesh() { return ArtLibrary::get().mesh(Prop::Crate); }

Material surfaceMaterial(const ArtLibrary& library, Surface s, Color color) {
  const SurfaceTexture& t = library.surface(s);
  Material m = makeMaterial(std::string(surfaceName(s)), color);
  m->mainTexture = t.albedo;
  m->normalMap = t.normal;
  m->textureScale = t.metres;
  const bool metal = s == Surface::PaintedMetal || s == Surface::Corrugated || s == Surface::RustedMetal;
  // Painted metal gets 0.55, the other two metals 0.7 and the rest 0.9.
  m->roughness = s == Surface::PaintedMetal ? 0.55f : (metal ? 0.7f : 0.9f);
  m->metallic = metal ? 0.35f : 0.0f;
  return m;
}

Material barrelMaterial(Color paint) {
  Material m = surfaceMaterial(ArtLibrary::get(), Surface::PaintedMetal, paint);
  // Replaces the name surfaceMaterial took from the surface.
  m->name = "FuelBarrel";
  return m;
}

Material crateMaterial() { return surfaceMaterial(ArtLibrary::get(), Surface::Wood); }

}  // namespace rw::content::art

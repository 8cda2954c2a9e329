#pragma once
// One mesh to draw once: what the render scene's renderers amount to in a
// frame, before any view culls or batches them. Plain data, built headless.
#include <cstdint>

#include "platform/core/Math.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace rw {

// What of a material the instances of one draw share: everything but the
// colour, which goes per instance, so zombies of a dozen skin tones (or a
// dozen materials that differ only in colour) are still one draw.
struct MaterialLook {
  std::uint64_t albedo = 0, normal = 0;  // texture ids, 0 for none
  MaterialData::Blend blend = MaterialData::Blend::Opaque;
  bool triplanar = false;
  bool unlit = false;
  float textureScale = 1;
  Color emission = Color::clear();
  float emissionIntensity = 1;
  float roughness = 0.8f;
  float metallic = 0;
  float normalStrength = 1;

  // A material drawn opaque but with alpha under one blends.
  static MaterialLook of(const MaterialData* material, float alpha);
  // The look of no material at all, for items made by hand.
  static const MaterialLook& plain();
  friend bool operator==(const MaterialLook&, const MaterialLook&) = default;
};

struct MaterialLookHash {
  std::size_t operator()(const MaterialLook& look) const;
};

struct DrawItem {
  const MeshHandle* mesh = nullptr;          // the renderer's (or a shape's) handle, alive all frame
  const MaterialData* material = nullptr;    // textures and look; may be null
  // Shared by every item of the frame with an equal look (DrawGather keeps
  // one of each), so equal looks are equal pointers and items stay small.
  const MaterialLook* look = &MaterialLook::plain();
  glm::mat4 model{1.0f};
  Vec4 color{1};       // material colour x "_TintColor" x the renderer's tint
  float dissolve = 0;  // 0 whole .. 1 gone (from the material's "_Progress")
  Vec3 centre{0};      // bounding sphere in the world; a negative radius is never culled
  float radius = -1;
  bool firstPerson = false;
  bool castShadows = true;
  bool doubleSided = false;  // custom triangles come in either winding
  bool decal = false;        // drawn over the surface below it, after the opaque world
  // Items of one mesh, look and face rule share this number, dense from 0 in
  // each frame's items (DrawGather numbers them once, so no view hashes keys again).
  std::uint32_t batch = 0;

  bool blended() const { return look->blend != MaterialData::Blend::Opaque; }
};

}  // namespace rw

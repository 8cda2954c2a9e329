#pragma once
// Base of everything that draws with materials: the shared materials, and
// the renderer's own copy of the first one for per-object changes.
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/RenderList.h"

namespace rw {

class Renderer : public Component, public RenderListEntry {
 public:
  // The first shared material, and every one of them.
  Material material() const { return materials.empty() ? nullptr : materials.front(); }
  void setMaterial(Material m) {
    instanced_ = false;
    if (materials.empty())
      materials.push_back(std::move(m));
    else
      materials.front() = std::move(m);
  }
  // The renderer's own copy of its first material, made on first use and kept
  // until another material is set: a tint or fade set on it leaves every other
  // renderer of the shared material alone. A renderer without a material gets
  // a fresh default one.
  Material instanceMaterial();
  std::vector<Material> materials;

  // A colour factor of this renderer alone, applied per instance: variety
  // (skin tones, paint) without a material per object, so batches stay whole.
  Color tint = Color::white();
  bool castShadows = true;
  // Drawn after the world with its own depth, as the held gun and hands are,
  // so they never sink into a wall the player stands against.
  bool firstPerson = false;

 private:
  bool instanced_ = false;
};

}  // namespace rw

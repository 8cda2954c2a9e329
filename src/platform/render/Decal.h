#pragma once
// A mark on a surface: a bullet hole, a blood stain, a scorch. The decal
// lies in its object's XZ plane, facing the object's +Y (set the object's up
// to the surface's normal, as bullet holes are), `size` across; it is drawn
// over the surface with a depth offset, lit like it, and blends with its
// material's alpha (the material's texture gives the mark its shape).
#include "platform/core/Math.h"
#include "platform/render/Renderer.h"

namespace rw {

class Decal final : public Renderer {
 public:
  Vec2 size{0.1f, 0.1f};  // along the object's X and Z

  void onEnable() override;
  void onDisable() override;
};

}  // namespace rw

#pragma once
// Lines as camera-facing ribbons and playing particle effects as soft
// billboards, all in one unlit draw after the lit meshes.
#include <cstddef>
#include <vector>

#include "platform/desktop/GlApi.h"
#include "platform/desktop/GlProgram.h"
#include "platform/render/RenderStats.h"
#include "platform/render/RenderView.h"

namespace rw {

class RenderScene;
class World;

class GlEffectsPass {
 public:
  bool build();
  void release();
  void draw(World& world, const RenderScene& scene, const RenderView& view, const Vec3& fogColor, float fogDensity,
            RenderStats& stats);

 private:
  struct Vertex {
    Vec3 position;
    Vec4 color;  // linear
    Vec2 uv;
    Vec2 shape;  // x: 0 a soft disc, 1 a ribbon
  };
  void collectLines(const RenderScene& scene, const Vec3& eye, RenderStats& stats);
  void collectParticles(World& world, const RenderScene& scene, const Vec3& right, const Vec3& up, RenderStats& stats);
  // Alpha-blended effects first, then those that add light.
  std::vector<Vertex>& listFor(bool additive) { return additive ? additive_ : vertices_; }

  GlProgram program_;
  GLuint vao_ = 0, vbo_ = 0;
  std::size_t capacity_ = 0;
  std::vector<Vertex> vertices_, additive_;
};

}  // namespace rw
